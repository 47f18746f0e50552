#include "Platform/Foundation/AtomicFile.h"

#include "Platform/Foundation/FolderSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// Opens the temporary and keeps it marked as in use for the write's life.
class OpenedTemporary
{
public:
    explicit OpenedTemporary(QTemporaryFile &file)
    {
        QMutexLocker locker(&TemporariesInUse::lock());
        if (file.open()) {
            m_key = TemporariesInUse::key(file.fileName());
            TemporariesInUse::paths().insert(m_key);
        }
    }
    ~OpenedTemporary()
    {
        QMutexLocker locker(&TemporariesInUse::lock());
        TemporariesInUse::paths().remove(m_key);
    }
    OpenedTemporary(const OpenedTemporary &) = delete;
    OpenedTemporary &operator=(const OpenedTemporary &) = delete;

    bool isOpen() const { return !m_key.isEmpty(); }

private:
    QString m_key;
};

} // namespace

bool AtomicFile::write(const QString &path, const QByteArray &data, Error *error)
{
    const QFileInfo target(path);
    if (target.isDir())
        return fail(error, path, QStringLiteral("a folder is in the way"));
    const QString folder = target.absolutePath();
    // Created owner-only (0600), which the renamed file keeps: user defaults hold the token.
    QTemporaryFile temporary(folder + QDir::separator() + target.fileName() + temporarySuffix);
    const OpenedTemporary opened(temporary);
    if (!opened.isOpen())
        return fail(error, path, temporary.errorString());
    if (temporary.write(data) != data.size() || !temporary.flush())
        return fail(error, path, temporary.errorString());
    if (::fsync(temporary.handle()) != 0)
        return fail(error, path, QString::fromLocal8Bit(std::strerror(errno)));
    temporary.close();
    // QFile::rename refuses to replace an existing file; rename(2) replaces it atomically.
    if (::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(error, path, QString::fromLocal8Bit(std::strerror(errno)));
    temporary.setAutoRemove(false);
    // The rename is durable only once the folder's entry is on disk too.
    FolderSync::afterRename(folder);
    return true;
}

int AtomicFile::removeStaleTemporaries(const QString &folder)
{
    const QDir dir(folder);
    int removed = 0;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (!isTemporaryName(name))
            continue;
        const QString path = dir.absoluteFilePath(name);
        QMutexLocker locker(&TemporariesInUse::lock());
        if (!TemporariesInUse::paths().contains(TemporariesInUse::key(path)) && QFile::remove(path))
            ++removed;
    }
    return removed;
}

bool AtomicFile::isTemporaryName(const QString &fileName)
{
    // QTemporaryFile puts letters and digits in place of the X's.
    static const QRegularExpression pattern(QStringLiteral("^.+\\.[A-Za-z0-9]{6}\\.tmp$"));
    return pattern.match(fileName).hasMatch();
}

} // namespace pf
