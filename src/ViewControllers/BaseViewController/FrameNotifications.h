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
// Posted by a product editor after the server saved the product: the object is the product the
// editor was opened with (invalid for a new one), userInfo "product" the saved JurvanProduct.
inline const QString ProductEditControllerDidConfirmProductNotification =
    QStringLiteral("ProductEditControllerDidConfirmProductNotification");
