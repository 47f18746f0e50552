#pragma once

#include <QString>

// Notifications of the post editors that the drafts box observes.
inline const QString JurvanDeliverViewControllerWillPostDraftNotification =
    QStringLiteral("JurvanDeliverViewControllerWillPostDraftNotification");
inline const QString JurvanDeliverViewControllerDidSaveDratfNotification =
    QStringLiteral("JurvanDeliverViewControllerDidSaveDratfNotification");
