#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanAudioComment;
class JurvanPost;
class JurvanUser;

// What happened to the user's posts and comments: a comment, an answer or a like.
class JurvanActivity : public pf::Coding
{
public:
    std::shared_ptr<JurvanUser> actionUser;
    std::shared_ptr<JurvanAudioComment> comment;
    QString activityId;                // "id" on the wire
    std::shared_ptr<JurvanPost> post;
    std::optional<double> readCount;   // "read"
    std::shared_ptr<JurvanAudioComment> target;
    std::optional<double> time;        // milliseconds since 1970
    std::optional<double> type;        // 4 a like, 14 an answer, else a comment

    static std::shared_ptr<JurvanActivity> fromDictionary(const QJsonValue &value);

    // Id, read mark, time and type; the nested records take no part.
    bool operator==(const JurvanActivity &other) const;
    QString description() const;

    QString codingClassName() const override { return QStringLiteral("JurvanActivity"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanActivity> &archiveKeys();
};
