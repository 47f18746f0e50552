#pragma once

#include "Platform/Audio/AudioPlaybackEngine.h"

#include <QUrl>

class QAudioOutput;
class QMediaPlayer;

namespace pf {

// Plays any other sound file (a downloaded MP3 above all) through Qt's media player.
class MediaPlayback : public AudioPlaybackEngine
{
    Q_OBJECT

public:
    explicit MediaPlayback(const QUrl &fileUrl, QObject *parent = nullptr);
    ~MediaPlayback() override;

    void prepare() override;
    bool isPrepared() const override;
    void play() override;
    void pause() override;
    void stop() override;
    double duration() const override;

private:
    void statusChanged();

    QUrl m_url;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    bool m_ended = false;
};

} // namespace pf
