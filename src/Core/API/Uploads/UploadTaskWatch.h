#pragma once

#include "Platform/Foundation/NotificationCenter.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class JurvanUploadDataTask;

// Hears the notifications of one upload task only: every editor's tasks post under the same
// names. It holds the task weakly, so a finished task is not kept alive by being watched.
// Watching another task forgets the one before; the hearings end with their owner.
class UploadTaskWatch
{
public:
    struct Hearing
    {
        QString name;
        pf::NotificationCenter::Handler handler;
    };

    explicit UploadTaskWatch(QObject *owner);

    void watch(const std::shared_ptr<JurvanUploadDataTask> &task, const QList<Hearing> &hearings);
    void stop();

private:
    QObject *m_owner;
    QList<QString> m_names;
};
