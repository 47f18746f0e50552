#include "UICommon/Voice/AudioRecordProcessor.h"

#include "Core/API/Community/JurvanSDLibraryAudio.h"
#include "Platform/Audio/AudioSession.h"
#include "Platform/Audio/VoiceClipReader.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/UI/ApplicationState.h"
#include "UICommon/Voice/AudioRecordProcessorDelegate.h"

#include <QFile>
#include <QUuid>

namespace {

// The clip's length: the sound recorded, once its file reads as a clip. (The file itself rounds
// up to whole 30 ms frames, which would make a 0.2 s tap count as long enough.)
float measuredDuration(const QString &path, double recorded)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !pf::VoiceClipReader::duration(file.readAll()))
        return 0;
    return float(recorded);
}

} // namespace

AudioRecordProcessor::AudioRecordProcessor(QObject *parent) : QObject(parent)
{
}

AudioRecordProcessor::~AudioRecordProcessor() = default;

void AudioRecordProcessor::startRecord()
{
    m_audioName = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_audioURL = JurvanSDLibraryAudio::audioFileURLForID(m_audioName);
    pf::AudioSession &session = pf::AudioSession::sharedInstance();
    session.setActive(true);
    session.setCategory(pf::AudioSession::Category::Record);
    m_recorder = new pf::AudioRecorder(m_audioURL, this);
    m_recorder->setDelegate(this);
    m_recorder->prepareToRecord();
    m_recorder->record();
}

void AudioRecordProcessor::stopRecord()
{
    if (!m_recorder || !m_recorder->isRecording())
        return;
    m_recorder->stop();
    pf::AudioSession::sharedInstance().setActive(false);
}

void AudioRecordProcessor::audioRecorderDidFinishRecording(pf::AudioRecorder *recorder, bool successfully)
{
    // The recorder reports once its file is complete (also when it broke down while recording);
    // it is not needed after that.
    recorder->deleteLater();
    pf::AudioSession::sharedInstance().setActive(false);
    if (!successfully || !pf::ApplicationState::isActive()) {
        report(0);
        return;
    }
    pf::BackgroundQueue::run([path = m_audioURL.toLocalFile(), recorded = recorder->currentTime()] {
        return measuredDuration(path, recorded);
    }, this, [this](float duration) { report(duration); });
}

void AudioRecordProcessor::report(float duration)
{
    m_finished = true;
    if (m_delegate)
        m_delegate->audioRecordProcessorDidStopWithDuration(this, duration > ShortestRecording ? duration : 0.0f);
}
