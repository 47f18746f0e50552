#include "Platform/Audio/AudioPlayer.h"

#include "Platform/Audio/MediaPlayback.h"
#include "Platform/Audio/VoiceClipPlayback.h"
#include "Platform/Audio/VoiceClipReader.h"

#include <QFile>

namespace pf {

AudioPlayer::AudioPlayer(const QUrl &fileUrl, QObject *parent) : QObject(parent)
{
    QFile file(fileUrl.toLocalFile());
    if (!fileUrl.isLocalFile() || !file.open(QIODevice::ReadOnly))
        return;
    // Voice clips are small (about 100 kB a minute); reading one is quicker than a frame.
    QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return;
    if (VoiceClipReader::isCaf(bytes)) {
        const std::optional<double> seconds = VoiceClipReader::duration(bytes);
        if (!seconds)
            return;
        m_engine = new VoiceClipPlayback(std::move(bytes), *seconds, this);
    } else {
        m_engine = new MediaPlayback(fileUrl, this);
    }
    connect(m_engine, &AudioPlaybackEngine::ended, this, &AudioPlayer::engineEnded);
}

AudioPlayer::~AudioPlayer() = default;

bool AudioPlayer::prepareToPlay()
{
    if (!m_engine)
        return false;
    m_engine->prepare();
    return true;
}

bool AudioPlayer::play()
{
    if (!m_engine)
        return false;
    m_playing = true;
    m_engine->play();
    return true;
}

void AudioPlayer::pause()
{
    if (!m_engine)
        return;
    m_playing = false;
    m_engine->pause();
}

void AudioPlayer::stop()
{
    if (!m_engine)
        return;
    m_playing = false;
    m_engine->stop();
}

double AudioPlayer::duration() const
{
    return m_engine ? m_engine->duration() : 0;
}

void AudioPlayer::engineEnded(bool successfully)
{
    m_playing = false;
    if (m_delegate)
        m_delegate->audioPlayerDidFinishPlaying(this, successfully);
}

} // namespace pf
