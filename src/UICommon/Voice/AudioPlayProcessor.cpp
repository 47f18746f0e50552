#include "UICommon/Voice/AudioPlayProcessor.h"

#include "Core/API/Community/JurvanSDLibraryAudio.h"
#include "Platform/Audio/AudioSession.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "UICommon/Voice/AudioPlayProcessorDelegate.h"

AudioPlayProcessor::AudioPlayProcessor(QObject *parent) : QObject(parent)
{
}

AudioPlayProcessor::~AudioPlayProcessor()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void AudioPlayProcessor::playAudio(const QString &clipId)
{
    pf::AudioSession &session = pf::AudioSession::sharedInstance();
    session.setActive(true);
    session.setCategory(pf::AudioSession::Category::Playback);
    delete m_player;
    m_player = new pf::AudioPlayer(JurvanSDLibraryAudio::audioFileURLForID(clipId), this);
    m_player->setDelegate(this);
    m_player->prepareToPlay();
    m_player->play();

    // Posted with this processor unsubscribed, so that it never stops itself; every other one
    // still listening stops.
    pf::NotificationCenter &center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, StartAudioPlayNotification);
    center.post(StartAudioPlayNotification);
    center.addObserver(this, StartAudioPlayNotification, [this](const pf::Notification &) { otherAudioStartPlaying(); });
}

void AudioPlayProcessor::otherAudioStartPlaying()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this, StartAudioPlayNotification);
    stop();
}

void AudioPlayProcessor::stop()
{
    if (!m_player || !m_player->isPlaying())
        return;
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    m_player->stop();
    if (m_delegate)
        m_delegate->audioPlayProcessorDidStopPlaying(this, false);
}

void AudioPlayProcessor::audioPlayerDidFinishPlaying(pf::AudioPlayer *player, bool successfully)
{
    Q_UNUSED(player);
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_delegate)
        m_delegate->audioPlayProcessorDidStopPlaying(this, successfully);
}
