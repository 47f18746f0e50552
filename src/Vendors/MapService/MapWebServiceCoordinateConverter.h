#pragma once

#include "Vendors/MapService/MapCoordinateConverter.h"

#include <QByteArray>
#include <functional>
#include <QString>
#include <QUrl>

// The conversion through the map vendor's web service: a plain GET (no API-client headers, 30 s)
// of "<service>/v3/assistant/coordinate/convert?coordsys=gps&key=<key>&locations=<lon>,<lat>",
// answered by a JSON object with "status" 1 and "locations" "<lon>,<lat>". The service address
// and its key are configuration; the key is a secret of the build and is never logged. The key
// may come later than the converter (with the server's build parameters), so it can be read
// anew, on the GUI thread, for every conversion.
class MapWebServiceCoordinateConverter : public MapCoordinateConverter
{
public:
    static inline const QString ConvertPath = QStringLiteral("/v3/assistant/coordinate/convert");
    static constexpr int TimeoutMilliseconds = 30000;

    using KeySource = std::function<QString()>;

    // The service's base URL ("https://host[:port]"), and the key.
    MapWebServiceCoordinateConverter(const QUrl &service, const QString &key);
    MapWebServiceCoordinateConverter(const QUrl &service, KeySource key);

    void convertGPS(const MapPoint &gps, Completion completion) const override;

    // GUI thread when the key source needs it.
    QUrl requestURL(const MapPoint &gps) const;
    // Nothing for an empty body, a body that is not a JSON object, a "status" other than 1 or a
    // "locations" text that is not exactly two parts.
    static std::optional<MapPoint> pointFromReply(const QByteArray &body);

private:
    QUrl m_service;
    KeySource m_key;
};
