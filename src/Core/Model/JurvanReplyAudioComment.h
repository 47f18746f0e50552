#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanAudioComment;

// An answer to one of the user's comments or posts ("user/commentsToMe").
class JurvanReplyAudioComment : public pf::Coding
{
public:
    std::optional<double> articleId;
    QString avatar;
    std::optional<double> commentId;
    std::optional<double> commentType;
    std::optional<double> commentUserId;
    std::optional<double> createTime; // milliseconds since 1970
    QString displayName;
    std::optional<double> itemId;
    std::optional<double> seconds;    // tenths of a second
    std::optional<double> status;
    QString text;
    QString title;
    std::optional<double> type;
    std::optional<double> userId;

    static std::shared_ptr<JurvanReplyAudioComment> fromDictionary(const QJsonValue &value);

    bool operator==(const JurvanReplyAudioComment &other) const;
    // The comment the message centre shows for this reply.
    std::shared_ptr<JurvanAudioComment> convertToComment() const;

    QString codingClassName() const override { return QStringLiteral("JurvanReplyAudioComment"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanReplyAudioComment> &archiveKeys();
};
