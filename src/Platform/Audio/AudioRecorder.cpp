#include "Platform/Audio/AudioRecorder.h"

#include "Platform/Audio/AudioSession.h"
#include "Platform/Audio/VoiceClipWriter.h"
#include "Platform/Foundation/MainQueue.h"

#include <cstdint>
#include <span>

namespace pf {

// The worker's side: the clip being written. Touched only on the recorder's queue.
struct AudioRecorder::Encoding
{
    VoiceClipWriter writer;
    bool opened = false;
    bool written = true;
};

AudioRecorder::AudioRecorder(const QUrl &fileUrl, QObject *parent) : QObject(parent), m_url(fileUrl)
{
}

AudioRecorder::~AudioRecorder()
{
    if (m_input)
        m_input->stop();
    // The queue's destructor waits for the writes already handed on.
}

bool AudioRecorder::prepareToRecord()
{
    return m_url.isLocalFile();
}

bool AudioRecorder::record()
{
    if (m_recording)
        return true;
    m_recording = true;
    m_samplesTaken = 0;
    m_encoding = std::make_shared<Encoding>();
    if (!prepareToRecord()) {
        finish(true);
        return false;
    }
    m_queue.async([encoding = m_encoding, path = m_url.toLocalFile()] { encoding->opened = encoding->writer.open(path); });
    m_input = AudioSession::sharedInstance().makeInput();
    if (!m_input) {
        finish(true);
        return false;
    }
    connect(m_input.get(), &AudioInput::samplesArrived, this, &AudioRecorder::takeSamples);
    connect(m_input.get(), &AudioInput::failed, this, [this] { finish(true); });
    if (!m_input->start()) {
        finish(true);
        return false;
    }
    return true;
}

void AudioRecorder::stop()
{
    if (m_recording)
        finish(false);
}

double AudioRecorder::currentTime() const
{
    return double(m_samplesTaken) / AudioInput::SampleRate;
}

void AudioRecorder::waitForPendingWrites()
{
    m_queue.waitForDone();
}

void AudioRecorder::takeSamples(const QByteArray &samples)
{
    if (!m_recording)
        return;
    m_samplesTaken += samples.size() / qsizetype(sizeof(std::int16_t));
    m_queue.async([encoding = m_encoding, samples] {
        const std::span<const std::int16_t> values(reinterpret_cast<const std::int16_t *>(samples.constData()),
                                                   std::size_t(samples.size()) / sizeof(std::int16_t));
        encoding->written = encoding->writer.append(values) && encoding->written;
    });
}

void AudioRecorder::finish(bool deviceFailed)
{
    m_recording = false;
    if (m_input) {
        m_input->disconnect(this);
        m_input->stop();
        m_input.release()->deleteLater();
    }
    m_queue.async([encoding = m_encoding, guard = ContextGuard(this), this, deviceFailed] {
        const bool complete = encoding->opened && encoding->writer.finish() && encoding->written;
        MainQueue::post(guard, [this, successfully = complete && !deviceFailed] {
            if (m_delegate)
                m_delegate->audioRecorderDidFinishRecording(this, successfully);
        });
    });
}

} // namespace pf
