#pragma once

#include <QObject>
#include <QString>

namespace pf {

// Something that changes over time, advanced by the one AnimationDriver. Subclasses compute
// their state from the time since start() and answer whether they are done.
class Animation : public QObject
{
    Q_OBJECT

public:
    explicit Animation(QObject *parent = nullptr);
    ~Animation() override;

    void start();
    // Stops without reaching the end; finished(false) is reported.
    void stop();
    bool isRunning() const { return m_running; }
    // One line naming the animation and what it moves, for a test that says why a screen is not
    // at rest.
    virtual QString description() const;

signals:
    void finished(bool completed);

protected:
    // Advances to the given time since start(); true when the end is reached (the subclass has
    // applied its final state).
    virtual bool advance(qint64 elapsedMs) = 0;
    // Jump to the end at once (the driver's immediate mode).
    virtual void complete() = 0;
    // An animation that repeats without end is not jumped to an end in immediate mode; it stays
    // running (so that whoever asks sees it) without being advanced.
    virtual bool isEndless() const { return false; }

private:
    friend class AnimationDriver;
    void end(bool completed);

    bool m_running = false;
    qint64 m_startedAt = 0;
};

} // namespace pf
