#pragma once

#include "Platform/Device/PositionSource.h"

#include <QPointer>

class QNmeaPositionInfoSource;

namespace pf {

// Positions read by Qt Positioning from a file of NMEA sentences, played at the pace of their
// own time stamps (a recorded track stands in for the receiver). A missing or unreadable file
// reports a failure when updates start.
class NmeaFilePositionSource : public PositionSource
{
    Q_OBJECT

public:
    explicit NmeaFilePositionSource(QString path, QObject *parent = nullptr);
    ~NmeaFilePositionSource() override;

    void startUpdates() override;
    void stopUpdates() override;

private:
    QString m_path;
    QPointer<QNmeaPositionInfoSource> m_source;
};

} // namespace pf
