#pragma once

#include "UIUtils/Location/ReverseGeocoder.h"

#include <memory>

// One reverse geocoding in flight at a time: a request starts only after the completion of the
// one before it has run. Without a geocoder every request ends with no places. GUI thread.
class ReverseGeocodingQueue
{
public:
    static ReverseGeocodingQueue &shared();

    std::shared_ptr<ReverseGeocoder> geocoder() const { return m_geocoder; }
    void setGeocoder(std::shared_ptr<ReverseGeocoder> geocoder) { m_geocoder = std::move(geocoder); }

    void enqueue(const GeoCoordinate &location, ReverseGeocoder::Completion completion);

private:
    struct Request
    {
        GeoCoordinate location;
        ReverseGeocoder::Completion completion;
    };

    void startNext();
    void finish(const Request &request, const QList<Placemark> &placemarks);

    std::shared_ptr<ReverseGeocoder> m_geocoder;
    QList<Request> m_pending;
    bool m_inFlight = false;
};
