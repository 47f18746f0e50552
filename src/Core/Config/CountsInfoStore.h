#pragma once

#include <QJsonObject>
#include <QString>

// The stored copies of the new-content counts, one per side, user and app, in the user defaults
// under "<side prefix><user id>_<app id>" ("(null)" for no user or no app id). The user
// defaults keep no JSON null, so such entries are left out of a stored copy.
class CountsInfoStore
{
public:
    static inline const QString BaseKeyPrefix = QStringLiteral("USER_COUNTS_INFO_BASE_KEY");
    static inline const QString LatestKeyPrefix = QStringLiteral("USER_COUNTS_INFO_LATEST_KEY");

    CountsInfoStore() = delete;

    // The current user's and app's copy; empty when none is stored.
    static QJsonObject read(const QString &prefix);
    static void write(const QJsonObject &counts, const QString &prefix);
    // The key of the current user's and app's copy on that side.
    static QString key(const QString &prefix);
};
