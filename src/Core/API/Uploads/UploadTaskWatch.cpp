/*
 * Passes on the notifications of one task at a time to the handlers given for them, registered in
 * the owner's name.
 */
#include "Core/API/Uploads/UploadTaskWatch.h"

#include "Core/API/Uploads/JurvanUploadDataTask.h"

UploadTaskWatch::UploadTaskWatch(QObject *owner)
    : m_owner(owner)
{
}

void UploadTaskWatch::watch(const std::shared_ptr<JurvanUploadDataTask> &task, const QList<Hearing> &hearings)
{
    // Ends the previous watch first, so m_names lists only the current one.
    stop();
    auto &center = pf::NotificationCenter::defaultCenter();
    const std::weak_ptr<JurvanUploadDataTask> watched = task;
    for (const Hearing &hearing : hearings) {
        center.addObserver(m_owner, hearing.name, [watched, handler = hearing.handler](const pf::Notification &n) {
            const auto sender = n.object().value<std::shared_ptr<JurvanUploadDataTask>>();
            // The weak pointer keeps the watch from prolonging the task's life. Once the task is
            // gone lock() gives null, which an empty sender would equal without the first test.
            if (sender && sender == watched.lock())
                handler(n);
        });
        m_names.append(hearing.name);
    }
}

void UploadTaskWatch::stop()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    for (const QString &name : std::as_const(m_names))
        center.removeObserver(m_owner, name);
    m_names.clear();
}
