#pragma once

#include "Core/Model/GeoCoordinate.h"
#include "UIUtils/Location/Placemark.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The short place text a post carries, from the device's location by reverse geocoding, one
// request at a time in call order (ReverseGeocodingQueue). GUI thread; completions run there,
// always in a later turn of the event loop.
class JVSDUtilitiesLocation
{
public:
    // The place text ("" when geocoding failed or found nothing), the caller's user information,
    // and whether geocoding ran (false when the location was not usable).
    using CompletionBlock = std::function<void(const QString &text, const QVariantMap &userInfo, bool geocoded)>;

    JVSDUtilitiesLocation() = delete;

    // No location, or one off the globe, ends with "" and false.
    static void stringForLocation(const std::optional<GeoCoordinate> &location, const QVariantMap &userInfo,
                                  CompletionBlock completion);
    static void operationStringForLocation(const GeoCoordinate &location, const QVariantMap &userInfo,
                                           CompletionBlock completion);
    // The district and street run together; without a street, the part of the name from the
    // district on; failing both, the city, else the wider areas. "" for no placemark.
    static QString locationStringForPlacemark(const std::optional<Placemark> &placemark);
};
