#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>
#include <QList>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanArticle;
class JurvanIssueItem;
class JurvanRelatedIssue;

// A curated collection: a head with an abstract, the collected articles and related issues.
class JurvanIssue : public pf::Coding
{
public:
    std::shared_ptr<JurvanArticle> issueInfo;
    QString abs;
    std::optional<QList<std::shared_ptr<JurvanIssueItem>>> issueItems;      // "items"; nil when empty
    std::optional<QList<std::shared_ptr<JurvanRelatedIssue>>> relatedIssues; // "related"; nil when empty

    static std::shared_ptr<JurvanIssue> fromDictionary(const QJsonValue &value);

    QString codingClassName() const override { return QStringLiteral("JurvanIssue"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanIssue> &archiveKeys();
};
