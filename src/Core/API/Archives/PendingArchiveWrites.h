#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// Archive files written and removed off the GUI thread (through the archive write queue, in
// call order), remembered until the queue has done them, so that a read right after a save sees
// what was saved. GUI thread only.
class PendingArchiveWrites
{
public:
    PendingArchiveWrites() = delete;

    // Told, on the main queue, whether the file is on disk (flushed and renamed into place).
    using Written = std::function<void(bool written)>;

    // Empty data (a root that could not be archived) writes nothing (and tells of a failure).
    static void write(const QString &path, const QByteArray &data, Written written = {});
    static void remove(const QString &path);
    // The archive's root as it will be once the queue is done; invalid when there is none.
    static QVariant unarchive(const QString &path);
    // The file names in the folder as they will be once the queue is done, sorted by name; the
    // temporaries of writes under way are none of them.
    static QStringList fileNamesIn(const QString &folder);

private:
    static void remember(const QString &path, const QByteArray &data, Written done = {});
};
