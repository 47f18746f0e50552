#pragma once

#include <QString>

// The notifications of the start-up call, posted by the application delegate once the call is
// handled: first the feed, then success or failure.
inline const QString Notification_StartupFeedCompleted = QStringLiteral("Notification_StartupFeedCompleted");
inline const QString JurvanAppDelegateDidFinishStartupNotification =
    QStringLiteral("JurvanAppDelegateDidFinishStartupNotification");
inline const QString JurvanAppDelegateDidFailedStartupNotification =
    QStringLiteral("JurvanAppDelegateDidFailedStartupNotification");
// Posted once the start-up reply's columns are stored, before the feed.
inline const QString Notification_StartupColumnsCompleted = QStringLiteral("Notification_StartupColumnsCompleted");
