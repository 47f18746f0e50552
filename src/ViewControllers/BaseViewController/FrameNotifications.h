#pragma once

#include <QString>

// Notifications of screens of other areas that the frame's containers observe.
inline const QString JurvanFormViewControllerDidCreateFormNotification =
    QStringLiteral("JurvanFormViewControllerDidCreateFormNotification");
inline const QString JurvanFormViewControllerDidDeleteFormNotification =
    QStringLiteral("JurvanFormViewControllerDidDeleteFormNotification");
inline const QString JurvanFormViewControllerDidUpdateFormNotification =
    QStringLiteral("JurvanFormViewControllerDidUpdateFormNotification");
// Posted by the map position picker after it closed: the object is the chosen pf::Location
// (latitude and longitude only).
inline const QString JVMapSelectionViewControllerDidSelectCenterLocationNotification =
    QStringLiteral("JVMapSelectionViewControllerDidSelectCenterLocationNotification");
