#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace pf {

using PcmSamples = std::shared_ptr<const std::vector<std::int16_t>>;

// Where decoded sound goes: 8 kHz, one channel, 16-bit samples, played from a given sample on.
class PcmOutput : public QObject
{
    Q_OBJECT

public:
    static constexpr int SampleRate = 8000;

    using QObject::QObject;

    // Plays the samples from `first` on; false when the output cannot start.
    virtual bool start(PcmSamples samples, qint64 first) = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    // Samples played since start() (from `first`).
    virtual qint64 playedSamples() const = 0;

signals:
    // Every sample has been played.
    void finished();
    void failed();
};

} // namespace pf
