#pragma once

#include <QString>

// Notifications of the settings screens that other areas observe.
inline const QString JurvanAppSwitcherViewControllerDidSetAppIdNotification =
    QStringLiteral("JurvanAppSwitcherViewControllerDidSetAppIdNotification");
