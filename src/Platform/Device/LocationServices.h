#pragma once

#include "Platform/Device/PositionSource.h"

#include <QString>

#include <functional>
#include <memory>

namespace pf {

// The device's location settings: whether location services are on, what this application may
// do (the phone's authorisation states), what the user answers when the application asks, and
// where positions come from. The states are settings kept in the user defaults; positions come
// from the NMEA file named by the setting "LocationNmeaFile". Tests set all of it. GUI thread.
class LocationServices
{
public:
    // The phone's values.
    enum class AuthorizationStatus : int {
        NotDetermined = 0,
        Restricted = 1,
        Denied = 2,
        AuthorizedAlways = 3,
        AuthorizedWhenInUse = 4,
    };
    using SourceFactory = std::function<std::unique_ptr<PositionSource>()>;

    static inline const QString EnabledKey = QStringLiteral("LocationServicesEnabled");
    static inline const QString AuthorizationKey = QStringLiteral("LocationAuthorizationStatus");
    static inline const QString AnswerKey = QStringLiteral("LocationAuthorizationAnswer");
    static inline const QString NmeaFileKey = QStringLiteral("LocationNmeaFile");

    LocationServices() = delete;

    // On unless switched off.
    static bool locationServicesEnabled();
    static void setLocationServicesEnabled(bool enabled);
    static AuthorizationStatus authorizationStatus();
    static void setAuthorizationStatus(AuthorizationStatus status);
    // What the user answers to a request (always, unless set otherwise).
    static AuthorizationStatus answerToRequest();
    static void setAnswerToRequest(AuthorizationStatus answer);

    // A new source of positions: the test's factory when one is set, else the NMEA file.
    static std::unique_ptr<PositionSource> makeSource();
    static void setSourceFactory(SourceFactory factory);
};

} // namespace pf
