#include "Core/Model/JurvanServiceProvider.h"

#include "Core/Model/ArchiveKeys.h"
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

const ArchiveKeys<JurvanServiceProvider> &JurvanServiceProvider::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanServiceProvider>;
    static const Keys keys{
        Keys::string(idKey, &JurvanServiceProvider::spId),
        Keys::string(nameKey, &JurvanServiceProvider::spName),
        Keys::string(addressKey, &JurvanServiceProvider::spAddress),
        Keys::string(telKey, &JurvanServiceProvider::spTel),
        Keys::object(imageKey, &JurvanServiceProvider::image),
        Keys::string(latKey, &JurvanServiceProvider::lat),
        Keys::string(lngKey, &JurvanServiceProvider::lng),
        Keys::string(memoKey, &JurvanServiceProvider::spMemo),
        Keys::string(timesKey, &JurvanServiceProvider::spTimes),
        Keys::int32(commentsKey, &JurvanServiceProvider::comments),
    };
    return keys;
}

void JurvanServiceProvider::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanServiceProvider::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
