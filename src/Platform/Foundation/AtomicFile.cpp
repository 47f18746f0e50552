#include "Platform/Foundation/AtomicFile.h"

#include "Platform/Foundation/FolderSync.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pf {

namespace {

bool fail(Error *error, const QString &path, const QString &reason)
{
    if (error)
        *error = Error::withDescription(AtomicFile::ErrorDomain, -1,
                                        QStringLiteral("未能写入“%1”").arg(path), reason);
    return false;
}

const QString temporarySuffix = QStringLiteral(".XXXXXX.tmp");

// The temporaries that writes of this process are using. A temporary is created and marked
// under one lock, which a sweep takes too, so a sweep never sees one created but unmarked.
class TemporariesInUse
{
public:
    // Never destroyed: saves on other threads may still run while the process exits.
    static QMutex &lock()
    {
        static auto *const mutex = new QMutex;
        return *mutex;
    }
    static QSet<QString> &paths()
    {
        static auto *const inUse = new QSet<QString>;
        return *inUse;
    }
    static QString key(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }
};

// Whether the open file is still the one the path names.
bool isStillAt(int handle, const QString &path)
{
    struct stat opened{};
    struct stat named{};
    return ::fstat(handle, &opened) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// The temporary of one write: open, marked as in use and locked for the write's life. The mark
// keeps this process's sweeps away from the moment the file exists; the lock keeps those of other
// processes away. A sweep of another process may still take the file between its creation and
// the lock, so the file counts only once locked and still in place; else another is made.
class LockedTemporary
{
public:
    explicit LockedTemporary(const QString &nameTemplate)
    {
        for (int attempt = 0; attempt < kAttempts && !m_file; ++attempt) {
            auto file = std::make_unique<QTemporaryFile>(nameTemplate);
            if (!openMarked(*file)) {
                m_error = file->errorString();
                return;
            }
            if (::flock(file->handle(), LOCK_EX) == 0 && isStillAt(file->handle(), file->fileName())) {
                m_file = std::move(file);
                return;
            }
            unmark();
            file->setAutoRemove(false); // gone already, or not ours to remove
        }
        m_error = QStringLiteral("the temporary file was taken away");
    }
    ~LockedTemporary() { unmark(); }
    LockedTemporary(const LockedTemporary &) = delete;
    LockedTemporary &operator=(const LockedTemporary &) = delete;

    // Null when none could be made.
    QTemporaryFile *file() const { return m_file.get(); }
    const QString &errorString() const { return m_error; }

private:
    static constexpr int kAttempts = 3;

    bool openMarked(QTemporaryFile &file)
    {
        QMutexLocker locker(&TemporariesInUse::lock());
        if (!file.open())
            return false;
        m_key = TemporariesInUse::key(file.fileName());
        TemporariesInUse::paths().insert(m_key);
        return true;
    }
    void unmark()
    {
        QMutexLocker locker(&TemporariesInUse::lock());
        TemporariesInUse::paths().remove(m_key);
        m_key.clear();
    }

    std::unique_ptr<QTemporaryFile> m_file;
    QString m_key;
    QString m_error;
};

// Removes a temporary that no write holds: none of this process marks it, and no process holds
// its lock (a killed writer's lock went with it).
bool removeIfUnheld(const QString &path)
{
    QMutexLocker locker(&TemporariesInUse::lock());
    if (TemporariesInUse::paths().contains(TemporariesInUse::key(path)))
        return false;
    const QByteArray name = QFile::encodeName(path);
    const int handle = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (handle < 0)
        return false;
    const bool removed =
        ::flock(handle, LOCK_EX | LOCK_NB) == 0 && isStillAt(handle, path) && ::unlink(name.constData()) == 0;
    ::close(handle);
    return removed;
}

} // namespace

bool AtomicFile::write(const QString &path, const QByteArray &data, Error *error, Durability durability)
{
    const QFileInfo target(path);
    if (target.isDir())
        return fail(error, path, QStringLiteral("a folder is in the way"));
    const QString folder = target.absolutePath();
    // Created owner-only (0600), which the renamed file keeps: user defaults hold the token.
    const LockedTemporary temporary(folder + QDir::separator() + target.fileName() + temporarySuffix);
    QTemporaryFile *file = temporary.file();
    if (!file)
        return fail(error, path, temporary.errorString());
    if (file->write(data) != data.size() || !file->flush())
        return fail(error, path, file->errorString());
    if (durability == Durability::Synced && ::fsync(file->handle()) != 0)
        return fail(error, path, QString::fromLocal8Bit(std::strerror(errno)));
    // Renamed while still open and locked, so that no sweep takes it first. QFile::rename refuses
    // to replace an existing file; rename(2) replaces it atomically.
    if (::rename(QFile::encodeName(file->fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(error, path, QString::fromLocal8Bit(std::strerror(errno)));
    file->setAutoRemove(false);
    // The rename is durable only once the folder's entry is on disk too.
    if (durability == Durability::Synced)
        FolderSync::afterRename(folder);
    return true;
}

int AtomicFile::removeStaleTemporaries(const QString &folder)
{
    const QDir dir(folder);
    int removed = 0;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (isTemporaryName(name) && removeIfUnheld(dir.absoluteFilePath(name)))
            ++removed;
    }
    return removed;
}

int AtomicFile::removeStaleTemporariesUnder(const QString &root)
{
    int removed = removeStaleTemporaries(root);
    QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (folders.hasNext())
        removed += removeStaleTemporaries(folders.next());
    return removed;
}

bool AtomicFile::isTemporaryName(const QString &fileName)
{
    // QTemporaryFile puts letters and digits in place of the X's.
    static const QRegularExpression pattern(QStringLiteral("^.+\\.[A-Za-z0-9]{6}\\.tmp$"));
    return pattern.match(fileName).hasMatch();
}

} // namespace pf
