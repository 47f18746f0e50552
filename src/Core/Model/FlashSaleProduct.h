#pragma once

#include <QDateTime>

#include "Core/Model/RenderableFlashSaleProduct.h"
#include "Core/Model/TimeLimitedBuyingProduct.h"

// A limited number of units sold at a special price from a start time to an end time.
class FlashSaleProduct : public TimeLimitedBuyingProduct, public virtual RenderableFlashSaleProduct
{
public:
    QDateTime groupStartTime;
    QDateTime groupEndTime;

    static std::shared_ptr<FlashSaleProduct> fromDictionary(const QJsonValue &value);

    std::shared_ptr<JurvanProduct> copy() const override;

    qint32 renderType() const override { return 1; }
    QDateTime renderGroupStartDate() const override { return groupStartTime; }
    QDateTime renderGroupEndDate() const override { return groupEndTime; }
    // Also sold out once the stock is gone.
    bool isGroupProductSoldOut() const override;

    QString codingClassName() const override { return QStringLiteral("FlashSaleProduct"); }

protected:
    void readFields(const RecordReader &reader) override;
};
