#include "Core/Model/GroupProduct.h"

#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(GroupProduct)

std::shared_ptr<GroupProduct> GroupProduct::fromDictionary(const QJsonValue &value)
{
    return build<GroupProduct>(value);
}

void GroupProduct::readFields(const RecordReader &reader)
{
    TimeLimitedBuyingProduct::readFields(reader);
    if (const auto texts = offerDateTexts(reader)) {
        const QString dayFormat = QStringLiteral("yyyy-MM-dd");
        groupStartDate = JVSDUtilities::dateFromString(texts->start, dayFormat);
        groupEndDate = JVSDUtilities::dateFromString(texts->close, dayFormat);
    }
    groupNotice = reader.string(QStringLiteral("groupNotice"));
    groupAmount = reader.stringToInt(QStringLiteral("groupMinAmount"));
}

std::shared_ptr<JurvanProduct> GroupProduct::copy() const
{
    return finishCopy(std::make_shared<GroupProduct>(*this));
}

LabelValuePair GroupProduct::renderGroupAmountPair() const
{
    return keyValuePairWithKey(QStringLiteral("起团量："), QStringLiteral("%1人").arg(groupAmount));
}

LabelValuePair GroupProduct::renderGroupNoticePair() const
{
    return keyValuePairWithKey(QString(), groupNotice);
}
