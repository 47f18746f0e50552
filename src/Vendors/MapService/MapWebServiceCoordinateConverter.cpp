#include "Vendors/MapService/MapWebServiceCoordinateConverter.h"

#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/MainQueue.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>

namespace {

// A number, or a text read as its leading integer, as the service writes "status" either way.
int statusOf(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toInt();
    return value.isString() ? value.toString().toInt() : 0;
}

QString textOf(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return value.isString() ? value.toString() : QString();
}

} // namespace

MapWebServiceCoordinateConverter::MapWebServiceCoordinateConverter(const QUrl &service, const QString &key)
    : MapWebServiceCoordinateConverter(service, KeySource([key] { return key; }))
{ }

MapWebServiceCoordinateConverter::MapWebServiceCoordinateConverter(const QUrl &service, KeySource key)
    : m_service(service), m_key(std::move(key))
{ }

QUrl MapWebServiceCoordinateConverter::requestURL(const MapPoint &gps) const
{
    QUrl url = m_service;
    url.setPath(ConvertPath);
    url.setQuery(QStringLiteral("coordsys=gps&key=%1&locations=%2,%3")
                     .arg(QString::fromLatin1(QUrl::toPercentEncoding(m_key())))
                     .arg(gps.longitude, 0, 'f', 6)
                     .arg(gps.latitude, 0, 'f', 6));
    return url;
}

void MapWebServiceCoordinateConverter::convertGPS(const MapPoint &gps, Completion completion) const
{
    // The network lives on the GUI thread; the reply is judged and reported on a worker, and no
    // thread waits for the service meanwhile.
    pf::MainQueue::post([converter = *this, gps, completion = std::move(completion)] {
        auto *network = new QNetworkAccessManager();
        QNetworkRequest request(converter.requestURL(gps));
        request.setTransferTimeout(TimeoutMilliseconds);
        QNetworkReply *reply = network->get(request);
        QObject::connect(reply, &QNetworkReply::finished, network, [network, reply, completion] {
            const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
            network->deleteLater();
            pf::BackgroundQueue::run([body, completion] { completion(pointFromReply(body)); });
        });
    });
}

std::optional<MapPoint> MapWebServiceCoordinateConverter::pointFromReply(const QByteArray &body)
{
    const QJsonObject reply = pf::JsonReader::readObject(body).value_or(QJsonObject());
    if (statusOf(reply.value(QStringLiteral("status"))) != 1)
        return std::nullopt;
    const QStringList parts = textOf(reply.value(QStringLiteral("locations"))).split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    return MapPoint{parts.at(1).toDouble(), parts.at(0).toDouble()};
}
