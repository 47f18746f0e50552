#pragma once

#include "Core/Model/ArchiveKeysFwd.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/RenderableTimeLimitedBuyingProduct.h"

// What flash sales and group buys share: an offer made from a retail product (refId) at a
// special price for a limited time. Never built by the product factory itself.
class TimeLimitedBuyingProduct : public JurvanProduct, public virtual RenderableTimeLimitedBuyingProduct
{
public:
    qint32 groupLimit = 0;
    Money groupPrice;
    qint32 groupSellAmount = 0;
    qint32 groupStatus = 0; // 0 or 1 not started, 2 running, 3 ended
    qint32 remainSeconds = 0;
    qint32 remainEndSeconds = 0;
    bool noticeRequested = false;
    qint32 groupWantAmount = 0;
    qint32 groupMaxAmount = 0; // below 1: never sells out
    qint32 groupUnpayAmount = 0;
    QString refId;

    static std::shared_ptr<TimeLimitedBuyingProduct> fromDictionary(const QJsonValue &value);

    std::shared_ptr<JurvanProduct> copy() const override;
    // The retail product the offer was made from.
    std::shared_ptr<JurvanProduct> originProduct() const;
    // A one-entry table; nil label or value becomes the empty text.
    static LabelValuePair keyValuePairWithKey(const QString &key, const QString &value);

    Money renderPrice() const override { return groupPrice; }
    qint32 renderGroupMaxAmount() const override { return groupMaxAmount; }
    qint32 renderGroupLimit() const override { return groupLimit; }
    qint32 renderGroupSellAmount() const override { return groupSellAmount; }
    qint32 renderGroupUnpayAmount() const override { return groupUnpayAmount; }
    qint32 renderGroupWantAmount() const override { return groupWantAmount; }
    void setRenderGroupWantAmount(qint32 amount) override { groupWantAmount = amount; }
    qint32 renderGroupRemainSeconds() const override { return remainSeconds; }
    qint32 renderGroupRemainEndSeconds() const override { return remainEndSeconds; }
    qint32 renderGroupStatus() const override { return groupStatus; }
    bool renderGroupNoticeRequested() const override { return noticeRequested; }
    void setRenderGroupNoticeRequested(bool requested) override { noticeRequested = requested; }
    QDateTime renderGroupStartDate() const override { return QDateTime(); }
    QDateTime renderGroupEndDate() const override { return QDateTime(); }
    LabelValuePair renderGroupStartDatePair() const override;
    LabelValuePair renderGroupEndDatePair() const override;
    double properRemainSecondsOfGroupStatus() const override;
    bool isGroupProductSoldOut() const override;
    bool isGroupProduct() const override { return groupStatus != 0; }

    QString codingClassName() const override { return QStringLiteral("TimeLimitedBuyingProduct"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

protected:
    void readFields(const RecordReader &reader) override;
    // Both texts non-empty, or neither date is set.
    struct DateTexts {
        QString start;
        QString close;
    };
    static std::optional<DateTexts> offerDateTexts(const RecordReader &reader);
    bool reachedMaxAmount() const;

private:
    static const ArchiveKeys<TimeLimitedBuyingProduct, JurvanProduct> &archiveKeys();
};
