#pragma once

#include "ViewControllers/ScreenHandOffs/PortalNotifications.h"

#include <QString>

// What the shop page hears from the pages it opens; the order notifications it shares with the
// order screens are in PortalNotifications.h.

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
