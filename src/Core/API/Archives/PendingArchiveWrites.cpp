/*
 * Keeps a map from path to the newest content asked for, beside the queue that carries out the
 * writes and removals. Writing and removing both record an entry under a new generation and then
 * queue the work; the completion drops the entry unless a later request has replaced it. Reads and
 * folder listings consult this map as well as the disk. The map and the counter have no lock,
 * which is why they must stay on the GUI thread.
 */
#include "Core/API/Archives/PendingArchiveWrites.h"

#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/KeyedUnarchiver.h"
#include "Platform/Foundation/MainQueue.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

struct Pending
{
    quint64 generation = 0;
    QByteArray data; // null for a removal
};

QHash<QString, Pending> &pendingByPath()
{
    static QHash<QString, Pending> pending;
    return pending;
}

quint64 nextGeneration()
{
    static quint64 generation = 0;
    return ++generation;
}

// Forgets the entry once the queue has done the latest operation asked for its path.
pf::ArchiveWriteQueue::Completion forgetWhenDone(const QString &path, quint64 generation,
                                                PendingArchiveWrites::Written done)
{
    return [path, generation, done = std::move(done)](bool succeeded) {
        auto &pending = pendingByPath();
        const auto found = pending.constFind(path);
        // Two saves of one path get, say, generations 1 and 2. When the first ends the entry holds
        // 2 and stays, so reads still see the second save; the end of the second removes it. A
        // failure removes it too, and reads then go back to the disk.
        if (found != pending.constEnd() && found->generation == generation)
            pending.remove(path);
        if (done)
            done(succeeded);
    };
}

} // namespace

void PendingArchiveWrites::write(const QString &path, const QByteArray &data, Written written)
{
    // Null data must not get past this point: remember would take it for a removal and delete the
    // archive that is there.
    if (data.isEmpty()) {
        // Posted instead of called, so that the callback does not run inside write itself.
        if (written)
            pf::MainQueue::post([written = std::move(written)] { written(false); });
        return;
    }
    remember(path, data, std::move(written));
}

void PendingArchiveWrites::remove(const QString &path)
{
    remember(path, QByteArray());
}

void PendingArchiveWrites::remember(const QString &path, const QByteArray &data, Written done)
{
    Q_ASSERT(pf::MainQueue::isMainThread());
    const quint64 generation = nextGeneration();
    // Replaces an earlier entry for the path, and is in place before the work is queued, so that
    // the completion finds it.
    pendingByPath().insert(path, Pending{generation, data});
    if (data.isNull())
        pf::ArchiveWriteQueue::remove(path, {}, forgetWhenDone(path, generation, {}));
    else
        pf::ArchiveWriteQueue::write(path, data, {}, forgetWhenDone(path, generation, std::move(done)));
}

QVariant PendingArchiveWrites::unarchive(const QString &path)
{
    const auto &pending = pendingByPath();
    const auto found = pending.constFind(path);
    if (found == pending.constEnd())
        return pf::KeyedUnarchiver::unarchiveObjectWithFile(path);
    // A pending removal reads as no archive even while the file is still on disk.
    return found->data.isNull() ? QVariant() : pf::KeyedUnarchiver::unarchivedValue(found->data);
}

QStringList PendingArchiveWrites::fileNamesIn(const QString &folder)
{
    const QDir dir(folder);
    QSet<QString> names;
    for (const QString &name : dir.entryList(QDir::Files)) {
        if (!pf::AtomicFile::isTemporaryName(name))
            names.insert(name);
    }
    // The pending entries correct the listing: with a and b on disk, a waiting removal of a and a
    // waiting write of c, the result is b and c.
    const auto &pending = pendingByPath();
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        const QFileInfo file(it.key());
        if (QDir(file.path()) != dir)
            continue;
        if (it->data.isNull())
            names.remove(file.fileName());
        else
            names.insert(file.fileName());
    }
    // A QSet has no dependable order, hence the sort.
    QStringList sorted(names.cbegin(), names.cend());
    sorted.sort();
    return sorted;
}
