#include "Core/Model/JurvanTopic.h"

#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanTopic)

std::shared_ptr<JurvanTopic> JurvanTopic::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto topic = std::make_shared<JurvanTopic>();
    topic->topicId = reader.string(QStringLiteral("id"));
    topic->name = reader.string(QStringLiteral("name"));
    topic->imageId = reader.string(QStringLiteral("imageId"));
    topic->topicDescription = reader.string(QStringLiteral("desc"));
    topic->hasFollowed = reader.numberToBool(QStringLiteral("star"));
    return topic;
}

bool JurvanTopic::operator==(const JurvanTopic &other) const
{
    return this == &other
        || (JVSDUtilities::isString(topicId, other.topicId) && JVSDUtilities::isString(name, other.name)
            && JVSDUtilities::isString(imageId, other.imageId)
            && JVSDUtilities::isString(topicDescription, other.topicDescription)
            && hasFollowed == other.hasFollowed);
}

void JurvanTopic::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("topicId"), topicId);
    coder.encodeString(QStringLiteral("name"), name);
    coder.encodeString(QStringLiteral("imageId"), imageId);
    coder.encodeString(QStringLiteral("topicDescription"), topicDescription);
    coder.encodeBool(QStringLiteral("hasFollowed"), hasFollowed);
}

void JurvanTopic::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    topicId = coder.decodeString(QStringLiteral("topicId"));
    name = coder.decodeString(QStringLiteral("name"));
    imageId = coder.decodeString(QStringLiteral("imageId"));
    topicDescription = coder.decodeString(QStringLiteral("topicDescription"));
    hasFollowed = coder.decodeBool(QStringLiteral("hasFollowed"));
}
