#pragma once

#include "Platform/Audio/AudioPlaybackEngine.h"
#include "Platform/Audio/PcmOutput.h"

#include <QByteArray>

#include <memory>

namespace pf {

// Plays a voice clip file through our decoder: decoded once on a worker, then handed to the
// session's output from the position reached.
class VoiceClipPlayback : public AudioPlaybackEngine
{
    Q_OBJECT

public:
    // The file must be a readable clip of that many seconds.
    VoiceClipPlayback(QByteArray file, double duration, QObject *parent = nullptr);
    ~VoiceClipPlayback() override;

    void prepare() override;
    bool isPrepared() const override { return m_samples != nullptr; }
    void play() override;
    void pause() override;
    void stop() override;
    double duration() const override;

private:
    void decoded(PcmSamples samples);
    void startOutput();
    void outputEnded(bool successfully);

    QByteArray m_file;
    double m_duration = 0;
    PcmSamples m_samples;
    std::unique_ptr<PcmOutput> m_output;
    qint64 m_position = 0; // samples played before the current output started
    bool m_decoding = false;
    bool m_wantsToPlay = false;
    bool m_playing = false;
};

} // namespace pf
