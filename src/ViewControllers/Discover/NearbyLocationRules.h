#pragma once

#include "Platform/Device/LocationServices.h"

#include <QString>

namespace pf {
struct Location;
} // namespace pf

// What the nearby people entry does about the device's location. Permission for use while the
// application is in use is enough (as "always" is); while the user has not answered yet the
// entry asks and waits for the answer instead of showing its own alert beside the system's
// question. A refusal then leaves the screen.
class NearbyLocationRules
{
public:
    using Status = pf::LocationServices::AuthorizationStatus;

    enum class Step {
        Locate,               // start the location updates
        AskAndWait,           // request permission; the answer comes as an authorisation change
        AlertServicesOff,     // "请到设置->隐私中开启定位服务"
        AlertNotAuthorized,   // "请到设置->隐私->定位服务中允许本应用获取位置信息后继续"
        Leave,                // the user refused: the screen goes as its back button does
        Wait,                 // nothing to do yet
    };

    static inline const QString AlertTitleFormat = QStringLiteral("获取“%1”数据必须提供地理位置信息");
    static inline const QString ServicesOffMessage = QStringLiteral("请到设置->隐私中开启定位服务");
    static inline const QString NotAuthorizedMessage =
        QStringLiteral("请到设置->隐私->定位服务中允许本应用获取位置信息后继续");
    static inline const QString LocatingText = QStringLiteral("正在获取位置信息…");
    static inline const QString NoLocationText = QStringLiteral("无法获取位置信息，是否重新获取");

    NearbyLocationRules() = delete;

    static bool isAuthorized(Status status);
    // When the screen starts.
    static Step onStart(bool servicesEnabled, Status status);
    // When the authorisation changes (the answer to the request, or the settings).
    static Step onAuthorizationChange(bool servicesEnabled, Status status);
    // The "loc" parameter: latitude, longitude and altitude.
    static QString locationText(const pf::Location &location);
};
