#pragma once

#include <QString>
#include <QVariantMap>

// "Notification_WeiboStatusChanged": who the user is, or which social accounts are bound, has
// changed. Root screens, the app state and the badge counter observe it. GUI thread.
class WeiboStatusNotice
{
public:
    static inline const QString Name = QStringLiteral("Notification_WeiboStatusChanged");
    static inline const QString ClipsKey = QStringLiteral("clips");

    WeiboStatusNotice() = delete;

    // The object is {"data": data}; data holds the rebuilt column list under "clips", or
    // nothing when the reply brought no columns.
    static void post(const QVariantMap &data);
    static void postWithoutObject();
};
