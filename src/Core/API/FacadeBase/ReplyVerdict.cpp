#include "Core/API/FacadeBase/ReplyVerdict.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/Json/ReplyMessage.h"

#include <QJsonObject>

namespace {

const QString kCodeKey = QStringLiteral("code");
const QString kMessageKey = QStringLiteral("message");

// Whether the reply's code accepts: nothing when the reply names no code under the rule.
std::optional<bool> codeAccepts(const QJsonValue &reply, ReplyVerdict::CodeRule rule)
{
    const QJsonValue code = reply.toObject().value(kCodeKey);
    if (code.isUndefined() || (rule == ReplyVerdict::CodeRule::Text && code.isNull()))
        return std::nullopt;
    if (rule == ReplyVerdict::CodeRule::Text)
        return JurvanAPIUtil::stringOrNilOfData(code) == QLatin1String("0");
    return JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply);
}

} // namespace

ReplyVerdict::ReplyVerdict(const QJsonValue &reply, const std::optional<pf::Error> &error, CodeRule rule)
    : m_reply(reply), m_error(error)
{
    const std::optional<bool> accepts = error ? std::nullopt : codeAccepts(reply, rule);
    m_accepted = accepts == true;
    m_refused = accepts == false;
}

ReplyVerdict::Completion ReplyVerdict::judging(Block block, CodeRule rule)
{
    return [block = std::move(block), rule](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (block)
            block(ReplyVerdict(reply, error, rule));
    };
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

QString ReplyVerdict::messageOr(const QString &fallback) const
{
    return ReplyMessage::textOr(m_reply, fallback);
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
