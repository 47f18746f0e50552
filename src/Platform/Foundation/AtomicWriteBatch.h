#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace pf {

class StagedFile;

// Atomic file writes of jobs that run side by side, made durable together rather than one
// by one. A job joins before it starts; its write puts the bytes in a temporary at once, and
// once every job that joined has written, one pass syncs all their temporaries, renames each
// over its file and syncs each folder once. Only then does each job hear whether its file was
// written, so a file a job reports is on disk. A job that joins while a pass runs belongs to the
// next batch. Any thread; the pass and the reports run on the thread of the last write.
class AtomicWriteBatch
{
public:
    using Written = std::function<void(bool written)>;

    AtomicWriteBatch();
    ~AtomicWriteBatch();
    AtomicWriteBatch(const AtomicWriteBatch &) = delete;
    AtomicWriteBatch &operator=(const AtomicWriteBatch &) = delete;

    // A job that will write is on its way: the batch's pass waits for its write.
    void join();
    // The joined job's one write; an empty path writes nothing and reports false.
    void write(const QString &path, const QByteArray &data, Written written);

private:
    struct Entry
    {
        std::unique_ptr<StagedFile> file;
        Written written;
    };
    static void pass(std::vector<Entry> &entries);

    QMutex m_mutex;
    int m_writing = 0;
    std::vector<Entry> m_staged;
};

} // namespace pf
