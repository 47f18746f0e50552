#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class JurvanUpdateTask;
class QTimer;

// The repeating refresh tasks of the foreground (the build parameters every hour, the
// new-content counts every 30 seconds), kept by name so that a task is never scheduled twice.
// The application shell adds them at launch and on every return to the foreground and removes
// them all when the app goes to the background. GUI thread only: the timers fire on its loop.
class JurvanUpdateManager : public QObject
{
    Q_OBJECT
public:
    // The tasks the application shell registers: the build parameters with addUpdateTask, the
    // new-content counts with runAndAddUpdateTask.
    static inline const QString UpdateAppInfoTaskName = QStringLiteral("update app info");
    static constexpr double UpdateAppInfoInterval = 3600;
    static inline const QString LatestCountsTaskName = QStringLiteral("get latest counts info");
    static constexpr double LatestCountsInterval = 30;

    static JurvanUpdateManager &sharedManager();

    explicit JurvanUpdateManager(QObject *parent = nullptr);

    // Repeats the task every interval from now on, unless a task of that name is scheduled.
    void addUpdateTask(const std::shared_ptr<JurvanUpdateTask> &task);
    // The same, and a newly scheduled task also runs once at once.
    void runAndAddUpdateTask(const std::shared_ptr<JurvanUpdateTask> &task);
    // Stops and forgets every task; the names may be added again.
    void removeAllTasks();

private:
    bool schedule(const std::shared_ptr<JurvanUpdateTask> &task);

    QHash<QString, QTimer *> m_timers;
};
