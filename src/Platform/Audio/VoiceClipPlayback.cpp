#include "Platform/Audio/VoiceClipPlayback.h"

#include "Platform/Audio/AudioSession.h"
#include "Platform/Audio/VoiceClipReader.h"
#include "Platform/Foundation/BackgroundQueue.h"

namespace pf {

VoiceClipPlayback::VoiceClipPlayback(QByteArray file, double duration, QObject *parent)
    : AudioPlaybackEngine(parent), m_file(std::move(file)), m_duration(duration)
{
}

VoiceClipPlayback::~VoiceClipPlayback() = default;

double VoiceClipPlayback::duration() const
{
    return m_duration;
}

void VoiceClipPlayback::prepare()
{
    if (m_samples || m_decoding)
        return;
    m_decoding = true;
    BackgroundQueue::run(
        [file = m_file] {
            std::optional<std::vector<std::int16_t>> samples = VoiceClipReader::decode(file);
            return samples ? std::make_shared<const std::vector<std::int16_t>>(std::move(*samples)) : PcmSamples();
        },
        this, [this](const PcmSamples &samples) { decoded(samples); });
}

void VoiceClipPlayback::decoded(PcmSamples samples)
{
    m_decoding = false;
    m_samples = std::move(samples);
    if (!m_samples) {
        m_wantsToPlay = false;
        emit ended(false);
        return;
    }
    if (m_wantsToPlay)
        startOutput();
}

void VoiceClipPlayback::play()
{
    if (m_playing)
        return;
    m_wantsToPlay = true;
    if (!m_samples) {
        prepare();
        return;
    }
    startOutput();
}

void VoiceClipPlayback::startOutput()
{
    m_wantsToPlay = false;
    if (m_output) {
        m_output->resume();
        m_playing = true;
        return;
    }
    m_output = AudioSession::sharedInstance().makeOutput();
    connect(m_output.get(), &PcmOutput::finished, this, [this] { outputEnded(true); });
    connect(m_output.get(), &PcmOutput::failed, this, [this] { outputEnded(false); });
    m_playing = m_output->start(m_samples, m_position);
    if (!m_playing)
        outputEnded(false);
}

void VoiceClipPlayback::pause()
{
    m_wantsToPlay = false;
    if (m_output && m_playing)
        m_output->suspend();
    m_playing = false;
}

void VoiceClipPlayback::stop()
{
    m_wantsToPlay = false;
    m_playing = false;
    m_position = 0;
    m_output.reset();
}

void VoiceClipPlayback::outputEnded(bool successfully)
{
    m_playing = false;
    m_position = 0;
    // The output may be the sender: let it finish its signal before it goes.
    if (m_output)
        m_output.release()->deleteLater();
    emit ended(successfully);
}

} // namespace pf
