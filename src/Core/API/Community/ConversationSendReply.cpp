/*
 * Judges the reply once, in the constructor, and lets the other methods read the verdict. The
 * outcome starts as Unknown and leaves it only on evidence: a non-zero result refuses, a record
 * with an id confirms.
 */
#include "Core/API/Community/ConversationSendReply.h"

#include "Core/API/Community/JurvanSDLibraryPublics.h"
#include "Core/Model/JurvanPublic.h"

#include <QJsonArray>

namespace {

// The server's own "network failure" result.
constexpr qint64 NetworkResult = 99;

} // namespace

ConversationSendReply::ConversationSendReply(const QJsonValue &reply, const std::optional<pf::Error> &error)
    : m_answer(error ? QJsonObject() : reply.toObject())
{
    if (m_answer.isEmpty())
        return;
    const QJsonValue result = m_answer.value(QStringLiteral("result"));
    // A missing or non-numeric result counts as 0 and leaves the decision to the record.
    m_code = result.isDouble() ? qint64(result.toDouble()) : 0;
    if (m_code != 0) {
        m_outcome = Outcome::Refused;
        return;
    }
    // An envelope without the stored message (an error page, a half reply) confirms nothing.
    const auto record = JurvanPublic::fromDictionary(m_answer);
    if (record && !record->publicId.isEmpty()) {
        m_outcome = Outcome::Confirmed;
        m_serverId = record->publicId;
    }
}

QString ConversationSendReply::failureText() const
{
    // Result 99 stays Refused as an outcome but shows the network text instead of the server's
    // message.
    if (m_outcome != Outcome::Refused || m_code == NetworkResult)
        return NetworkFailureText;
    const QString text = m_answer.value(QStringLiteral("message")).toString();
    return text.isEmpty() ? RefusedText : text;
}

std::shared_ptr<JurvanPublic> ConversationSendReply::archivedRecord(const QString &taskId) const
{
    if (m_outcome != Outcome::Confirmed)
        return nullptr;
    // The constructor parsed the record only to judge it; this second reading files it under the
    // conversation. An empty list yields null.
    return JurvanSDLibraryPublics::publicsWithArray(QJsonArray{m_answer}, taskId).value(0);
}
