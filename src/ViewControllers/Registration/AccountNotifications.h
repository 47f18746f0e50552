#pragma once

#include <QString>

// Notifications of the sign-in and registration screens, named once for every folder that posts
// or observes them.
inline const QString AccountLoginViewControllerDidLoginNotification =
    QStringLiteral("AccountLoginViewControllerDidLoginNotification");
