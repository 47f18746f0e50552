#pragma once

#include "Platform/Audio/AudioInput.h"
#include "Platform/Foundation/SerialQueue.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace pf {

class AudioRecorder;
class VoiceClipWriter;

class AudioRecorderDelegate
{
public:
    virtual ~AudioRecorderDelegate() = default;
    // The recording has ended and its file is complete; `successfully` is false when the
    // device could not start or broke down, or the file could not be written.
    virtual void audioRecorderDidFinishRecording(AudioRecorder *recorder, bool successfully) = 0;
};

// Records the session's audio input into a voice clip file (iLBC at 8 kHz, one channel, in a
// CAF file), in place of the phone's recorder. The samples are encoded on a worker as they
// arrive, so the file grows while the user speaks and the GUI thread only hands them on. GUI
// thread only.
class AudioRecorder : public QObject
{
    Q_OBJECT

public:
    explicit AudioRecorder(const QUrl &fileUrl, QObject *parent = nullptr);
    ~AudioRecorder() override;

    QUrl url() const { return m_url; }
    void setDelegate(AudioRecorderDelegate *delegate) { m_delegate = delegate; }

    // False when the file URL is not a local file.
    bool prepareToRecord();
    // Starts capturing. A device that cannot start, or a file URL that is not local, ends the
    // recording at once: false, and the delegate hears on a later turn, unsuccessfully.
    bool record();
    // Ends the recording; the delegate hears once the file is complete.
    void stop();
    bool isRecording() const { return m_recording; }
    // Seconds recorded so far.
    double currentTime() const;

    // For shutdown and tests: waits until every sample handed on is in the file.
    void waitForPendingWrites();

private:
    struct Encoding;
    void takeSamples(const QByteArray &samples);
    void finish(bool deviceFailed);

    const QUrl m_url;
    AudioRecorderDelegate *m_delegate = nullptr;
    std::unique_ptr<AudioInput> m_input;
    std::shared_ptr<Encoding> m_encoding;
    SerialQueue m_queue;
    qint64 m_samplesTaken = 0;
    bool m_recording = false;
};

} // namespace pf
