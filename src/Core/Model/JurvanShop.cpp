/*
 * Turns a server dictionary into a shop, derives the texts and picture ids offered when it is
 * shared, and moves it to and from an archive. fromDictionary fills the top-level values itself,
 * then hands the same reader to three private helpers that write the column, the switches and the
 * counters into the new object. The archive path is separate: one table of key and member pairs
 * drives both encoding and decoding, so the two cannot drift apart. The payment, pickup, delivery
 * and sales members are not in that table and do not survive an archive round trip.
 */
#include "Core/Model/JurvanShop.h"

#include <QJsonDocument>
#include <QTextBoundaryFinder>

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Context/AppContext.h"
#include "Core/Model/EpochDate.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanFormField.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanShop)

namespace {
// Several of these constants name both a key on the wire and a key in the archive, so changing one
// to follow the server also changes which archived values are found. formIdKey and
// openMemberArchiveKey are used for the archive only.
const QString formIdKey = QStringLiteral("formId");
const QString updateTimeKey = QStringLiteral("updateTime");
const QString ownerKey = QStringLiteral("owner");
const QString fieldsKey = QStringLiteral("fields");
const QString dataKey = QStringLiteral("data");
const QString clipNameKey = QStringLiteral("clipName");
const QString tagsKey = QStringLiteral("tags");
const QString revKey = QStringLiteral("rev");
const QString openTimeKey = QStringLiteral("openTime");
const QString closeTimeKey = QStringLiteral("closeTime");
const QString msgKey = QStringLiteral("msg");
const QString picsKey = QStringLiteral("pics");
const QString welmUrlKey = QStringLiteral("welmURL");
const QString openMemberArchiveKey = QStringLiteral("openMember");
const QString couponDisabledKey = QStringLiteral("coupon_disabled");
const QString memberIntroKey = QStringLiteral("memberIntro");

// JSON text holding the form's values; only a dictionary is kept.
std::optional<QJsonObject> formValuesOf(const QString &text)
{
    // A null text counts as empty too, so a shop without form values skips the parser and keeps
    // data unset.
    if (text.isEmpty())
        return std::nullopt;
    return pf::JsonReader::readObject(text.toUtf8());
}

// The revision is sent back as text whatever its kind.
QString revisionText(const QJsonValue &value)
{
    // Undefined and JSON null are kept apart: the first gives a null string, the second the
    // literal text "<null>".
    if (value.isUndefined())
        return QString();
    if (value.isNull())
        return QStringLiteral("<null>");
    // Containers become compact JSON with no added spaces or line breaks, so an array of 1 and 2
    // gives "[1,2]".
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return JurvanAPIUtil::stringOrNilOfData(value);
}

// The longest start of the text within the limit that ends between two characters.
QString leftGraphemes(const QString &text, qsizetype limit)
{
    // The limit counts UTF-16 units, as size() does. For "ab", an emoji stored as two units and
    // "c", a limit of 3 falls inside the emoji; the finder steps back to 2 and the result is "ab".
    if (text.size() <= limit)
        return text;
    // shareText passes a negative limit when the link part alone uses up the allowance.
    if (limit <= 0)
        return QString();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(limit);
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    // The finder can report -1 for no position, and left() with a negative count would return the
    // whole text, hence the floor at 0.
    return text.left(qMax<qsizetype>(graphemes.position(), 0));
}

template <class Record>
QList<std::shared_ptr<Record>> listOf(const std::optional<QJsonArray> &array)
{
    // A missing array and an empty one both end as an empty list. The result is dereferenced
    // without a test, so listWithArray has to yield a value for whatever array it is given.
    return array ? *RecordLists::listWithArray<Record>(*array) : QList<std::shared_ptr<Record>>();
}

} // namespace

