#pragma once

#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberResultNewViewController.h"

// A number whose coupon is over: "优惠券已过期" as the result line.
class CouponNumberResultExpiredViewController : public CouponNumberResultNewViewController
{
    Q_OBJECT

public:
    static inline const QString ExpiredText = QStringLiteral("优惠券已过期");

    explicit CouponNumberResultExpiredViewController(QObject *parent = nullptr);
    CouponNumberResultExpiredViewController(const QString &couponNumber, bool authenticated, QObject *parent = nullptr);
};
