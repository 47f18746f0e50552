#pragma once

#include "Platform/Audio/AudioRecorder.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class AudioRecordProcessorDelegate;

// One recording: a new clip named by a UUID in the application's voice folder, recorded by the
// platform's recorder and measured when it ends.
class AudioRecordProcessor : public QObject, public pf::AudioRecorderDelegate
{
    Q_OBJECT

public:
    // Recordings that end within this time count as too short.
    static constexpr float ShortestRecording = 0.2f;

    explicit AudioRecordProcessor(QObject *parent = nullptr);
    ~AudioRecordProcessor() override;

    QString audioName() const { return m_audioName; }
    QUrl audioURL() const { return m_audioURL; }
    pf::AudioRecorder *recorder() const { return m_recorder; }
    AudioRecordProcessorDelegate *delegate() const { return m_delegate; }
    void setDelegate(AudioRecordProcessorDelegate *delegate) { m_delegate = delegate; }

    void startRecord();
    // Nothing when the recorder is not recording.
    void stopRecord();

    // It has made its report.
    bool isFinished() const { return m_finished; }

    void audioRecorderDidFinishRecording(pf::AudioRecorder *recorder, bool successfully) override;

private:
    void report(float duration);

    QString m_audioName;
    QUrl m_audioURL;
    QPointer<pf::AudioRecorder> m_recorder;
    AudioRecordProcessorDelegate *m_delegate = nullptr;
    bool m_finished = false;
};
