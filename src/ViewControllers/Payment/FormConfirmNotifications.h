#pragma once

#include <QString>

// The order confirmation's notifications.
// Posted with the placed order (a std::shared_ptr<JurvanOrder>); the screen's openers observe it.
inline const QString FormConfirmViewControllerDidPlaceOrderNotification =
    QStringLiteral("FormConfirmViewControllerDidPlaceOrderNotification");
// Posted with the screen before a row is selected and when the table starts to be dragged; every
// text cell of the confirmation ends editing on it.
inline const QString FormConfirmViewControllerRequestResignFirstResponderNotification =
    QStringLiteral("FormConfirmViewControllerRequestResignFirstResponderNotification");
// The online payment screen's announcement, relayed by the confirmation.
inline const QString OrderOnlinePaymentViewControllerDidPlaceOrderNotification =
    QStringLiteral("OrderOnlinePaymentViewControllerDidPlaceOrderNotification");
