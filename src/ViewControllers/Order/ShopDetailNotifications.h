#pragma once

#include <QString>

// What the shop page posts and what it hears from the pages it opens.

// Posted after an order was placed from a shop page; the object is the order (JurvanOrder).
inline const QString ShopDetailViewControllerDidPlaceOrderNotification =
    QStringLiteral("ShopDetailViewControllerDidPlaceOrderNotification");
// Posted by the order confirmation once the order is placed or paid; the object is the order.
inline const QString FormConfirmViewControllerDidPlaceOrderNotification =
    QStringLiteral("FormConfirmViewControllerDidPlaceOrderNotification");
// Posted by the membership page; the object is the new status (2 joined, 1 left).
inline const QString MemberIntroViewControllerDidChangeStatusNotification =
    QStringLiteral("MemberIntroViewControllerDidChangeStatusNotification");
// Posted by coupon pages that ask for their shop, and after a coupon number was removed.
inline const QString JurvanCBCheckForUserViewControllerPerformShopNotification =
    QStringLiteral("JurvanCBCheckForUserViewControllerPerformShopNotification");
inline const QString CouponQRCodeViewControllerPerformShopNotification =
    QStringLiteral("CouponQRCodeViewControllerPerformShopNotification");
inline const QString JurvanCBCheckForUserViewControllerDidDeleteCouponNotification =
    QStringLiteral("JurvanCBCheckForUserViewControllerDidDeleteCouponNotification");
