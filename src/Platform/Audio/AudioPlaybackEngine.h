#pragma once

#include <QObject>

namespace pf {

// How a player turns one kind of file into sound.
class AudioPlaybackEngine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void prepare() = 0;
    // Whether play() can start sound at once.
    virtual bool isPrepared() const = 0;
    // Plays from the current position.
    virtual void play() = 0;
    virtual void pause() = 0;
    // Stops and goes back to the start.
    virtual void stop() = 0;
    // Seconds, or 0 while unknown.
    virtual double duration() const = 0;

signals:
    // The sound ended: played to its end, or not (it could not be decoded or played).
    void ended(bool successfully);
};

} // namespace pf
