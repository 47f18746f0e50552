#include "Platform/Device/FixedPositionSource.h"

#include "Platform/Foundation/MainQueue.h"

namespace pf {

FixedPositionSource::FixedPositionSource(QList<Location> positions, QObject *parent)
    : PositionSource(parent), m_positions(std::move(positions))
{
}

void FixedPositionSource::startUpdates()
{
    m_running = true;
    MainQueue::post(this, [this] {
        for (const Location &location : m_positions) {
            if (!m_running)
                return;
            emit positionUpdated(location);
        }
    });
}

} // namespace pf
