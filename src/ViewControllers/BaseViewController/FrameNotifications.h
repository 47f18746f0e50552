#pragma once

#include <QString>

// Notifications of screens of other areas that the frame's containers observe.
inline const QString JurvanFormViewControllerDidCreateFormNotification =
    QStringLiteral("JurvanFormViewControllerDidCreateFormNotification");
inline const QString JurvanFormViewControllerDidDeleteFormNotification =
    QStringLiteral("JurvanFormViewControllerDidDeleteFormNotification");
inline const QString JurvanFormViewControllerDidUpdateFormNotification =
    QStringLiteral("JurvanFormViewControllerDidUpdateFormNotification");
// A product editor saved a product: object the product it was opened with (none for a new one),
// "product" in the user info the saved one.
inline const QString ProductEditControllerDidConfirmProductNotification =
    QStringLiteral("ProductEditControllerDidConfirmProductNotification");
