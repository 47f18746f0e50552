#pragma once

#include <QString>

// What the coupon editors tell: the preview's "保存" (no object), and a coupon created, changed
// or deleted (the coupon as a pf::CodingPtr object), which the merchant's coupon list follows.
inline const QString JurvanCBPreviewViewControllerPerformSaveNotification =
    QStringLiteral("JurvanCBPreviewViewControllerPerformSaveNotification");
inline const QString JurvanCCCreateViewControllerDidCreateCouponNotification =
    QStringLiteral("JurvanCCCreateViewControllerDidCreateCouponNotification");
inline const QString JurvanCCEditViewControllerDidUpdateCouponNotification =
    QStringLiteral("JurvanCCEditViewControllerDidUpdateCouponNotification");
inline const QString JurvanCCEditViewControllerDidDeleteCouponNotification =
    QStringLiteral("JurvanCCEditViewControllerDidDeleteCouponNotification");
