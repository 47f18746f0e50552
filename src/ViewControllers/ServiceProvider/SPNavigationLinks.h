#pragma once

#include "Vendors/MapService/MapCoordinateConverter.h"

#include <QString>
#include <QUrl>

#include <optional>

// The links that hand a route to a provider over to the map vendor: its application's "navi"
// link, and its web route page for when the application is not installed. Every value is
// percent-encoded as a query component, so that a name holding "&", "#", "=" or ")" stays one
// value.
class SPNavigationLinks
{
public:
    static inline const QString ApplicationScheme = QStringLiteral("iosamap");
    static inline const QString WebRoutePage = QStringLiteral("https://m.amap.com/");

    struct Destination
    {
        QString lat; // as the provider stores them
        QString lng;
        QString name;
    };

    SPNavigationLinks() = delete;

    // "iosamap://navi?sourceApplication=…&backScheme=…&lat=…&lon=…&dev=0&style=2".
    static QUrl applicationLink(const QString &displayName, const QString &backScheme, const Destination &destination);
    // "<web route page>?from=<lat>,<lng>&to=<lat>,<lng>(<name>)&type=0&opt=1&dev=0", the origin
    // with six decimals; without a fix of the user "from" is left out.
    static QUrl webRouteLink(const std::optional<MapPoint> &from, const Destination &destination);
};
