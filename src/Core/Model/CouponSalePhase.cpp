#include "Core/Model/CouponSalePhase.h"

#include "Core/Model/JurvanCoupon.h"

CouponSalePhase::Phase CouponSalePhase::of(qint32 remainSeconds, qint32 remainEndSeconds)
{
    if (remainSeconds >= 1)
        return NotBegun;
    if (remainEndSeconds >= 1)
        return Running;
    if (remainEndSeconds == 0)
        return Ended;
    return NoSale;
}

CouponSalePhase::Phase CouponSalePhase::of(const JurvanCoupon &coupon)
{
    return of(coupon.remainSeconds, coupon.remainEndSeconds);
}

QString CouponSalePhase::badgeImageName(Phase phase)
{
    switch (phase) {
    case NotBegun:
        return QStringLiteral("coupon_flashsale");
    case Running:
        return QStringLiteral("coupon_availiable");
    case Ended:
        return QStringLiteral("coupon_end");
    case NoSale:
        break;
    }
    return QString();
}

bool CouponSalePhase::isClaimTextGrey(const JurvanCoupon &coupon)
{
    return coupon.remainEndSeconds == 0;
}
