/*
 * Reads a coupon from a server reply, decides on the spot whether an unused one has expired, and
 * produces the texts shown, shared and encoded as a QR code. Reading runs in a set order, since
 * the expiry check needs both the last day and the status. The display methods work from the
 * stored fields and return text paired with themed colours. Archiving uses a flat key table, in
 * which the shop's nested values sit beside the coupon's own.
 */
#include "Core/Model/JurvanCoupon.h"

#include <QTimeZone>

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Context/AppContext.h"
#include "Core/Model/EpochDate.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordDescription.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanCoupon)

namespace {
// These names serve both the server reply and the archive, so changing one affects the reading of
// stored coupons too. The shop keys are used for the archive only, as the reply nests those values
// under "shop".
const QString clipItemIdKey = QStringLiteral("clipItemId");
const QString fromKey = QStringLiteral("from");
const QString toKey = QStringLiteral("to");
const QString leftKey = QStringLiteral("left");
const QString pickedKey = QStringLiteral("picked");
const QString totalKey = QStringLiteral("total");
const QString usedKey = QStringLiteral("used");
const QString shopNameKey = QStringLiteral("shopName");
const QString shopTelKey = QStringLiteral("shopTel");
const QString numKey = QStringLiteral("num");
const QString pickTimeKey = QStringLiteral("pickTime");
const QString useTimeKey = QStringLiteral("useTime");
const QString startTimeKey = QStringLiteral("startTime");
const QString remainSecondsKey = QStringLiteral("remainSeconds");
const QString notifyKey = QStringLiteral("notify");
const QString qrKey = QStringLiteral("qr");
const QString shopOwnerNameKey = QStringLiteral("shopOwnerName");
const QString shopOwnerIdKey = QStringLiteral("shopOwnerId");
const QString showShopMsgButtonKey = QStringLiteral("showShopMsgButton");
const QString paramsKey = QStringLiteral("params");

// These colours must stay above userStatusWords, whose rows copy them: objects in one source file
// are initialized in the order of their definition.
const ThemedColor skinB = ThemedColor::skin(SkinPalette::b);
const ThemedColor skinD = ThemedColor::skin(SkinPalette::d);
const ThemedColor skinF = ThemedColor::skin(SkinPalette::f);

const ThemedColor dateRed = ThemedColor::fixed(255, 58, 47);
const ThemedColor countBlue = ThemedColor::fixed(0, 121, 255);

// The words a claimed copy shows in each of the server's states.
struct StatusWords
{
    CouponStatus status;
    ColoredText text;
};

// Lists just the states that have words of their own. A state without a row yields no text in
// attributedStringOfUserStatus.
const StatusWords userStatusWords[] = {
    {CouponStatus::Unused, {QStringLiteral("未使用"), skinF}},
    {CouponStatus::Used, {QStringLiteral("已使用"), skinB}},
    {CouponStatus::Expired, {QStringLiteral("已过期"), skinB}},
};

// Gives an invalid date when the key holds no number, so that a missing time is not mistaken for a
// real moment.
QDateTime wholeSecondsIfNumber(const RecordReader &reader, const QString &key)
{
    return reader.number(key) ? reader.epochWholeSecondsFromMilliseconds(key) : QDateTime();
}

// An invalid date becomes a null string and never reaches the formatter.
QString couponDayText(const QDateTime &date)
{
    return date.isValid() ? JVSDUtilities::stringFromDate(date, JurvanCoupon::dateFormat()) : QString();
}

QString dateDescription(const QDateTime &date)
{
    // The offset is literal text in the format, which is correct only because the date is
    // converted to UTC first.
    return date.isValid() ? date.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000")) : QStringLiteral("(null)");
}

} // namespace

