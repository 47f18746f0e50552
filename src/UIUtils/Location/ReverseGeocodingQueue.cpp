#include "UIUtils/Location/ReverseGeocodingQueue.h"

#include "Platform/Foundation/MainQueue.h"

ReverseGeocodingQueue &ReverseGeocodingQueue::shared()
{
    static ReverseGeocodingQueue queue;
    return queue;
}

void ReverseGeocodingQueue::enqueue(const GeoCoordinate &location, ReverseGeocoder::Completion completion)
{
    m_pending.append({location, std::move(completion)});
    if (!m_inFlight)
        startNext();
}

void ReverseGeocodingQueue::startNext()
{
    if (m_pending.isEmpty())
        return;
    m_inFlight = true;
    const Request request = m_pending.takeFirst();
    if (!m_geocoder) {
        pf::MainQueue::post([this, request] { finish(request, {}); });
        return;
    }
    m_geocoder->reverseGeocodeLocation(request.location,
                                       [this, request](const QList<Placemark> &placemarks) { finish(request, placemarks); });
}

void ReverseGeocodingQueue::finish(const Request &request, const QList<Placemark> &placemarks)
{
    if (request.completion)
        request.completion(placemarks);
    m_inFlight = false;
    startNext();
}
