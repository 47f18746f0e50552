#include "Core/Model/JurvanVideo.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanVideo)

namespace {
const QString descKey = QStringLiteral("desc");
const QString imageKey = QStringLiteral("image");
const QString mp4Key = QStringLiteral("mp4");
const QString titleKey = QStringLiteral("title");
const QString urlKey = QStringLiteral("url");
}

std::shared_ptr<JurvanVideo> JurvanVideo::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto video = std::make_shared<JurvanVideo>();
    video->desc = reader.string(descKey);
    video->imageId = reader.string(imageKey);
    video->mp4 = reader.string(mp4Key);
    video->title = reader.string(titleKey);
    video->url = reader.string(urlKey);
    return video;
}

bool JurvanVideo::operator==(const JurvanVideo &other) const
{
    using U = JVSDUtilities;
    return this == &other
        || (U::isString(desc, other.desc) && U::isString(imageId, other.imageId) && U::isString(mp4, other.mp4)
            && U::isString(title, other.title) && U::isString(url, other.url));
}

const ArchiveKeys<JurvanVideo> &JurvanVideo::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanVideo>;
    static const Keys keys{
        Keys::string(descKey, &JurvanVideo::desc),
        Keys::string(imageKey, &JurvanVideo::imageId),
        Keys::string(mp4Key, &JurvanVideo::mp4),
        Keys::string(titleKey, &JurvanVideo::title),
        Keys::string(urlKey, &JurvanVideo::url),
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