std::shared_ptr<JurvanCoupon> JurvanCoupon::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto coupon = std::make_shared<JurvanCoupon>();
    coupon->shopId = reader.string(RecordKeys::itemId);
    coupon->couponId = reader.string(RecordKeys::id);
    coupon->clipId = reader.string(RecordKeys::clipId);
    coupon->clipItemId = reader.string(clipItemIdKey);
    coupon->title = reader.string(RecordKeys::title);
    coupon->m_desc = reader.string(RecordKeys::desc);
    coupon->createTime = wholeSecondsIfNumber(reader, RecordKeys::createTime);
    const QString from = reader.string(fromKey);
    const QString to = reader.string(toKey);
    // The period is taken only as a pair. If either end is missing, both dates stay unset and
    // applyExpiry leaves the status alone.
    if (!from.isEmpty() && !to.isEmpty()) {
        coupon->fromDate = JVSDUtilities::dateFromString(from, dateFormat());
        coupon->toDate = JVSDUtilities::dateFromString(to, dateFormat());
    }
    coupon->left = reader.numberToInt(leftKey);
    coupon->picked = reader.numberToInt(pickedKey);
    coupon->totalCount = reader.numberToInt(totalKey);
    coupon->used = reader.numberToInt(usedKey);
    // The fallback to an empty array guarantees that an array is passed in; the dereference relies
    // on getting a list back for it.
    coupon->images = *RecordLists::listWithArray<JurvanImage>(reader.array(RecordKeys::images).value_or(QJsonArray()));
    coupon->readShop(reader);
    coupon->num = reader.string(numKey);
    coupon->pickTime = wholeSecondsIfNumber(reader, pickTimeKey);
    coupon->status = reader.numberToInteger(RecordKeys::status);
    // Must follow the reading of both toDate and status: earlier, it would judge a coupon without
    // its last day, or have its result overwritten by the server's status.
    coupon->applyExpiry();
    coupon->useTime = wholeSecondsIfNumber(reader, useTimeKey);
    coupon->user = JurvanUser::fromDictionary(reader.raw(RecordKeys::user));
    coupon->lbs = reader.string(RecordKeys::lbs) == QStringLiteral("1");
    coupon->url = reader.string(RecordKeys::url);
    coupon->startTime = EpochDate::fromPositiveMilliseconds(reader.number(startTimeKey));
    coupon->remainSeconds = reader.numberToInt(remainSecondsKey);
    const QString endSeconds = reader.string(QStringLiteral("endSeconds"));
    // An absent value becomes -1 so that it differs from a real 0, which
    // countAttributedStringWithPrefix shows as nothing left.
    coupon->remainEndSeconds = endSeconds.isEmpty() ? -1 : RecordReader::intValue(endSeconds);
    if (const auto params = reader.dictionary(paramsKey))
        coupon->notify = RecordReader(*params).string(notifyKey) == QStringLiteral("1");
    coupon->qr = reader.string(qrKey);
    return coupon;
}

// Copies the shop's nested values into flat fields of the coupon. Without a shop, an owner or
// params, the fields concerned keep their initial values.
void JurvanCoupon::readShop(const RecordReader &reader)
{
    const auto shop = reader.dictionary(QStringLiteral("shop"));
    if (!shop)
        return;
    const RecordReader shopReader(*shop);
    shopName = shopReader.string(QStringLiteral("name"));
    shopTel = shopReader.string(QStringLiteral("tel"));
    if (const auto owner = shopReader.dictionary(QStringLiteral("owner"))) {
        const RecordReader ownerReader(*owner);
        shopOwnerName = ownerReader.string(QStringLiteral("name"));
        shopOwnerId = ownerReader.string(QStringLiteral("userId"));
    }
    const auto params = shopReader.dictionary(paramsKey);
    if (params && !params->isEmpty()) {
        const RecordReader paramsReader(*params);
        // The button setting is overwritten only if the shop sends "msg": "1" switches it on, "0"
        // switches it off, and no value leaves the default.
        if (!paramsReader.string(QStringLiteral("msg")).isNull())
            showShopMsgButton = paramsReader.stringToInt(QStringLiteral("msg")) > 0;
    }
}

