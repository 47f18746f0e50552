#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Core/Model/ColoredText.h"
#include "Core/Model/CouponStatus.h"
#include "Core/Model/JurvanSharableEntity.h"
#include "Platform/Foundation/Coding.h"

class JurvanImage;
class JurvanUser;
class RecordReader;

// A coupon a shop issues, and also one claimed copy of it with its number and state, with the
// texts every coupon screen shows the same way.
class JurvanCoupon : public pf::Coding, public JurvanSharableEntity
{
public:
    // The state of a claimed copy whose last day is over while the server still says unused.
    static constexpr qint64 expiredStatus = qint64(CouponStatus::PastLastDay);

    QString shopId;
    QString couponId;
    QString clipId;
    QString clipItemId;
    QString title;
    QDateTime createTime;
    QDateTime fromDate; // first day of validity
    QDateTime toDate;   // last day of validity, at its start
    qint32 left = 0;
    qint32 picked = 0;
    qint32 totalCount = 0; // -1: unlimited
    qint32 used = 0;
    QList<std::shared_ptr<JurvanImage>> images;
    QString shopName;
    QString shopTel;
    QString num; // the code the holder shows the merchant
    QDateTime pickTime;
    qint64 status = 0; // a CouponStatus
    QDateTime useTime;
    std::shared_ptr<JurvanUser> user;
    bool lbs = false;
    QString url;
    QDateTime startTime;
    qint32 remainSeconds = 0;     // until a flash-sale coupon opens; 0 or less: open
    qint32 remainEndSeconds = 0;  // until claiming ends; 0 ended; -1 no end sent
    bool notify = false;
    QString qr;
    QString shopOwnerName;
    QString shopOwnerId;
    bool showShopMsgButton = false;

    static std::shared_ptr<JurvanCoupon> fromDictionary(const QJsonValue &value);
    // Every field, the description as its getter answers it; nested records shared.
    std::shared_ptr<JurvanCoupon> copy() const;

    // "无" when no description was given.
    QString desc() const;
    // The description as given, empty when there is none (what an editor shows).
    const QString &rawDesc() const { return m_desc; }
    void setDesc(const QString &desc) { m_desc = desc; }

    static QString dateFormat() { return QStringLiteral("yyyy-MM-dd"); }
    bool isForever() const { return !fromDate.isValid() && !toDate.isValid(); }
    bool hasImages() const { return !images.isEmpty(); }

    ColoredLine dateAttributedString() const;
    ColoredLine countAttributedString() const { return countAttributedStringWithPrefix(true); }
    ColoredLine simpleCountAttributedString() const { return countAttributedStringWithPrefix(false); }
    ColoredLine countAttributedStringWithPrefix(bool withPrefix) const;
    // The state words of a claimed copy, for its holder and for the merchant; nil for a state
    // without words. Shown in the system font at 17 points.
    static std::optional<ColoredText> attributedStringOfUserStatus(qint64 status);
    static std::optional<ColoredText> attributedStringOfShopStatus(qint64 status);
    // What the coupon-number QR code holds: "coupon://" and the QR text, or the number when
    // there is no QR text; nil when there is neither.
    QString qrContentOfCouponNumber() const;

    // The text offered when the coupon is shared.
    QString shareText(const QString &appSoftName) const;

    QString sharableEntityId() const override { return couponId; }
    QString sharableItemId() const override { return QString(); }
    // The share text with the application's display name.
    QString sharableText() const override;
    // The pictures' ids in order, repeats kept; nil when there is no picture.
    std::optional<QStringList> sharableImageIds() const override;
    qint32 shareType() const override { return ShareCoupon; }
    std::shared_ptr<JurvanShareUploadTask> shareUploadTask() const override;

    // Same shop id and coupon id.
    bool operator==(const JurvanCoupon &other) const;
    QString description() const;

    QString codingClassName() const override { return QStringLiteral("JurvanCoupon"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanCoupon> &archiveKeys();
    void readShop(const RecordReader &reader);
    void applyExpiry();

    QString m_desc;
};
