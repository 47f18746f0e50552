#include "Core/Model/FlashSaleProduct.h"

#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(FlashSaleProduct)

namespace {

// A time of day when the text has one, else the start of the day.
QDateTime saleTime(const QString &text)
{
    const QDateTime time = JVSDUtilities::dateFromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return time.isValid() ? time : JVSDUtilities::dateFromString(text, QStringLiteral("yyyy-MM-dd"));
}

} // namespace

std::shared_ptr<FlashSaleProduct> FlashSaleProduct::fromDictionary(const QJsonValue &value)
{
    return build<FlashSaleProduct>(value);
}

void FlashSaleProduct::readFields(const RecordReader &reader)
{
    TimeLimitedBuyingProduct::readFields(reader);
    if (const auto texts = offerDateTexts(reader)) {
        groupStartTime = saleTime(texts->start);
        groupEndTime = saleTime(texts->close);
    }
}

std::shared_ptr<JurvanProduct> FlashSaleProduct::copy() const
{
    return finishCopy(std::make_shared<FlashSaleProduct>(*this));
}

bool FlashSaleProduct::isGroupProductSoldOut() const
{
    return reachedMaxAmount() || renderStock() == 0;
}
