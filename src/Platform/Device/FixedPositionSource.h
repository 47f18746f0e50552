#pragma once

#include "Platform/Device/PositionSource.h"

#include <QList>

namespace pf {

// The test double of the position receiver: on start it reports the given positions, in order,
// one turn of the event loop later.
class FixedPositionSource : public PositionSource
{
    Q_OBJECT

public:
    explicit FixedPositionSource(QList<Location> positions, QObject *parent = nullptr);

    void startUpdates() override;
    void stopUpdates() override { m_running = false; }

private:
    QList<Location> m_positions;
    bool m_running = false;
};

} // namespace pf