std::shared_ptr<JurvanShop> JurvanShop::fromDictionary(const QJsonValue &value)
{
    // A value that fails the guard gives a null shop, so callers have to test the result before
    // using it.
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto shop = std::make_shared<JurvanShop>();
    // The id travels as "itemId" but is archived as "formId", so an archive's keys cannot be fed
    // back through this method.
    shop->formId = reader.string(QStringLiteral("itemId"));
    shop->title = reader.string(RecordKeys::title);
    shop->createTime = EpochDate::fromPositiveMilliseconds(reader.number(RecordKeys::createTime));
    shop->updateTime = EpochDate::fromPositiveMilliseconds(reader.number(updateTimeKey));
    if (const auto owner = reader.dictionary(ownerKey))
        shop->owner = JurvanFormContact::fromDictionary(*owner);
    shop->memo = reader.string(RecordKeys::memo);
    shop->status = reader.numberToInt(RecordKeys::status);
    shop->type = reader.numberToInt(RecordKeys::type);
    shop->fields = listOf<JurvanFormField>(reader.array(fieldsKey));
    // The form values arrive as JSON text inside the JSON record, so they need this second parse.
    shop->data = formValuesOf(reader.string(dataKey));
    shop->imageId = reader.string(RecordKeys::imageId);
    shop->imageInfo = JurvanImage::fromDictionary(reader.raw(QStringLiteral("imageInfo")));
    shop->readColumn(reader);
    // Unlike fields and pics, tags stays unset when no array was sent, which keeps "not sent"
    // distinct from "no tags".
    if (const auto tags = reader.array(tagsKey))
        shop->tags = JurvanClipTag::tagsWithArray(*tags);
    shop->rev = revisionText(reader.raw(revKey));
    shop->openTime = reader.string(openTimeKey);
    shop->closeTime = reader.string(closeTimeKey);
    shop->pics = listOf<JurvanImage>(reader.array(picsKey));
    shop->times = reader.string(RecordKeys::times);
    shop->lat = reader.string(RecordKeys::lat);
    shop->lng = reader.string(RecordKeys::lng);
    shop->welmUrl = reader.string(welmUrlKey);
    shop->readParams(reader);
    shop->readStats(reader);
    return shop;
}

// Takes the column's id and name as a pair. The top-level values stand if both are filled or if
// there is no usable nested dictionary; otherwise the nested pair replaces both, even one that was
// present. With clipId "7", no clipName and a clip of id "9" and name "Tea", the shop ends with
// "9" and "Tea", never a mix of the two sources.
void JurvanShop::readColumn(const RecordReader &reader)
{
    clipId = reader.string(RecordKeys::clipId);
    clipName = reader.string(clipNameKey);
    const auto clip = reader.dictionary(QStringLiteral("clip"));
    if (!clip || clip->isEmpty() || (!clipId.isEmpty() && !clipName.isEmpty()))
        return;
    const RecordReader clipReader(*clip);
    clipId = clipReader.string(QStringLiteral("id"));
    clipName = clipReader.string(QStringLiteral("name"));
}

