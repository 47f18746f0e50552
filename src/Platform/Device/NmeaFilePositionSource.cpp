#include "Platform/Device/NmeaFilePositionSource.h"

#include "Platform/Foundation/MainQueue.h"

#include <QFile>
#include <QGeoPositionInfo>
#include <QNmeaPositionInfoSource>

#include <cmath>

namespace pf {

NmeaFilePositionSource::NmeaFilePositionSource(QString path, QObject *parent)
    : PositionSource(parent), m_path(std::move(path))
{
}

NmeaFilePositionSource::~NmeaFilePositionSource() = default;

void NmeaFilePositionSource::startUpdates()
{
    if (m_source) {
        m_source->startUpdates();
        return;
    }
    auto *file = new QFile(m_path, this);
    if (m_path.isEmpty() || !file->open(QIODevice::ReadOnly)) {
        delete file;
        MainQueue::post(this, [this] { emit failed(QStringLiteral("no position file")); });
        return;
    }
    m_source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, this);
    m_source->setDevice(file);
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo &info) {
        const QGeoCoordinate coordinate = info.coordinate();
        if (!coordinate.isValid())
            return;
        emit positionUpdated(Location{coordinate.latitude(), coordinate.longitude(),
                                      std::isnan(coordinate.altitude()) ? 0.0 : coordinate.altitude(),
                                      info.timestamp()});
    });
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error) { emit failed(QStringLiteral("position source failed")); });
    m_source->startUpdates();
}

void NmeaFilePositionSource::stopUpdates()
{
    if (m_source)
        m_source->stopUpdates();
}

} // namespace pf
