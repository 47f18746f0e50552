/*
 * Reuses the result screen and changes only its failure line, setting it in the constructor,
 * before the scroll content is built.
 */
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberResultExpiredViewController.h"

#include "ViewControllers/BaseViewController/ScreenRegistration.h"

CouponNumberResultExpiredViewController::CouponNumberResultExpiredViewController(QObject *parent)
    : CouponNumberResultExpiredViewController(QString(), false, parent)
{
}

CouponNumberResultExpiredViewController::CouponNumberResultExpiredViewController(const QString &couponNumber,
                                                                                 bool authenticated, QObject *parent)
    : CouponNumberResultNewViewController(couponNumber, authenticated, parent)
{
    // Seen only when authenticated is false; otherwise the base shows its success text.
    setFailedText(ExpiredText);
}

JV_REGISTER_VIEW_CONTROLLER(CouponNumberResultExpiredViewController)