// Without a params dictionary every switch keeps its initial value from the class: messages and
// coupons on, the others off. The guarded reads below work on top of those values, so this has to
// run on a freshly made shop.
void JurvanShop::readParams(const RecordReader &reader)
{
    const auto params = reader.dictionary(QStringLiteral("params"));
    if (!params)
        return;
    const RecordReader switches(*params);
    // A switch sent as an empty text keeps its default.
    const auto text = [&switches](const QString &key) { return switches.string(key); };
    // isNull skips just a null text, so an empty but non-null one would still go to stringToInt.
    // The isEmpty tests further down skip both.
    if (!text(msgKey).isNull())
        msg = switches.stringToInt(msgKey) > 0;
    if (!text(QStringLiteral("member")).isNull())
        memberFunctionOpened = switches.stringToInt(QStringLiteral("member")) > 0;
    // The wire value says disabled while the member says opened, so the sense is inverted here:
    // "0" opens coupons and "1" closes them.
    if (!text(couponDisabledKey).isEmpty())
        couponFunctionOpened = switches.stringToInt(couponDisabledKey) == 0;
    memberIntro = text(memberIntroKey);
    couponNumber = switches.stringToInt(QStringLiteral("coupon"));
    // This switch and "pay" accept exactly 1, whereas "cash" takes any positive number: "2" turns
    // cash payment on but leaves these two off.
    if (!text(QStringLiteral("member_enabled")).isEmpty())
        memberEnabled = switches.stringToInt(QStringLiteral("member_enabled")) == 1;
    if (!text(QStringLiteral("pay")).isEmpty())
        onlinePaymentEnabled = switches.stringToInt(QStringLiteral("pay")) == 1;
    if (!text(QStringLiteral("cash")).isEmpty())
        isCashPaymentEnabled = switches.stringToInt(QStringLiteral("cash")) > 0;
    // Pickup and delivery are assigned without a presence test, so they replace whatever the
    // members held.
    selfFetchEnabled = switches.stringToInt(QStringLiteral("self")) > 0;
    selfFetchAddress = text(QStringLiteral("address"));
    toHomeEnabled = switches.stringToInt(QStringLiteral("toHome")) > 0;
    toHomeMinAmount = Money::fromText(text(QStringLiteral("minAmount")));
    toHomeArea = text(QStringLiteral("area"));
}

// Both dictionaries are optional and independent; a missing or empty one leaves its counters at
// zero.
void JurvanShop::readStats(const RecordReader &reader)
{
    const auto stat = reader.dictionary(QStringLiteral("stat"));
    if (stat && !stat->isEmpty())
        comments = RecordReader(*stat).numberToInt(RecordKeys::comments);
    const auto sellStat = reader.dictionary(QStringLiteral("sellStat"));
    if (sellStat && !sellStat->isEmpty()) {
        const RecordReader sellReader(*sellStat);
        sold = sellReader.numberToInt(QStringLiteral("sells"));
        // The rating is sent as text and the sales count as a number, hence the different readers.
        rate = sellReader.stringToFloat(QStringLiteral("rate"));
    }
}

QString JurvanShop::shopHours() const
{
    if (openTime.isEmpty() || closeTime.isEmpty())
        return QString();
    // The two-argument arg() substitutes in one pass, so a "%2" inside the opening time is not
    // taken for a placeholder. "09:00" and "21:00" give "营业时间：09:00-21:00".
    return QStringLiteral("营业时间：%1-%2").arg(openTime, closeTime);
}

// Builds the shop's part and the link part separately so that just the former is cut. With a
// 30-unit link and a 4-unit application name the tail is 42 units, leaving 140 - 42 - 3 = 95 for
// the head; a longer text is cut to 95, gains the 3 dots and totals 140. A character straddling
// the cut makes the result a little shorter.
QString JurvanShop::shareText(const QString &appSoftName) const
{
    constexpr qsizetype limit = 140;
    const QString ellipsis = QStringLiteral("...");
    QString head = QStringLiteral("分享店铺:%1 %2 ").arg(title, memo);
    const QString tail = QStringLiteral("%1 (分享自{%2})").arg(welmUrl, appSoftName);
    if (head.size() + tail.size() > limit) {
        head = leftGraphemes(head, limit - tail.size() - ellipsis.size());
        // Once the tail reaches 137 units nothing of the head fits, and the dots are dropped with
        // it so the text starts at the link.
        if (!head.isEmpty())
            head += ellipsis;
    }
    return head + tail;
}

// Common lookup behind phone, addr and memoOfData. It gives a null string when the shop has no
// form values at all.
QString JurvanShop::dataText(const QString &key) const
{
    return data ? JurvanAPIUtil::stringOrNilOfData(data->value(key)) : QString();
}

QString JurvanShop::phone() const
{
    return dataText(QStringLiteral("tel"));
}

QString JurvanShop::addr() const
{
    return dataText(QStringLiteral("addr"));
}

// The memo typed into the form, which is separate from the shop's own memo member.
QString JurvanShop::memoOfData() const
{
    return dataText(RecordKeys::memo);
}

