#include "Platform/Foundation/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

// The rename is durable only once the folder's entry is on disk too.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool AtomicFile::write(const QString &path, const QByteArray &data, Error *error)
{
    const QFileInfo target(path);
    if (target.isDir())
        return fail(error, path, QStringLiteral("a folder is in the way"));
    const QString folder = target.absolutePath();
    // Created owner-only (0600), which the renamed file keeps: user defaults hold the token.
    QTemporaryFile temporary(folder + QDir::separator() + target.fileName() + QStringLiteral(".XXXXXX.tmp"));
    if (!temporary.open())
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
    syncFolder(folder);
    return true;
}

} // namespace pf
