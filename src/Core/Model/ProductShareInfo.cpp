#include "Core/Model/ProductShareInfo.h"

#include "Core/Model/RecordReader.h"

std::shared_ptr<ProductShareInfo> ProductShareInfo::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto info = std::make_shared<ProductShareInfo>();
    info->shareCode = reader.string(QStringLiteral("shareCode"));
    info->shareDesc = reader.string(QStringLiteral("shareDesc"));
    info->shareName = reader.string(QStringLiteral("shareName"));
    info->shareText = reader.string(QStringLiteral("shareText"));
    info->shareURL = reader.string(QStringLiteral("shareUrl"));
    return info;
}
