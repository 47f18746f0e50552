#pragma once

#include "Platform/Audio/AudioPlayer.h"

#include <QObject>
#include <QString>

class AudioPlayProcessorDelegate;

// Plays one voice comment clip. Only one comment clip plays at a time in the whole
// application: a processor that starts playing tells the others, and any other that is
// playing stops.
class AudioPlayProcessor : public QObject, public pf::AudioPlayerDelegate
{
    Q_OBJECT

public:
    static inline const QString StartAudioPlayNotification = QStringLiteral("StartAudioPlayNotification");

    explicit AudioPlayProcessor(QObject *parent = nullptr);
    ~AudioPlayProcessor() override;

    pf::AudioPlayer *player() const { return m_player; }
    AudioPlayProcessorDelegate *delegate() const { return m_delegate; }
    void setDelegate(AudioPlayProcessorDelegate *delegate) { m_delegate = delegate; }

    // Plays the clip's file; an id the facade refuses, or a file that cannot be played, plays
    // nothing.
    void playAudio(const QString &clipId);
    // Only while playing: stops and reports an unfinished playback.
    void stop();
    void otherAudioStartPlaying();

    void audioPlayerDidFinishPlaying(pf::AudioPlayer *player, bool successfully) override;

private:
    pf::AudioPlayer *m_player = nullptr;
    AudioPlayProcessorDelegate *m_delegate = nullptr;
};
