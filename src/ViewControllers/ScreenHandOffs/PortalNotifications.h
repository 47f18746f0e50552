#pragma once

#include <QString>

// Notifications that one area posts and another hears, named once here.

// Posted by the order confirmation once the order is placed or paid; the object is the order
// (a std::shared_ptr<JurvanOrder>). The product and shop pages that opened it observe it.
inline const QString FormConfirmViewControllerDidPlaceOrderNotification =
    QStringLiteral("FormConfirmViewControllerDidPlaceOrderNotification");
// Posted after an order was placed from a shop page; the object is the order (JurvanOrder).
inline const QString ShopDetailViewControllerDidPlaceOrderNotification =
    QStringLiteral("ShopDetailViewControllerDidPlaceOrderNotification");
// What the review screens tell the order screens that opened them (object none): a review was
// stored, a review was removed. Openers observe the name just before they push the screen and
// stop at the first post.
inline const QString PlacedOrderReviewEditingViewControllerDidReviewNotification =
    QStringLiteral("PlacedOrderReviewEditingViewControllerDidReviewNotification");
inline const QString PlacedOrderReviewDetailViewControllerDidRemoveNotification =
    QStringLiteral("PlacedOrderReviewDetailViewControllerDidRemoveNotification");
// Posted by the coupon code check's result page on "返回"; the tab that opened the check goes back.
inline const QString JurvanCLBCodeDoneViewControllerPerformReturnBackNotification =
    QStringLiteral("JurvanCLBCodeDoneViewControllerPerformReturnBackNotification");
// Posted by another user's home as it goes back to the root; the conversation that opened it
// goes back with it.
inline const QString OtherUserHomeViewControllerWillPopToRootNotification =
    QStringLiteral("kUserDetailViewWillPopToRootNotification");
