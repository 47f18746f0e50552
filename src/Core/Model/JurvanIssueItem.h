#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanArticle;

// One collected article of an issue, with its abstract within the issue.
class JurvanIssueItem : public pf::Coding
{
public:
    QString abs;
    std::shared_ptr<JurvanArticle> article;

    static std::shared_ptr<JurvanIssueItem> fromDictionary(const QJsonValue &value);

    QString codingClassName() const override { return QStringLiteral("JurvanIssueItem"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanIssueItem> &archiveKeys();
};
