/*
 * Turns values of a shop, a reply or the page into texts, flags and numbers, and keeps no state
 * between calls. Row texts take their font and colour from one attribute helper, so their parts
 * differ only in the skin key.
 */
#include "ViewControllers/Shop/ShopDetailRules.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"

namespace {

constexpr qreal kShopDetailRowFontSize = 17;
constexpr int kShopDeletedStatus = -1;

QVariantMap shopDetailRowAttributes(const QString &skinKey)
{
    return {{AttributedText::FontAttribute, pf::Font::system(kShopDetailRowFontSize)},
            {AttributedText::ForegroundColorAttribute, skinColor(skinKey)}};
}

} // namespace

bool ShopDetailRules::isDeleted(const JurvanShop &shop)
{
    return shop.status == kShopDeletedStatus;
}

QString ShopDetailRules::loadFailureText(const ReplyVerdict &verdict)
{
    const QString reason = verdict.error() ? FetchFailedText : verdict.messageOr(FetchFailedText);
    return reason + u'\n' + RetryHintText;
}

QString ShopDetailRules::deletedMessage(const JurvanShop &shop)
{
    return QStringLiteral("“%1”").arg(shop.title);
}

// The text "-1" is compared as a number. A cursor that is no number reads as 0 and so does not end
// the list.
bool ShopDetailRules::endsList(const QString &next)
{
    return next.isEmpty() || next.toLongLong() == -1;
}

// An empty optional equals neither value and comes back empty. A replied 0 is dropped too, so a
// reply cannot set the page back to unknown.
std::optional<int> ShopDetailRules::memberStatusOf(const std::optional<int> &replied)
{
    if (replied == Member || replied == NotMember)
        return replied;
    return std::nullopt;
}

AttributedText ShopDetailRules::couponText(int couponNumber)
{
    AttributedText text(QStringLiteral("优惠券"), shopDetailRowAttributes(SkinPalette::a));
    text.append(QStringLiteral("（%1种）").arg(couponNumber), shopDetailRowAttributes(SkinPalette::b));
    return text;
}

AttributedText ShopDetailRules::memberText(int memberStatus)
{
    switch (memberStatus) {
    case NotMember:
        return AttributedText(QStringLiteral("加入会员，享受优惠"), shopDetailRowAttributes(SkinPalette::a));
    case Member: {
        AttributedText text(QStringLiteral("会员介绍"), shopDetailRowAttributes(SkinPalette::a));
        text.append(QStringLiteral("（已是会员）"), shopDetailRowAttributes(SkinPalette::b));
        return text;
    }
    default:
        return {};
    }
}

// Only 0 gives the spinner; every other number gets the disclosure mark.
qint64 ShopDetailRules::memberAccessory(int memberStatus)
{
    return memberStatus == MemberStatusUnknown ? BusyAccessory : DisclosureAccessory;
}

// "12" becomes "13"; empty or unreadable text counts as 0 and becomes "1".
QString ShopDetailRules::raisedTimes(const QString &times)
{
    return QString::number(times.toLongLong() + 1);
}

QString ShopDetailRules::followProgressText(bool unfollowing)
{
    return (unfollowing ? UnlikeText : LikeText) + QStringLiteral("中…");
}

QString ShopDetailRules::followFailedText(bool unfollowing)
{
    return (unfollowing ? UnlikeText : LikeText) + QStringLiteral("失败");
}