// Changes only coupons the server still calls unused; a used one keeps its status however old it
// is. This runs when a reply is read, not when an archive is decoded, so a decoded coupon keeps
// the status it was stored with.
void JurvanCoupon::applyExpiry()
{
    // Still unused through the whole of its last day, by the calendar of the platform's region.
    if (CouponStatus(status) != CouponStatus::Unused || !toDate.isValid())
        return;
    // The zone is set before the day is added, so the day is counted by that region's calendar and
    // not the device's. If toDate is midnight at the start of the 10th there, the coupon is good
    // until midnight at the start of the 11th, and that very moment already counts as expired.
    const QDateTime endOfLastDay = toDate.toTimeZone(QTimeZone("Asia/Shanghai")).addDays(1);
    if (pf::Clock::now() >= endOfLastDay)
        status = expiredStatus;
}

// Stores the displayed description in the copy, so an empty one becomes "无" there. The image
// objects are shared with the original, not duplicated.
std::shared_ptr<JurvanCoupon> JurvanCoupon::copy() const
{
    auto coupon = std::make_shared<JurvanCoupon>(*this);
    coupon->m_desc = desc();
    return coupon;
}

// The placeholder is supplied on reading and m_desc itself stays empty. Copying and archiving go
// through this method and therefore do store the placeholder.
QString JurvanCoupon::desc() const
{
    return m_desc.isEmpty() ? QStringLiteral("无") : m_desc;
}

ColoredLine JurvanCoupon::dateAttributedString() const
{
    const ColoredText label{QStringLiteral("有效期: "), skinB};
    if (isForever())
        return {label, {QStringLiteral("永远"), dateRed}};
    return {
        label, {couponDayText(fromDate), dateRed}, {QStringLiteral(" 至 "), skinB}, {couponDayText(toDate), dateRed}};
}

// The order of the cases matters. A remaining time of 0 wins over any count, then a total of -1
// means unlimited, and only then are numbers shown. With 3 left of 10 the line is "3" in blue
// followed by "/10"; with 0 left the first number changes colour.
ColoredLine JurvanCoupon::countAttributedStringWithPrefix(bool withPrefix) const
{
    ColoredLine line;
    if (withPrefix)
        line.append({QStringLiteral("剩余数量: "), skinB});
    if (remainEndSeconds == 0) {
        line.append({QStringLiteral("无"), skinB});
    } else if (totalCount == -1) {
        line.append({QStringLiteral("无限"), skinD});
    } else {
        line.append({QString::number(left), left != 0 ? countBlue : ThemedColor::skin(SkinPalette::e)});
        line.append({QStringLiteral("/%1").arg(totalCount), skinB});
    }
    return line;
}

// Returns no value for a status without a row, PastLastDay among them, so the caller must handle a
// coupon without status words.
std::optional<ColoredText> JurvanCoupon::attributedStringOfUserStatus(qint64 status)
{
    for (const StatusWords &words : userStatusWords) {
        if (words.status == CouponStatus(status))
            return words.text;
    }
    return std::nullopt;
}

// Differs from the user's view in one state only: PastLastDay borrows the words for Expired, where
// the user's method returns nothing.
std::optional<ColoredText> JurvanCoupon::attributedStringOfShopStatus(qint64 status)
{
    // The shop also sees a copy past its last day as expired.
    if (CouponStatus(status) == CouponStatus::PastLastDay)
        return attributedStringOfUserStatus(qint64(CouponStatus::Expired));
    return attributedStringOfUserStatus(status);
}

QString JurvanCoupon::shareText(const QString &appSoftName) const
{
    // The single arg call fills all placeholders in one pass, so a title that contains "%3" is not
    // filled in by mistake.
    return QStringLiteral("%1 %2 店铺:%3 %4 来自:%5")
        .arg(QStringLiteral("这个优惠券不错哦！快来领吧！"), title, shopName, url, appSoftName);
}

QString JurvanCoupon::qrContentOfCouponNumber() const
{
    const QString code = qr.isEmpty() ? num : qr;
    return code.isEmpty() ? QString() : QStringLiteral("coupon://") + code;
}

QString JurvanCoupon::sharableText() const
{
    return shareText(AppContext::current().appSoftName());
}

// Skips null image pointers and images without an id, and returns no list at all if nothing
// remains, so callers never receive an empty one.
std::optional<QStringList> JurvanCoupon::sharableImageIds() const
{
    QStringList ids;
    for (const auto &image : images) {
        if (image && !image->imageId.isNull())
            ids.append(image->imageId);
    }
    return ids.isEmpty() ? std::nullopt : std::optional<QStringList>(ids);
}

