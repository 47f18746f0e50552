#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

class JurvanPublic;

// What the reply to a conversation send says: confirmed with the server's record of the message,
// refused with a text to show, or unknown (an error, a malformed reply or one without the
// record), when the server may hold the message all the same.
class ConversationSendReply
{
public:
    enum class Outcome { Confirmed, Refused, Unknown };

    static inline const QString NetworkFailureText = QStringLiteral("网络错误，发送信息失败，请稍后重试");
    static inline const QString RefusedText = QStringLiteral("发送信息失败，请稍后重试");

    ConversationSendReply(const QJsonValue &reply, const std::optional<pf::Error> &error);

    Outcome outcome() const { return m_outcome; }
    // The toast of a refused or unknown send.
    QString failureText() const;
    // The confirmed record's server id; null otherwise.
    QString serverId() const { return m_serverId; }
    // The confirmed record, archived in the conversation's folder as it is read; null otherwise.
    std::shared_ptr<JurvanPublic> archivedRecord(const QString &taskId) const;

private:
    Outcome m_outcome = Outcome::Unknown;
    QJsonObject m_answer;
    qint64 m_code = 0;
    QString m_serverId;
};
