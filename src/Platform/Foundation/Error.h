#pragma once

#include <QString>
#include <QVariantMap>

namespace pf {

// An error as the platform reports it: a domain, a code and a user-info dictionary whose
// well-known keys carry the texts shown to the user.
class Error
{
public:
    static inline const QString LocalizedDescriptionKey = QStringLiteral("NSLocalizedDescription");
    static inline const QString LocalizedFailureReasonKey = QStringLiteral("NSLocalizedFailureReason");

    Error() = default;
    Error(QString domain, int code, QVariantMap userInfo = {});

    static Error withDescription(const QString &domain, int code, const QString &description,
                                 const QString &failureReason = {});

    const QString &domain() const { return m_domain; }
    int code() const { return m_code; }
    const QVariantMap &userInfo() const { return m_userInfo; }
    QString localizedDescription() const;
    QString localizedFailureReason() const;

    bool operator==(const Error &other) const = default;

private:
    QString m_domain;
    int m_code = 0;
    QVariantMap m_userInfo;
};

} // namespace pf
