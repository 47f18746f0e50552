#pragma once

#include "ViewControllers/ScreenHandOffs/PortalNotifications.h"

#include <QString>

// The order confirmation's notifications; the one its openers hear, of the placed order, is in
// PortalNotifications.h.
// Posted with the screen before a row is selected and when the table starts to be dragged; every
// text cell of the confirmation ends editing on it.
inline const QString FormConfirmViewControllerRequestResignFirstResponderNotification =
    QStringLiteral("FormConfirmViewControllerRequestResignFirstResponderNotification");
// The online payment screen's announcement, relayed by the confirmation.
inline const QString OrderOnlinePaymentViewControllerDidPlaceOrderNotification =
    QStringLiteral("OrderOnlinePaymentViewControllerDidPlaceOrderNotification");
