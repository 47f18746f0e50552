#pragma once

#include <QString>

// Notifications of screens of other areas that the frame's containers observe.
inline const QString JurvanFormViewControllerDidCreateFormNotification =
    QStringLiteral("JurvanFormViewControllerDidCreateFormNotification");
inline const QString JurvanFormViewControllerDidDeleteFormNotification =
    QStringLiteral("JurvanFormViewControllerDidDeleteFormNotification");
inline const QString JurvanFormViewControllerDidUpdateFormNotification =
    QStringLiteral("JurvanFormViewControllerDidUpdateFormNotification");
