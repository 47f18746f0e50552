#pragma once

#include <QString>

#include <functional>

// One named piece of work that the update manager repeats while the app is in the foreground.
class JurvanUpdateTask
{
public:
    using TaskBlock = std::function<void()>;

    JurvanUpdateTask(QString taskName, double timeInterval, TaskBlock taskBlock);

    const QString &taskName() const { return m_taskName; }
    // Seconds between two runs.
    double timeInterval() const { return m_timeInterval; }

    void run() const;

private:
    QString m_taskName;
    double m_timeInterval;
    TaskBlock m_taskBlock;
};
