#include "Core/Model/ProductRecommendInfo.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/EpochDate.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(ProductRecommendInfo)

namespace {
const QString avatarKey = QStringLiteral("avatar");
const QString nameKey = QStringLiteral("name");
const QString regionNameKey = QStringLiteral("regionName");
const QString timeKey = QStringLiteral("time");
const QString userIdKey = QStringLiteral("userId");
const QString wordsKey = QStringLiteral("words");
} // namespace

std::shared_ptr<ProductRecommendInfo> ProductRecommendInfo::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto info = std::make_shared<ProductRecommendInfo>();
    info->avatar = reader.string(avatarKey);
    info->name = reader.string(nameKey);
    info->regionName = reader.string(regionNameKey);
    const QString time = reader.string(timeKey);
    if (!time.isNull())
        info->time = EpochDate::fromSeconds(RecordReader::integerValue(time));
    info->userId = reader.string(userIdKey);
    info->words = reader.string(wordsKey);
    return info;
}

const ArchiveKeys<ProductRecommendInfo> &ProductRecommendInfo::archiveKeys()
{
    using Keys = ArchiveKeys<ProductRecommendInfo>;
    static const Keys keys{
        Keys::string(avatarKey, &ProductRecommendInfo::avatar),
        Keys::string(nameKey, &ProductRecommendInfo::name),
        Keys::string(regionNameKey, &ProductRecommendInfo::regionName),
        Keys::date(timeKey, &ProductRecommendInfo::time),
        Keys::string(userIdKey, &ProductRecommendInfo::userId),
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
