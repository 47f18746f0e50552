/*
 * Reads the tags of a column's tag bar, singly or as a list, and archives them under the same two
 * keys the server uses. JurvanClip takes its tags from here and puts the home tag in front of them
 * when it builds the visible list.
 */
#include "Core/Model/JurvanClipTag.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/RecordDescription.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanClipTag)

std::shared_ptr<JurvanClipTag> JurvanClipTag::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto tag = std::make_shared<JurvanClipTag>();
    tag->tagId = reader.string(QStringLiteral("id"));
    tag->name = reader.string(QStringLiteral("name"));
    return tag;
}

// Hands the raw JSON value on unchecked and passes the optional through, so a column can tell an
// absent tag list from a present one.
std::optional<QList<std::shared_ptr<JurvanClipTag>>> JurvanClipTag::tagsWithArray(const QJsonValue &value)
{
    return RecordLists::listWithArray<JurvanClipTag>(value);
}

// Creates a new object on each call, so changing one home tag does not affect another. The null id
// sets it apart from a tag that has a server id.
std::shared_ptr<JurvanClipTag> JurvanClipTag::homeTag()
{
    auto tag = std::make_shared<JurvanClipTag>();
    tag->name = QStringLiteral("全部内容");
    return tag;
}

bool JurvanClipTag::operator==(const JurvanClipTag &other) const
{
    return this == &other
        || (JVSDUtilities::isString(tagId, other.tagId) && JVSDUtilities::isString(name, other.name));
}

QString JurvanClipTag::description() const
{
    return QStringLiteral("<%1: %2; id: %3; name: %4>")
        .arg(codingClassName(), RecordDescription::address(this), RecordDescription::text(tagId),
             RecordDescription::text(name));
}

// Key names are the stored format; a renamed key would no longer find its value in an existing
// archive.
const ArchiveKeys<JurvanClipTag> &JurvanClipTag::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanClipTag>;
    static const Keys keys{
        Keys::string(QStringLiteral("id"), &JurvanClipTag::tagId),
        Keys::string(QStringLiteral("name"), &JurvanClipTag::name),
    };
    return keys;
}

void JurvanClipTag::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanClipTag::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
