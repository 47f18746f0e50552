/*
 * Assembles an issue from three parts of a server dictionary, the head article, the items and the
 * related issues, and archives the result. Each part may be missing without the others being lost,
 * so a non-null issue can still have a null issueInfo and unset lists.
 */
#include "Core/Model/JurvanIssue.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanIssueItem.h"
#include "Core/Model/JurvanRelatedIssue.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanIssue)

namespace {

template <class T>
std::optional<QList<std::shared_ptr<T>>> nonEmptyIssueList(const RecordReader &reader, const QString &key)
{
    // Missing and empty arrays both become nullopt, so "items": [] and no "items" at all look the
    // same to callers.
    const auto array = reader.array(key);
    if (!array || array->isEmpty())
        return std::nullopt;
    return RecordLists::listWithArray<T>(*array);
}

} // namespace

std::shared_ptr<JurvanIssue> JurvanIssue::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto issue = std::make_shared<JurvanIssue>();
    // One head dictionary fills two members: abs is read from it separately and held on the issue
    // beside issueInfo.
    if (const auto head = reader.dictionary(QStringLiteral("issue"))) {
        issue->issueInfo = JurvanArticle::fromDictionary(*head);
        issue->abs = RecordReader(*head).string(QStringLiteral("abs"));
    }
    issue->issueItems = nonEmptyIssueList<JurvanIssueItem>(reader, QStringLiteral("items"));
    issue->relatedIssues = nonEmptyIssueList<JurvanRelatedIssue>(reader, QStringLiteral("related"));
    return issue;
}

const ArchiveKeys<JurvanIssue> &JurvanIssue::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanIssue>;
    // In the archive abs is a key of its own and the head is named "issueInfo", whereas on the
    // wire abs sits inside "issue", so the two layouts are not interchangeable.
    static const Keys keys{
        Keys::object(QStringLiteral("issueInfo"), &JurvanIssue::issueInfo),
        Keys::string(QStringLiteral("abs"), &JurvanIssue::abs),
        Keys::list(QStringLiteral("items"), &JurvanIssue::issueItems),
        Keys::list(QStringLiteral("related"), &JurvanIssue::relatedIssues),
    };
    return keys;
}

void JurvanIssue::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanIssue::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
