#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Core/Model/JurvanSharableEntity.h"
#include "Core/Model/Money.h"
#include "Platform/Foundation/Coding.h"

class JurvanClipTag;
class JurvanFormContact;
class JurvanFormField;
class JurvanImage;
class RecordReader;

// A shop ("form" on the wire): its identity and texts, the owner's card, the order form the
// buyer fills in, pictures, counters, and the switches for messages, member cards, coupons,
// payment and delivery.
class JurvanShop : public pf::Coding, public JurvanSharableEntity
{
public:
    QString formId;
    QString title;
    QDateTime createTime;
    QDateTime updateTime;
    std::shared_ptr<JurvanFormContact> owner;
    QString memo;
    qint32 status = 0; // -1: deleted
    qint32 type = 0;
    QList<std::shared_ptr<JurvanFormField>> fields;
    std::optional<QJsonObject> data; // the values filled into the form's fields
    QString imageId;
    std::shared_ptr<JurvanImage> imageInfo;
    QString clipId;
    QString clipName;
    QString tagId; // set by the list that showed the shop
    std::optional<QList<std::shared_ptr<JurvanClipTag>>> tags;
    QString rev;
    QString openTime;
    QString closeTime;
    bool msg = true;
    QList<std::shared_ptr<JurvanImage>> pics; // none when the server sent none
    QString times; // how often buyers phoned, as decimal text
    QString lat;
    QString lng;
    QString welmUrl;
    bool memberFunctionOpened = false;
    bool couponFunctionOpened = true;
    QString memberIntro;
    qint32 couponNumber = 0;
    bool memberEnabled = false;
    qint32 comments = 0;
    bool onlinePaymentEnabled = false;
    bool isCashPaymentEnabled = false;
    qint32 sold = 0;
    float rate = 0.0f;
    bool selfFetchEnabled = false;
    QString selfFetchAddress;
    bool toHomeEnabled = false;
    Money toHomeMinAmount;
    QString toHomeArea;

    static std::shared_ptr<JurvanShop> fromDictionary(const QJsonValue &value);
    std::shared_ptr<JurvanShop> copy() const { return std::make_shared<JurvanShop>(*this); }

    // "营业时间：open-close"; nil unless both times are set.
    QString shopHours() const;
    // The text offered when the shop is shared, at most 140 UTF-16 units unless the link and the
    // application's display name alone are longer: the shop's part is cut, never the link.
    QString shareText(const QString &appSoftName) const;
    QString phone() const;
    QString addr() const;
    QString memoOfData() const;
    // The order information sent when an order is placed; nil values left out.
    static QVariantMap orderInfoWithPhone(const QString &phone, const QString &addr, const QString &memo);

    QString sharableEntityId() const override { return formId; }
    QString sharableItemId() const override { return formId; }
    // The share text with the application's display name.
    QString sharableText() const override;
    // The main picture, then the gallery, without repeats; nil when there is no picture.
    std::optional<QStringList> sharableImageIds() const override;
    qint32 shareType() const override { return ShareShop; }
    std::shared_ptr<JurvanShareUploadTask> shareUploadTask() const override;

    QString codingClassName() const override { return QStringLiteral("JurvanShop"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanShop> &archiveKeys();
    void readColumn(const RecordReader &reader);
    void readParams(const RecordReader &reader);
    void readStats(const RecordReader &reader);
    QString dataText(const QString &key) const;
};
