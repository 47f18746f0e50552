#include "Platform/Audio/MediaPlayback.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace pf {

MediaPlayback::MediaPlayback(const QUrl &fileUrl, QObject *parent) : AudioPlaybackEngine(parent), m_url(fileUrl)
{
}

MediaPlayback::~MediaPlayback() = default;

void MediaPlayback::prepare()
{
    if (m_player)
        return;
    m_player = new QMediaPlayer(this);
    // Without an audio output the player never reaches the end; with one it keeps time even
    // when the machine has no speaker.
    m_output = new QAudioOutput(m_player);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayback::statusChanged);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] {
        if (!m_ended) {
            m_ended = true;
            emit ended(false);
        }
    });
    m_player->setSource(m_url);
}

bool MediaPlayback::isPrepared() const
{
    return m_player && m_player->mediaStatus() != QMediaPlayer::LoadingMedia
        && m_player->mediaStatus() != QMediaPlayer::NoMedia;
}

void MediaPlayback::play()
{
    prepare();
    m_ended = false;
    m_player->play();
}

void MediaPlayback::pause()
{
    if (m_player)
        m_player->pause();
}

void MediaPlayback::stop()
{
    if (m_player)
        m_player->stop();
}

double MediaPlayback::duration() const
{
    return m_player ? double(m_player->duration()) / 1000.0 : 0;
}

void MediaPlayback::statusChanged()
{
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    if (m_ended || (status != QMediaPlayer::EndOfMedia && status != QMediaPlayer::InvalidMedia))
        return;
    m_ended = true;
    emit ended(status == QMediaPlayer::EndOfMedia);
}

} // namespace pf
