#include "Platform/Foundation/FolderSync.h"

#include <QFile>
#include <QMutex>
#include <QWaitCondition>

#include <map>

#include <fcntl.h>
#include <unistd.h>

namespace pf {

namespace {

void syncEntries(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Renames are counted per folder; a sync covers every rename counted before it began.
struct FolderState
{
    quint64 renames = 0;
    quint64 covered = 0;
    bool syncing = false;
};

// Never destroyed: writes on other threads may still run while the process exits.
struct SharedState
{
    QMutex mutex;
    QWaitCondition syncEnded;
    std::map<QString, FolderState> folders; // references stay valid as folders are added
};

SharedState &shared()
{
    static auto *const state = new SharedState;
    return *state;
}

} // namespace

void FolderSync::afterRename(const QString &folder)
{
    SharedState &state = shared();
    QMutexLocker locker(&state.mutex);
    FolderState &entry = state.folders[folder];
    const quint64 rename = ++entry.renames;
    for (;;) {
        if (entry.covered >= rename)
            return;
        if (!entry.syncing)
            break;
        state.syncEnded.wait(&state.mutex);
    }
    entry.syncing = true;
    const quint64 covers = entry.renames;
    locker.unlock();
    syncEntries(folder);
    locker.relock();
    entry.covered = covers;
    entry.syncing = false;
    state.syncEnded.wakeAll();
}

} // namespace pf
