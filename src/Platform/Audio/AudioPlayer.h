#pragma once

#include "Platform/Audio/AudioPlaybackEngine.h"

#include <QObject>
#include <QUrl>

namespace pf {

class AudioPlayer;

class AudioPlayerDelegate
{
public:
    virtual ~AudioPlayerDelegate() = default;
    // The sound ended by itself: successfully when it played to its end, not when it could not
    // be decoded or played. stop() and pause() report nothing.
    virtual void audioPlayerDidFinishPlaying(AudioPlayer *player, bool successfully) = 0;
};

// Plays one sound file, in place of the phone's player. The decoder is chosen by the file's
// content, not its name: a voice clip (iLBC in CAF) goes through our decoder to the session's
// output, anything else (downloaded clips are often MP3) through Qt's media player. GUI thread
// only.
class AudioPlayer : public QObject
{
    Q_OBJECT

public:
    // Reads the file; an unreadable or empty file makes a player that is not valid and plays
    // nothing (where the phone's would not have been made).
    explicit AudioPlayer(const QUrl &fileUrl, QObject *parent = nullptr);
    ~AudioPlayer() override;

    bool isValid() const { return m_engine != nullptr; }
    void setDelegate(AudioPlayerDelegate *delegate) { m_delegate = delegate; }

    // Starts reading the sound ahead of play().
    bool prepareToPlay();
    bool isPrepared() const { return m_engine && m_engine->isPrepared(); }
    // Plays from where it paused, or from the start after the end or stop().
    bool play();
    void pause();
    void stop();
    bool isPlaying() const { return m_playing; }
    double duration() const;

private:
    void engineEnded(bool successfully);

    AudioPlaybackEngine *m_engine = nullptr;
    AudioPlayerDelegate *m_delegate = nullptr;
    bool m_playing = false;
};

} // namespace pf
