/*
 * Declares a record that can be built from JSON or restored from a keyed archive. The picture is a
 * separate object held by shared pointer, so copying the record shares it.
 */
#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanImage;

// A link from an issue to a related issue.
class JurvanRelatedIssue : public pf::Coding
{
public:
    QString title;
    QString issueId;
    // Null in a newly made object.
    std::shared_ptr<JurvanImage> imageInfo; // "image"

    static std::shared_ptr<JurvanRelatedIssue> fromDictionary(const QJsonValue &value);

    QString codingClassName() const override { return QStringLiteral("JurvanRelatedIssue"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanRelatedIssue> &archiveKeys();
};
