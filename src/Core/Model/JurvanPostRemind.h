/*
 * Holds the counts of new likes, comments and replies, filled from a reply or from an archive.
 */
#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// The user's new activity on the forum, shown in its reminder bar.
class JurvanPostRemind : public pf::Coding
{
public:
    std::optional<double> remindLikes;    // "star"
    std::optional<double> remindComments; // "comment"
    std::optional<double> remindReplies;  // "reply"

    // Can return nullptr, so test the result before use.
    static std::shared_ptr<JurvanPostRemind> fromDictionary(const QJsonValue &value);

    bool operator==(const JurvanPostRemind &other) const;

    QString codingClassName() const override { return QStringLiteral("JurvanPostRemind"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    // The table behind both coder methods; a new field needs an entry there and a comparison in
    // operator==.
    static const ArchiveKeys<JurvanPostRemind> &archiveKeys();
};
