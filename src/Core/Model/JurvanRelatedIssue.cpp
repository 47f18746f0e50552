/*
 * Turns a JSON value into a related issue and moves the same three values in and out of a keyed
 * archive. The JSON path names its keys in fromDictionary, while encoding and decoding both go
 * through the single table in archiveKeys, so the two archive directions cannot drift apart. A new
 * field therefore needs an entry in both places.
 */
#include "Core/Model/JurvanRelatedIssue.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanRelatedIssue)

std::shared_ptr<JurvanRelatedIssue> JurvanRelatedIssue::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto issue = std::make_shared<JurvanRelatedIssue>();
    issue->title = reader.string(QStringLiteral("title"));
    issue->issueId = reader.string(QStringLiteral("issueId"));
    issue->imageInfo = reader.record<JurvanImage>(QStringLiteral("image"));
    return issue;
}

const ArchiveKeys<JurvanRelatedIssue> &JurvanRelatedIssue::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanRelatedIssue>;
    // Built on the first call and kept for the life of the program. Renaming a key leaves values
    // archived under the old name unread.
    static const Keys keys{
        Keys::string(QStringLiteral("title"), &JurvanRelatedIssue::title),
        Keys::string(QStringLiteral("issueId"), &JurvanRelatedIssue::issueId),
        Keys::object(QStringLiteral("image"), &JurvanRelatedIssue::imageInfo),
    };
    return keys;
}

void JurvanRelatedIssue::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanRelatedIssue::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