// Identity is the shop and the coupon, not the claimed copy: two copies with different numbers or
// statuses compare equal.
bool JurvanCoupon::operator==(const JurvanCoupon &other) const
{
    return JVSDUtilities::isString(shopId, other.shopId) && JVSDUtilities::isString(couponId, other.couponId);
}

QString JurvanCoupon::description() const
{
    // The description goes in directly because desc() already replaces an empty text; the title
    // has no such fallback and needs RecordDescription::text.
    return QStringLiteral("<%1: %2; title: %3; desc: %4; from: %5; to: %6; images: %7; total: %8>")
        .arg(codingClassName(), RecordDescription::address(this), RecordDescription::text(title), desc(),
             dateDescription(fromDate), dateDescription(toDate), QString::number(images.size()),
             QString::number(totalCount));
}

// Built once and used in both directions, so encoding and decoding cannot drift apart. The
// description is written through desc() but read straight into m_desc, which is why it needs its
// own accessor pair. remainEndSeconds has no key and is not restored from an archive.
const ArchiveKeys<JurvanCoupon> &JurvanCoupon::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanCoupon>;
    static const Keys keys{
        Keys::string(RecordKeys::itemId, &JurvanCoupon::shopId),
        Keys::string(RecordKeys::id, &JurvanCoupon::couponId),
        Keys::string(RecordKeys::clipId, &JurvanCoupon::clipId),
        Keys::string(clipItemIdKey, &JurvanCoupon::clipItemId),
        Keys::string(RecordKeys::title, &JurvanCoupon::title),
        Keys::accessed<ArchiveValue::String>(
            RecordKeys::desc, [](const JurvanCoupon &coupon) { return coupon.desc(); },
            [](JurvanCoupon &coupon, const QString &desc) { coupon.m_desc = desc; }),
        Keys::date(RecordKeys::createTime, &JurvanCoupon::createTime),
        Keys::date(fromKey, &JurvanCoupon::fromDate),
        Keys::date(toKey, &JurvanCoupon::toDate),
        Keys::int32(leftKey, &JurvanCoupon::left),
        Keys::int32(pickedKey, &JurvanCoupon::picked),
        Keys::int32(totalKey, &JurvanCoupon::totalCount),
        Keys::int32(usedKey, &JurvanCoupon::used),
        Keys::objects(RecordKeys::images, &JurvanCoupon::images),
        Keys::string(shopNameKey, &JurvanCoupon::shopName),
        Keys::string(shopTelKey, &JurvanCoupon::shopTel),
        Keys::string(numKey, &JurvanCoupon::num),
        Keys::date(pickTimeKey, &JurvanCoupon::pickTime),
        Keys::integer(RecordKeys::status, &JurvanCoupon::status),
        Keys::date(useTimeKey, &JurvanCoupon::useTime),
        Keys::object(RecordKeys::user, &JurvanCoupon::user),
        Keys::boolean(RecordKeys::lbs, &JurvanCoupon::lbs),
        Keys::string(RecordKeys::url, &JurvanCoupon::url),
        Keys::date(startTimeKey, &JurvanCoupon::startTime),
        Keys::int32(remainSecondsKey, &JurvanCoupon::remainSeconds),
        Keys::boolean(notifyKey, &JurvanCoupon::notify),
        Keys::string(qrKey, &JurvanCoupon::qr),
        Keys::string(shopOwnerNameKey, &JurvanCoupon::shopOwnerName),
        Keys::string(shopOwnerIdKey, &JurvanCoupon::shopOwnerId),
        Keys::boolean(showShopMsgButtonKey, &JurvanCoupon::showShopMsgButton),
    };
    return keys;
}

void JurvanCoupon::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanCoupon::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}

std::shared_ptr<JurvanShareUploadTask> JurvanCoupon::shareUploadTask() const
{
    return presetShareUploadTask(ShareUploadTaskFactory::Kind::Coupon);
}
