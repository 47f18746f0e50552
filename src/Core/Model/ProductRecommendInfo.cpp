#include "Core/Model/ProductRecommendInfo.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/EpochDate.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(ProductRecommendInfo)

namespace {
const QString regionNameKey = QStringLiteral("regionName");
const QString wordsKey = QStringLiteral("words");
} // namespace

std::shared_ptr<ProductRecommendInfo> ProductRecommendInfo::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto info = std::make_shared<ProductRecommendInfo>();
    info->avatar = reader.string(RecordKeys::avatar);
    info->name = reader.string(RecordKeys::name);
    info->regionName = reader.string(regionNameKey);
    const QString time = reader.string(RecordKeys::time);
    if (!time.isNull())
        info->time = EpochDate::fromSeconds(RecordReader::integerValue(time));
    info->userId = reader.string(RecordKeys::userId);
    info->words = reader.string(wordsKey);
    return info;
}

const ArchiveKeys<ProductRecommendInfo> &ProductRecommendInfo::archiveKeys()
{
    using Keys = ArchiveKeys<ProductRecommendInfo>;
    static const Keys keys{
        Keys::string(RecordKeys::avatar, &ProductRecommendInfo::avatar),
        Keys::string(RecordKeys::name, &ProductRecommendInfo::name),
        Keys::string(regionNameKey, &ProductRecommendInfo::regionName),
        Keys::date(RecordKeys::time, &ProductRecommendInfo::time),
        Keys::string(RecordKeys::userId, &ProductRecommendInfo::userId),
        Keys::string(wordsKey, &ProductRecommendInfo::words),
    };
    return keys;
}

void ProductRecommendInfo::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void ProductRecommendInfo::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
