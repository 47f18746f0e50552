#include "Platform/Foundation/ArchiveWriteQueue.h"

#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/SerialQueue.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace pf {

namespace {

SerialQueue &queue()
{
    static SerialQueue instance;
    return instance;
}

void enqueue(std::function<bool()> operation, ContextGuard context, ArchiveWriteQueue::Completion completion)
{
    queue().async([operation = std::move(operation), context = std::move(context),
                   completion = std::move(completion)]() mutable {
        const bool succeeded = operation();
        if (completion)
            MainQueue::post(std::move(context), [completion = std::move(completion), succeeded] { completion(succeeded); });
    });
}

} // namespace

void ArchiveWriteQueue::write(const QString &path, const QByteArray &data, ContextGuard context,
                              Completion completion)
{
    enqueue([path, data] { return !data.isEmpty() && AtomicFile::write(path, data); }, std::move(context),
            std::move(completion));
}

void ArchiveWriteQueue::remove(const QString &path, ContextGuard context, Completion completion)
{
    enqueue([path] { return !QFileInfo::exists(path) || QFile::remove(path); }, std::move(context),
            std::move(completion));
}

void ArchiveWriteQueue::removeStaleTemporaries(const QString &folder)
{
    static QMutex lock;
    static QSet<QString> swept;
    {
        QMutexLocker locker(&lock);
        if (swept.contains(folder))
            return;
        swept.insert(folder);
    }
    queue().async([folder] { AtomicFile::removeStaleTemporaries(folder); });
}

bool ArchiveWriteQueue::waitForDone(int milliseconds)
{
    return queue().waitForDone(milliseconds);
}

} // namespace pf
