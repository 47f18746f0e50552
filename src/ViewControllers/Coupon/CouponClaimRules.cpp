/*
 * Chooses the reason why a claim can't use the location, words the alert around it and formats
 * coordinates, keeping no state.
 */
#include "ViewControllers/Coupon/CouponClaimRules.h"

QString CouponClaimRules::locationPermissionReason(bool servicesEnabled, pf::LocationServices::AuthorizationStatus status)
{
    if (!servicesEnabled)
        return ServicesOffReason;
    if (status != pf::LocationServices::AuthorizationStatus::AuthorizedAlways)
        return NotAllowedReason;
    return QString();
}

QString CouponClaimRules::locationAlertMessage(const QString &reason)
{
    return QStringLiteral("该功能需要用到你的位置，%1").arg(reason);
}

QString CouponClaimRules::locationText(double latitude, double longitude)
{
    // Latitude 39.9 and longitude 116.4 give "116.400000,39.900000".
    return QStringLiteral("%1,%2").arg(longitude, 0, 'f', 6).arg(latitude, 0, 'f', 6);
}
