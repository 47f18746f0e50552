#include "Core/Model/JurvanServiceProvider.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanServiceProvider)

namespace {
const QString idKey = QStringLiteral("id");
const QString nameKey = QStringLiteral("name");
const QString addressKey = QStringLiteral("address");
const QString telKey = QStringLiteral("tel");
const QString imageKey = QStringLiteral("image");
const QString latKey = QStringLiteral("lat");
const QString lngKey = QStringLiteral("lng");
const QString memoKey = QStringLiteral("memo");
const QString timesKey = QStringLiteral("times");
const QString commentsKey = QStringLiteral("comments");
} // namespace

std::shared_ptr<JurvanServiceProvider> JurvanServiceProvider::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::dictionaryGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto provider = std::make_shared<JurvanServiceProvider>();
    provider->spAddress = reader.string(addressKey);
    provider->spId = reader.string(idKey);
    provider->image = JurvanImage::fromDictionary(reader.raw(imageKey));
    provider->lat = reader.string(latKey);
    provider->lng = reader.string(lngKey);
    provider->spMemo = reader.string(memoKey);
    provider->spName = reader.string(nameKey);
    provider->spTel = reader.string(telKey);
    provider->spTimes = reader.string(timesKey);
    const auto stat = reader.dictionary(QStringLiteral("stat"));
    if (stat && !stat->isEmpty())
        provider->comments = RecordReader(*stat).numberToInt(commentsKey);
    return provider;
}

std::shared_ptr<JurvanServiceProvider> JurvanServiceProvider::copy() const
{
    auto provider = std::make_shared<JurvanServiceProvider>(*this);
    provider->image = image ? std::make_shared<JurvanImage>(*image) : nullptr;
    return provider;
}

bool JurvanServiceProvider::operator==(const JurvanServiceProvider &other) const
{
    return this == &other || (!spId.isNull() && spId == other.spId);
}

void JurvanServiceProvider::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(idKey, spId);
    coder.encodeString(nameKey, spName);
    coder.encodeString(addressKey, spAddress);
    coder.encodeString(telKey, spTel);
    coder.encodeObject(imageKey, image);
    coder.encodeString(latKey, lat);
    coder.encodeString(lngKey, lng);
    coder.encodeString(memoKey, spMemo);
    coder.encodeString(timesKey, spTimes);
    coder.encodeInt32(commentsKey, comments);
}

void JurvanServiceProvider::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    spId = coder.decodeString(idKey);
    spName = coder.decodeString(nameKey);
    spAddress = coder.decodeString(addressKey);
    spTel = coder.decodeString(telKey);
    image = coder.decodeObject<JurvanImage>(imageKey);
    lat = coder.decodeString(latKey);
    lng = coder.decodeString(lngKey);
    spMemo = coder.decodeString(memoKey);
    spTimes = coder.decodeString(timesKey);
    comments = coder.decodeInt32(commentsKey);
}
