/*
 * Turns a shop record into the parallel lists a shop page's header is drawn from. The
 * three-argument forShop is the meeting point: it works out which accessories the record supports,
 * then calls one builder per list with the same picture flag. That flag decides between five and
 * six rows, with the picture row third, so a row added or moved in one builder has to move in the
 * others too. The contact and telephone rows are written twice, as plain and as coloured text,
 * from the same owner and call-count helpers.
 */
#include "ViewControllers/Shared/ShopCells/ShopDetailRowTable.h"

#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"

namespace {

constexpr qreal kNameFontSize = 14;
constexpr qreal kBracketFontSize = 12;

// Both links may be missing: a shop without an owner, or an owner without a user, gives a null
// string, which later leaves the bracket off the contact row.
QString ownerUserName(const JurvanShop &shop)
{
    return shop.owner && shop.owner->user ? shop.owner->user->userName : QString();
}

QString ownerName(const JurvanShop &shop)
{
    return shop.owner ? shop.owner->name : QString();
}

QString ownerTel(const JurvanShop &shop)
{
    return shop.owner ? shop.owner->tel : QString();
}

// Empty text gives no brackets at all, so a missing user name or a call count below 1 leaves the
// leading text standing alone.
QString bracketed(const QString &text)
{
    return text.isEmpty() ? QString() : QStringLiteral("（%1）").arg(text);
}

// The description of the contact and telephone rows: nothing without the leading part.
QString withBracket(const QString &lead, const QString &inBracket)
{
    // With lead "A" and bracket text "b" this gives "A（b）"; with an empty lead the bracket text is
    // dropped as well, so a call count is not shown without a telephone number.
    return lead.isEmpty() ? QStringLiteral("") : lead + bracketed(inBracket);
}

} // namespace

// A null shop counts as having no pictures, which lets the two-argument forShop pass its pointer
// on unchecked.
bool ShopDetailRowTable::hasPictures(const JurvanShop *shop)
{
    return shop && !shop->pics.isEmpty();
}

ShopDetailRowTable ShopDetailRowTable::forShop(const JurvanShop *shop, bool liked)
{
    return forShop(shop, liked, hasPictures(shop));
}

ShopDetailRowTable ShopDetailRowTable::forShop(const JurvanShop *shop, bool liked, bool pictures)
{
    ShopDetailRowTable table;
    // Returns before the shop is dereferenced below; the lists stay empty, so count() is 0 and
    // headRowIndex() is -1.
    if (!shop)
        return table;
    table.titles = titlesWithFormOrDraft(shop, pictures);
    table.descriptions = descriptionsWithFormOrDraft(shop, pictures);
    table.attributedDescriptions = attributedDescriptionsWithFormOrDraft(shop, pictures);
    table.styles = stylesWithHasPictures(pictures);
    // The location accessory needs both coordinates; a shop with a latitude and no longitude gets
    // none. The phone accessory needs a non-empty owner telephone.
    table.accessoryTypes = accessoryTypesWithLiked(liked, pictures, !shop->lat.isEmpty() && !shop->lng.isEmpty(),
                                                   shop->msg, !ownerTel(*shop).isEmpty());
    return table;
}

QStringList ShopDetailRowTable::titlesWithFormOrDraft(const JurvanShop *shop, bool hasPictures)
{
    if (!shop)
        return QStringList(hasPictures ? 6 : 5, QStringLiteral(""));
    // A null title is replaced by an empty one, so the list holds no null strings.
    QStringList titles{shop->title.isNull() ? QStringLiteral("") : shop->title, QStringLiteral("店铺简介")};
    if (hasPictures)
        titles << QStringLiteral("图片详情");
    return titles << QStringLiteral("店铺地址") << QStringLiteral("店铺联系人") << QStringLiteral("店铺电话");
}

