#include "Core/API/FacadeBase/ReplyVerdict.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonObject>

namespace {

const QString kCodeKey = QStringLiteral("code");
const QString kMessageKey = QStringLiteral("message");

} // namespace

ReplyVerdict::ReplyVerdict(const QJsonValue &reply, const std::optional<pf::Error> &error)
    : m_reply(reply), m_error(error), m_accepted(!error && JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply))
{
}

ReplyVerdict::Completion ReplyVerdict::judging(Block block)
{
    return [block = std::move(block)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (block)
            block(ReplyVerdict(reply, error));
    };
}

bool ReplyVerdict::refused() const
{
    return !m_error && m_reply.toObject().contains(kCodeKey) && !m_accepted;
}

bool ReplyVerdict::carriesRecord() const
{
    return !m_error && m_reply.isObject() && !refused();
}

QString ReplyVerdict::codeText() const
{
    return JurvanAPIUtil::stringOrNilOfData(m_reply.toObject().value(kCodeKey));
}

QString ReplyVerdict::messageText() const
{
    return JurvanAPIUtil::stringOrNilOfData(m_reply.toObject().value(kMessageKey));
}

QString ReplyVerdict::failureText(const QString &fallback) const
{
    const QJsonValue message = m_reply[kMessageKey];
    return message.isString() && !message.toString().isEmpty() ? message.toString() : fallback;
}

QJsonValue ReplyVerdict::envelope() const
{
    if (!m_reply.isObject())
        return m_reply;
    QJsonObject envelope;
    for (const QString &key : {kCodeKey, kMessageKey})
        if (m_reply.toObject().contains(key))
            envelope.insert(key, m_reply[key]);
    return envelope;
}
