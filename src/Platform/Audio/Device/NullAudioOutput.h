#pragma once

#include "Platform/Audio/PcmOutput.h"
#include "Platform/Foundation/Timer.h"

namespace pf {

// An output without a device: it plays nothing but takes as long as the sound lasts, on the
// run loop's timers (manual time in tests), so that everything waiting on the end hears it
// when a speaker would have finished.
class NullAudioOutput : public PcmOutput
{
    Q_OBJECT

public:
    explicit NullAudioOutput(QObject *parent = nullptr);

    bool start(PcmSamples samples, qint64 first) override;
    void suspend() override;
    void resume() override;
    void stop() override;
    qint64 playedSamples() const override;

private:
    void tick();

    Timer m_timer;
    qint64 m_total = 0;
    qint64 m_playedBeforeResume = 0;
    qint64 m_resumedAt = 0;
    bool m_running = false;
};

} // namespace pf
