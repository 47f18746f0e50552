#include "Platform/Foundation/Error.h"

namespace pf {

Error::Error(QString domain, int code, QVariantMap userInfo)
    : m_domain(std::move(domain)), m_code(code), m_userInfo(std::move(userInfo))
{
}

Error Error::withDescription(const QString &domain, int code, const QString &description,
                             const QString &failureReason)
{
    QVariantMap info{{LocalizedDescriptionKey, description}};
    if (!failureReason.isNull())
        info.insert(LocalizedFailureReasonKey, failureReason);
    return Error(domain, code, info);
}

QString Error::localizedDescription() const
{
    const QString text = m_userInfo.value(LocalizedDescriptionKey).toString();
    if (!text.isEmpty())
        return text;
    // The platform's fallback when no description was given.
    return QStringLiteral("未能完成操作。（“%1”错误 %2。）").arg(m_domain).arg(m_code);
}

QString Error::localizedFailureReason() const
{
    return m_userInfo.value(LocalizedFailureReasonKey).toString();
}

} // namespace pf
