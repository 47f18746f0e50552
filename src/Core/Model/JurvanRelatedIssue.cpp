#include "Core/Model/JurvanRelatedIssue.h"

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

void JurvanRelatedIssue::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("title"), title);
    coder.encodeString(QStringLiteral("issueId"), issueId);
    coder.encodeObject(QStringLiteral("image"), imageInfo);
}

void JurvanRelatedIssue::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    title = coder.decodeString(QStringLiteral("title"));
    issueId = coder.decodeString(QStringLiteral("issueId"));
    imageInfo = coder.decodeObject<JurvanImage>(QStringLiteral("image"));
}
