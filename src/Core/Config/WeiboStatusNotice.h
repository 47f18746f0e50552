#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanClip;

// "Notification_WeiboStatusChanged": who the user is, or which social accounts are bound, has
// changed. Root screens, the app state and the badge counter observe it. GUI thread.
class WeiboStatusNotice
{
public:
    static inline const QString Name = QStringLiteral("Notification_WeiboStatusChanged");
    static inline const QString ClipsKey = QStringLiteral("clips");

    WeiboStatusNotice() = delete;

    // The object is {"data": {"clips": the column list rebuilt from the reply}}, or {"data": {}}
    // when the reply brought no columns.
    static void post(const std::optional<QList<std::shared_ptr<JurvanClip>>> &clips);
    static void postWithoutObject();
};
