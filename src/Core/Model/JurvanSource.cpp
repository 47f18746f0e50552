/*
 * Builds an article's source from either of two JSON representations and archives it. Both public
 * overloads forward to one template, so the key mapping exists once for the two readers.
 */
#include "Core/Model/JurvanSource.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/DomRecordReader.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanSource)

std::shared_ptr<JurvanSource> JurvanSource::fromDictionary(const QJsonValue &value)
{
    return readFrom<RecordReader>(value);
}

std::shared_ptr<JurvanSource> JurvanSource::fromDictionary(const DomValue &value)
{
    return readFrom<DomRecordReader>(value);
}

// Reader supplies the Value type, the guard and the string lookup; anything offering these three
// can be used. The definition can stay in this file because both instantiations are made here.
template <class Reader>
std::shared_ptr<JurvanSource> JurvanSource::readFrom(const typename Reader::Value &value)
{
    const auto dictionary = Reader::dictionaryGuard(value);
    if (!dictionary)
        return nullptr;
    const Reader reader(*dictionary);
    auto source = std::make_shared<JurvanSource>();
    source->sourceId = reader.string(QStringLiteral("id"));
    source->name = reader.string(QStringLiteral("name"));
    source->imageId = reader.string(QStringLiteral("imageId"));
    // The address of the source travels under "desc".
    source->sourceUrl = reader.string(QStringLiteral("desc"));
    return source;
}

const ArchiveKeys<JurvanSource> &JurvanSource::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanSource>;
    // The archive uses the member names, not the wire's "id" and "desc", so the two sets of keys
    // are not interchangeable.
    static const Keys keys{
        Keys::string(QStringLiteral("sourceId"), &JurvanSource::sourceId),
        Keys::string(QStringLiteral("name"), &JurvanSource::name),
        Keys::string(QStringLiteral("imageId"), &JurvanSource::imageId),
        Keys::string(QStringLiteral("sourceUrl"), &JurvanSource::sourceUrl),
    };
    return keys;
}

void JurvanSource::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanSource::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
