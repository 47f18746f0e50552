#pragma once

#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberConfirmViewController.h"

// A scanned number that was used before: the number, the line "优惠券在之前已使用过" and the
// coupon; nothing to tap.
class CouponNumberConfirmUsedViewController : public CouponNumberConfirmViewController
{
    Q_OBJECT

public:
    static inline const QString UsedText = QStringLiteral("优惠券在之前已使用过");

    using CouponNumberConfirmViewController::CouponNumberConfirmViewController;

protected:
    void loadScrollSubviews() override;
};
