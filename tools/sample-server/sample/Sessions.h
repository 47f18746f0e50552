#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

namespace sample {

// Signed-in users by token: sign-in opens a session, the "token" header names it, sign-out
// ends it.
class Sessions {
public:
    QString open(qint64 userId);
    std::optional<qint64> userOf(const QString &token) const;
    bool close(const QString &token);

    // A hard-to-guess token of 32 hex digits.
    static QString newToken();

private:
    mutable QMutex mutex_;
    QHash<QString, qint64> users_;
};

} // namespace sample
