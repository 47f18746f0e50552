#include "Core/Model/TimeLimitedBuyingProduct.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(TimeLimitedBuyingProduct)

namespace {
const QString groupPriceKey = QStringLiteral("groupPrice");
const QString groupLimitKey = QStringLiteral("groupLimit");
const QString groupWantAmountKey = QStringLiteral("groupWantAmount");
} // namespace

std::shared_ptr<TimeLimitedBuyingProduct> TimeLimitedBuyingProduct::fromDictionary(const QJsonValue &value)
{
    return build<TimeLimitedBuyingProduct>(value);
}

void TimeLimitedBuyingProduct::readFields(const RecordReader &reader)
{
    JurvanProduct::readFields(reader);
    groupLimit = reader.stringToInt(groupLimitKey);
    groupPrice = Money::fromText(reader.string(groupPriceKey));
    groupSellAmount = reader.stringToInt(QStringLiteral("groupSellAmount"));
    groupStatus = reader.stringToInt(QStringLiteral("groupStatus"));
    remainSeconds = reader.stringToInt(QStringLiteral("remainSeconds"));
    remainEndSeconds = reader.stringToInt(QStringLiteral("endSeconds"));
    noticeRequested = reader.stringToInt(QStringLiteral("groupWanted")) > 0;
    groupWantAmount = reader.stringToInt(groupWantAmountKey);
    groupMaxAmount = reader.stringToInt(QStringLiteral("groupMaxAmount"));
    groupUnpayAmount = reader.stringToInt(QStringLiteral("groupUnpayAmount"));
    refId = reader.string(QStringLiteral("refId"));
}

std::optional<TimeLimitedBuyingProduct::DateTexts> TimeLimitedBuyingProduct::offerDateTexts(const RecordReader &reader)
{
    DateTexts texts{reader.string(QStringLiteral("groupStartTime")), reader.string(QStringLiteral("groupCloseTime"))};
    if (texts.start.isEmpty() || texts.close.isEmpty())
        return std::nullopt;
    return texts;
}

std::shared_ptr<JurvanProduct> TimeLimitedBuyingProduct::copy() const
{
    return finishCopy(std::make_shared<TimeLimitedBuyingProduct>(*this));
}

std::shared_ptr<JurvanProduct> TimeLimitedBuyingProduct::originProduct() const
{
    auto origin = plainCopy();
    origin->productId = refId;
    origin->type = 0;
    return origin;
}

LabelValuePair TimeLimitedBuyingProduct::keyValuePairWithKey(const QString &key, const QString &value)
{
    return {key.isNull() ? QStringLiteral("") : key, value.isNull() ? QStringLiteral("") : value};
}

LabelValuePair TimeLimitedBuyingProduct::renderGroupStartDatePair() const
{
    return keyValuePairWithKey(QStringLiteral("开始时间："),
                               JVSDUtilities::stringFromDate(renderGroupStartDate(), JVSDUtilities::DayFormat));
}

LabelValuePair TimeLimitedBuyingProduct::renderGroupEndDatePair() const
{
    return keyValuePairWithKey(QStringLiteral("结束时间："),
                               JVSDUtilities::stringFromDate(renderGroupEndDate(), JVSDUtilities::DayFormat));
}

double TimeLimitedBuyingProduct::properRemainSecondsOfGroupStatus() const
{
    switch (renderGroupStatus()) {
    case 1:
    case 3:
        return renderGroupRemainSeconds();
    case 2:
        return renderGroupRemainEndSeconds();
    default:
        return 0.0;
    }
}

bool TimeLimitedBuyingProduct::reachedMaxAmount() const
{
    return renderGroupMaxAmount() >= 1 && renderGroupSellAmount() >= renderGroupMaxAmount();
}

bool TimeLimitedBuyingProduct::isGroupProductSoldOut() const
{
    return reachedMaxAmount();
}

const ArchiveKeys<TimeLimitedBuyingProduct, JurvanProduct> &TimeLimitedBuyingProduct::archiveKeys()
{
    using Keys = ArchiveKeys<TimeLimitedBuyingProduct, JurvanProduct>;
    static const Keys keys{
        Keys::field<ArchiveValue::MoneyAsFloat>(groupPriceKey, &TimeLimitedBuyingProduct::groupPrice),
        Keys::int32(groupLimitKey, &TimeLimitedBuyingProduct::groupLimit),
        Keys::int32(groupWantAmountKey, &TimeLimitedBuyingProduct::groupWantAmount),
    };
    return keys;
}

void TimeLimitedBuyingProduct::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    JurvanProduct::encodeWithCoder(coder);
    archiveKeys().encode(*this, coder);
}

void TimeLimitedBuyingProduct::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    JurvanProduct::initWithCoder(coder);
    archiveKeys().decode(*this, coder);
}
