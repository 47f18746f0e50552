#pragma once

#include "Platform/Device/LocationServices.h"

#include <QString>

// The texts of claiming a coupon that needs the user's location.
class CouponClaimRules
{
public:
    static inline const QString ServicesOffReason = QStringLiteral("请到【设置-隐私】中开启定位服务");
    static inline const QString NotAllowedReason = QStringLiteral("请到【设置-隐私-定位服务】中开启允许访问位置信息");

    CouponClaimRules() = delete;

    // Why a claim cannot use the location; null when it can (services on, always allowed).
    static QString locationPermissionReason(bool servicesEnabled, pf::LocationServices::AuthorizationStatus status);
    // "该功能需要用到你的位置，<reason>".
    static QString locationAlertMessage(const QString &reason);
    // The "lbs" text: longitude, a comma, latitude, six decimals each.
    static QString locationText(double latitude, double longitude);
};