QStringList ShopDetailRowTable::descriptionsWithFormOrDraft(const JurvanShop *shop, bool hasPictures)
{
    const int rows = hasPictures ? 6 : 5;
    if (!shop)
        return QStringList(rows, QStringLiteral(""));
    // Opening hours appear only when both ends are known: "09:00" and "18:00" give "营业时间:
    // 09:00-18:00", while one of them alone gives an empty description.
    const bool hours = !shop->openTime.isEmpty() && !shop->closeTime.isEmpty();
    QStringList descriptions{hours ? QStringLiteral("营业时间: %1-%2").arg(shop->openTime, shop->closeTime)
                                   : QStringLiteral(""),
                             shop->memo.isNull() ? QStringLiteral("") : shop->memo};
    // The picture row has no text, but its empty entry must be here: without it the address,
    // contact and telephone would each slide up one row against their titles.
    if (hasPictures)
        descriptions << QStringLiteral("");
    descriptions << (shop->owner && !shop->owner->address.isNull() ? shop->owner->address : QStringLiteral(""))
                 << withBracket(ownerName(*shop), ownerUserName(*shop))
                 << withBracket(ownerTel(*shop), timesStringWithTimes(shop->times));
    return descriptions;
}

// The coloured counterpart of withBracket, with the name larger than the bracket. An empty name
// gives an empty text, even if there is something for the bracket.
AttributedText ShopDetailRowTable::nameWithBracket(const QString &name, const QString &inBracket)
{
    AttributedText text;
    if (name.isEmpty())
        return text;
    text.append(name, {{AttributedText::FontAttribute, pf::Font::system(kNameFontSize)},
                       {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::a)}});
    text.append(bracketed(inBracket), {{AttributedText::FontAttribute, pf::Font::system(kBracketFontSize)},
                                       {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::b)}});
    return text;
}

QList<AttributedText> ShopDetailRowTable::attributedDescriptionsWithFormOrDraft(const JurvanShop *shop, bool hasPictures)
{
    // Starts with one empty text for each row before the contact: head, introduction, pictures if
    // present, and address. The two appended below then land on the contact and telephone rows,
    // making 4 + 2 = 6 or 3 + 2 = 5.
    QList<AttributedText> descriptions(hasPictures ? 4 : 3);
    if (!shop)
        return descriptions << AttributedText() << AttributedText();
    return descriptions << nameWithBracket(ownerName(*shop), ownerUserName(*shop))
                        << nameWithBracket(ownerTel(*shop), timesStringWithTimes(shop->times));
}

QList<int> ShopDetailRowTable::stylesWithHasPictures(bool hasPictures)
{
    QList<int> styles{StyleBanner2, StyleDefault};
    if (hasPictures)
        styles << StyleGallery;
    return styles << StyleDefault << StyleDefault << StyleDefault;
}

QList<int> ShopDetailRowTable::accessoryTypesWithLiked(bool liked, bool hasPictures, bool locatable, bool messagable,
                                                       bool telephonable)
{
    QList<int> types{liked ? AccessoryFollowed : AccessoryUnfollowed, AccessoryNone};
    if (hasPictures)
        types << AccessoryDisclosure;
    return types << (locatable ? AccessoryLocation : AccessoryNone) << (messagable ? AccessoryMessage : AccessoryNone)
                 << (telephonable ? AccessoryPhone : AccessoryNone);
}

QString ShopDetailRowTable::timesStringWithTimes(const QString &times)
{
    const qint64 calls = RecordReader::integerValue(times);
    // Zero, negative and unreadable counts give a null string, which bracketed() turns into no
    // bracket.
    if (calls < 1)
        return QString();
    // The limit itself is still written out: 9999 gives "拨打9999次" and 10000 gives "拨打9999+次".
    if (calls > kMaxShownTimes)
        return QStringLiteral("拨打9999+次");
    return QStringLiteral("拨打%1次").arg(calls);
}

int ShopDetailRowTable::headRowIndex() const
{
    // Only the head row carries a favourite accessory, and it comes first.
    return accessoryTypes.isEmpty() ? -1 : 0;
}
