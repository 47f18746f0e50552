#pragma once

#include <QByteArray>
#include <QObject>

namespace pf {

// A source of sound to record: 8 kHz, one channel, 16-bit samples in the machine's byte order,
// delivered on the GUI thread as they come.
class AudioInput : public QObject
{
    Q_OBJECT

public:
    static constexpr int SampleRate = 8000;

    using QObject::QObject;

    // False when the source cannot start (no device, a format it refuses).
    virtual bool start() = 0;
    virtual void stop() = 0;

signals:
    void samplesArrived(const QByteArray &samples);
    // The source broke down while running; nothing more will arrive.
    void failed();
};

} // namespace pf
