#include "Core/Model/JurvanSource.h"

#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanSource)

std::shared_ptr<JurvanSource> JurvanSource::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::dictionaryGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto source = std::make_shared<JurvanSource>();
    source->sourceId = reader.string(QStringLiteral("id"));
    source->name = reader.string(QStringLiteral("name"));
    source->imageId = reader.string(QStringLiteral("imageId"));
    source->sourceUrl = reader.string(QStringLiteral("desc"));
    return source;
}

void JurvanSource::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("sourceId"), sourceId);
    coder.encodeString(QStringLiteral("name"), name);
    coder.encodeString(QStringLiteral("imageId"), imageId);
    coder.encodeString(QStringLiteral("sourceUrl"), sourceUrl);
}

void JurvanSource::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    sourceId = coder.decodeString(QStringLiteral("sourceId"));
    name = coder.decodeString(QStringLiteral("name"));
    imageId = coder.decodeString(QStringLiteral("imageId"));
    sourceUrl = coder.decodeString(QStringLiteral("sourceUrl"));
}
