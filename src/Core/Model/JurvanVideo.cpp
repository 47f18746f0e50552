#include "Core/Model/JurvanVideo.h"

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

void JurvanVideo::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(descKey, desc);
    coder.encodeString(imageKey, imageId);
    coder.encodeString(mp4Key, mp4);
    coder.encodeString(titleKey, title);
    coder.encodeString(urlKey, url);
}

void JurvanVideo::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    desc = coder.decodeString(descKey);
    imageId = coder.decodeString(imageKey);
    mp4 = coder.decodeString(mp4Key);
    title = coder.decodeString(titleKey);
    url = coder.decodeString(urlKey);
}
