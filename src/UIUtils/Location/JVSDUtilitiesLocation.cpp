#include "UIUtils/Location/JVSDUtilitiesLocation.h"

#include "Platform/Foundation/MainQueue.h"
#include "UIUtils/Location/ReverseGeocodingQueue.h"

#include <cmath>

namespace {

bool isUsable(const GeoCoordinate &location)
{
    return std::isfinite(location.latitude) && std::isfinite(location.longitude)
        && std::fabs(location.latitude) <= 90 && std::fabs(location.longitude) <= 180;
}

} // namespace

void JVSDUtilitiesLocation::stringForLocation(const std::optional<GeoCoordinate> &location,
                                              const QVariantMap &userInfo, CompletionBlock completion)
{
    if (location && isUsable(*location)) {
        operationStringForLocation(*location, userInfo, std::move(completion));
        return;
    }
    pf::MainQueue::post([userInfo, completion = std::move(completion)] {
        if (completion)
            completion(QStringLiteral(""), userInfo, false);
    });
}

void JVSDUtilitiesLocation::operationStringForLocation(const GeoCoordinate &location, const QVariantMap &userInfo,
                                                       CompletionBlock completion)
{
    ReverseGeocodingQueue::shared().enqueue(
        {location.latitude, location.longitude},
        [userInfo, completion = std::move(completion)](const QList<Placemark> &placemarks) {
            const QString text = placemarks.isEmpty() ? QStringLiteral("")
                                                      : locationStringForPlacemark(placemarks.constLast());
            if (completion)
                completion(text, userInfo, true);
        });
}

QString JVSDUtilitiesLocation::locationStringForPlacemark(const std::optional<Placemark> &placemark)
{
    if (!placemark)
        return QStringLiteral("");
    QString text = placemark->subLocality;
    if (!placemark->thoroughfare.isEmpty()) {
        text += placemark->thoroughfare;
    } else if (!placemark->subLocality.isEmpty()) {
        const qsizetype district = placemark->name.indexOf(placemark->subLocality);
        if (district >= 0 && !placemark->name.mid(district).isEmpty())
            text = placemark->name.mid(district);
    }
    if (text.isEmpty()) {
        for (const QString &area : {placemark->locality, placemark->subAdministrativeArea, placemark->administrativeArea}) {
            if (!area.isEmpty())
                return area;
        }
    }
    return text.isNull() ? QStringLiteral("") : text;
}
