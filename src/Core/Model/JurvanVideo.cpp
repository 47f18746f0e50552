/*
 * Builds a video record from either of two input forms and archives it. Both fromDictionary
 * overloads run the same readFrom template, differing only in the reader class, so the two forms
 * cannot drift apart in which fields they fill. The archive table reuses the keys of the incoming
 * record.
 */
#include "Core/Model/JurvanVideo.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/DomRecordReader.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanVideo)

namespace {
const QString mp4Key = QStringLiteral("mp4");
}

std::shared_ptr<JurvanVideo> JurvanVideo::fromDictionary(const QJsonValue &value)
{
    return readFrom<RecordReader>(value);
}

std::shared_ptr<JurvanVideo> JurvanVideo::fromDictionary(const DomValue &value)
{
    return readFrom<DomRecordReader>(value);
}

// Reader must offer a Value type, a static standardGuard whose result can be tested and
// dereferenced, and a string lookup by key. A new field belongs here once, and also in operator==
// and archiveKeys, which list the fields separately.
template <class Reader>
std::shared_ptr<JurvanVideo> JurvanVideo::readFrom(const typename Reader::Value &value)
{
    const auto dictionary = Reader::standardGuard(value);
    // A refused value gives a null pointer, not a video with empty fields.
    if (!dictionary)
        return nullptr;
    const Reader reader(*dictionary);
    auto video = std::make_shared<JurvanVideo>();
    video->desc = reader.string(RecordKeys::desc);
    video->imageId = reader.string(RecordKeys::image);
    video->mp4 = reader.string(mp4Key);
    video->title = reader.string(RecordKeys::title);
    video->url = reader.string(RecordKeys::url);
    return video;
}

bool JurvanVideo::operator==(const JurvanVideo &other) const
{
    using U = JVSDUtilities;
    // The identity test spares the five text comparisons when both sides are the same object.
    return this == &other
        || (U::isString(desc, other.desc) && U::isString(imageId, other.imageId) && U::isString(mp4, other.mp4)
            && U::isString(title, other.title) && U::isString(url, other.url));
}

const ArchiveKeys<JurvanVideo> &JurvanVideo::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanVideo>;
    static const Keys keys{
        Keys::string(RecordKeys::desc, &JurvanVideo::desc),
        Keys::string(RecordKeys::image, &JurvanVideo::imageId),
        Keys::string(mp4Key, &JurvanVideo::mp4),
        Keys::string(RecordKeys::title, &JurvanVideo::title),
        Keys::string(RecordKeys::url, &JurvanVideo::url),
    };
    return keys;
}

void JurvanVideo::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanVideo::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
