#include "Platform/Foundation/AtomicWriteBatch.h"

#include "Platform/Foundation/StagedFile.h"

#include <QFileInfo>
#include <QSet>

namespace pf {

AtomicWriteBatch::AtomicWriteBatch() = default;
AtomicWriteBatch::~AtomicWriteBatch() = default;

void AtomicWriteBatch::join()
{
    QMutexLocker locker(&m_mutex);
    ++m_writing;
}

void AtomicWriteBatch::write(const QString &path, const QByteArray &data, Written written)
{
    // Each job fills its own temporary, side by side with the others.
    Entry entry{path.isEmpty() ? nullptr : std::make_unique<StagedFile>(path, data), std::move(written)};
    std::vector<Entry> batch;
    {
        QMutexLocker locker(&m_mutex);
        m_staged.push_back(std::move(entry));
        if (--m_writing > 0)
            return;
        batch.swap(m_staged);
    }
    pass(batch);
}

void AtomicWriteBatch::pass(std::vector<Entry> &entries)
{
    // All writes are under way before the first wait, so the syncs overlap.
    for (const Entry &entry : entries) {
        if (entry.file)
            entry.file->startSync();
    }
    QSet<QString> folders;
    for (const Entry &entry : entries) {
        if (entry.file && entry.file->sync() && entry.file->commit())
            folders.insert(QFileInfo(entry.file->path()).absolutePath());
    }
    for (const QString &folder : folders)
        StagedFile::syncFolder(folder);
    for (Entry &entry : entries) {
        if (entry.written)
            entry.written(entry.file && entry.file->failure().isEmpty());
    }
}

} // namespace pf
