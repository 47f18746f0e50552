/*
 * Creates topics from either JSON representation, compares them by content and archives them. The
 * two fromDictionary overloads pick a reader type and share one template, so a key changed there
 * changes for both inputs.
 */
#include "Core/Model/JurvanTopic.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/DomRecordReader.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanTopic)

std::shared_ptr<JurvanTopic> JurvanTopic::fromDictionary(const QJsonValue &value)
{
    return readFrom<RecordReader>(value);
}

std::shared_ptr<JurvanTopic> JurvanTopic::fromDictionary(const DomValue &value)
{
    return readFrom<DomRecordReader>(value);
}

template <class Reader>
std::shared_ptr<JurvanTopic> JurvanTopic::readFrom(const typename Reader::Value &value)
{
    // A value refused by the guard yields a null topic, which callers have to expect.
    const auto dictionary = Reader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const Reader reader(*dictionary);
    auto topic = std::make_shared<JurvanTopic>();
    topic->topicId = reader.string(QStringLiteral("id"));
    topic->name = reader.string(QStringLiteral("name"));
    topic->imageId = reader.string(QStringLiteral("imageId"));
    topic->topicDescription = reader.string(QStringLiteral("desc"));
    // The follow state is sent under "star" but archived under "hasFollowed".
    topic->hasFollowed = reader.numberToBool(QStringLiteral("star"));
    return topic;
}

bool JurvanTopic::operator==(const JurvanTopic &other) const
{
    // The identity test makes a topic equal to itself whatever isString answers for null texts.
    // Otherwise all five members have to agree, so two copies of one topic differ as soon as one
    // is followed and the other is not.
    return this == &other
        || (JVSDUtilities::isString(topicId, other.topicId) && JVSDUtilities::isString(name, other.name)
            && JVSDUtilities::isString(imageId, other.imageId)
            && JVSDUtilities::isString(topicDescription, other.topicDescription)
            && hasFollowed == other.hasFollowed);
}

const ArchiveKeys<JurvanTopic> &JurvanTopic::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanTopic>;
    // The table serves encoding and decoding alike; a member added to the class needs an entry
    // here to be stored, and one in operator== to count in comparisons.
    static const Keys keys{
        Keys::string(QStringLiteral("topicId"), &JurvanTopic::topicId),
        Keys::string(QStringLiteral("name"), &JurvanTopic::name),
        Keys::string(QStringLiteral("imageId"), &JurvanTopic::imageId),
        Keys::string(QStringLiteral("topicDescription"), &JurvanTopic::topicDescription),
        Keys::boolean(QStringLiteral("hasFollowed"), &JurvanTopic::hasFollowed),
    };
    return keys;
}

void JurvanTopic::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanTopic::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
