#pragma once

#include <QDateTime>

#include "Core/Model/RenderableGroupProduct.h"
#include "Core/Model/TimeLimitedBuyingProduct.h"

// A group buy: the deal forms when enough buyers join before the last day.
class GroupProduct : public TimeLimitedBuyingProduct, public virtual RenderableGroupProduct
{
public:
    QDateTime groupStartDate; // first day
    QDateTime groupEndDate;   // last day
    QString groupNotice;
    qint32 groupAmount = 0; // buyers needed for the group to form

    static std::shared_ptr<GroupProduct> fromDictionary(const QJsonValue &value);

    std::shared_ptr<JurvanProduct> copy() const override;

    qint32 renderType() const override { return 2; }
    QDateTime renderGroupStartDate() const override { return groupStartDate; }
    QDateTime renderGroupEndDate() const override { return groupEndDate; }
    qint32 renderGroupAmount() const override { return groupAmount; }
    QString renderGroupNotice() const override { return groupNotice; }
    bool renderShareDiscount() const override { return shareDiscount; }
    QString renderShareFlowImageId() const override { return shareFlowImageId; }
    QSizeF renderShareFlowImageSize() const override { return shareFlowImageSize; }
    QString renderShareFlowURL() const override { return shareFlowURL; }
    LabelValuePair renderGroupAmountPair() const override;
    LabelValuePair renderGroupNoticePair() const override;

    QString codingClassName() const override { return QStringLiteral("GroupProduct"); }

protected:
    void readFields(const RecordReader &reader) override;
};