// Writes the same three keys that phone, addr and memoOfData read from the form values, so the
// names have to change together.
QVariantMap JurvanShop::orderInfoWithPhone(const QString &phone, const QString &addr, const QString &memo)
{
    QVariantMap info;
    NSMutableDictionaryUtility::safeSetObject(info, phone, QStringLiteral("tel"));
    NSMutableDictionaryUtility::safeSetObject(info, addr, QStringLiteral("addr"));
    NSMutableDictionaryUtility::safeSetObject(info, memo, RecordKeys::memo);
    return info;
}

QString JurvanShop::sharableText() const
{
    return shareText(AppContext::current().appSoftName());
}

std::optional<QStringList> JurvanShop::sharableImageIds() const
{
    QStringList ids;
    if (!imageId.isEmpty())
        ids.append(imageId);
    // Null entries are skipped and first occurrences win, keeping gallery order: main picture "a"
    // with a gallery of "b", "a", "b" gives "a", "b".
    for (const auto &picture : pics) {
        if (picture && !picture->imageId.isNull() && !ids.contains(picture->imageId))
            ids.append(picture->imageId);
    }
    return ids.isEmpty() ? std::nullopt : std::optional<QStringList>(ids);
}

const ArchiveKeys<JurvanShop> &JurvanShop::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanShop>;
    // Built once, on the first call, and shared by all shops. The key texts are part of the stored
    // format: renaming one makes the value in existing archives unreachable. A new member is
    // archived only once it has an entry here.
    static const Keys keys{
        Keys::string(formIdKey, &JurvanShop::formId),
        Keys::string(RecordKeys::title, &JurvanShop::title),
        Keys::date(RecordKeys::createTime, &JurvanShop::createTime),
        Keys::date(updateTimeKey, &JurvanShop::updateTime),
        Keys::object(ownerKey, &JurvanShop::owner),
        Keys::string(RecordKeys::memo, &JurvanShop::memo),
        Keys::int32(RecordKeys::status, &JurvanShop::status),
        Keys::int32(RecordKeys::type, &JurvanShop::type),
        Keys::objects(fieldsKey, &JurvanShop::fields),
        Keys::dictionary(dataKey, &JurvanShop::data),
        Keys::string(RecordKeys::imageId, &JurvanShop::imageId),
        Keys::string(RecordKeys::clipId, &JurvanShop::clipId),
        Keys::string(clipNameKey, &JurvanShop::clipName),
        Keys::list(tagsKey, &JurvanShop::tags),
        Keys::string(revKey, &JurvanShop::rev),
        Keys::string(openTimeKey, &JurvanShop::openTime),
        Keys::string(closeTimeKey, &JurvanShop::closeTime),
        Keys::boolean(msgKey, &JurvanShop::msg),
        Keys::nonEmptyObjects(picsKey, &JurvanShop::pics),
        Keys::string(RecordKeys::times, &JurvanShop::times),
        Keys::string(RecordKeys::lat, &JurvanShop::lat),
        Keys::string(RecordKeys::lng, &JurvanShop::lng),
        Keys::string(welmUrlKey, &JurvanShop::welmUrl),
        Keys::boolean(openMemberArchiveKey, &JurvanShop::memberFunctionOpened),
        // Holds the opened flag itself despite the key's name.
        Keys::boolean(couponDisabledKey, &JurvanShop::couponFunctionOpened),
        Keys::string(memberIntroKey, &JurvanShop::memberIntro),
        Keys::int32(RecordKeys::comments, &JurvanShop::comments),
    };
    return keys;
}

void JurvanShop::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanShop::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}

std::shared_ptr<JurvanShareUploadTask> JurvanShop::shareUploadTask() const
{
    // A shop is uploaded as a form, although shareType reports ShareShop. Both ids in the preset
    // are formId, since the two sharable id methods return it.
    return presetShareUploadTask(ShareUploadTaskFactory::Kind::Form);
}
