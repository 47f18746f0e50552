#include "Platform/Foundation/StagedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace pf {

namespace {

const QString temporarySuffix = QStringLiteral(".XXXXXX.tmp");

// The temporaries that staged files of this process are using. A temporary is created and
// marked under one lock, which a sweep takes too, so a sweep never sees one created but unmarked.
// Never destroyed: saves on other threads may still run while the process exits.
QMutex &inUseLock()
{
    static auto *const mutex = new QMutex;
    return *mutex;
}

QSet<QString> &inUsePaths()
{
    static auto *const inUse = new QSet<QString>;
    return *inUse;
}

QString key(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

StagedFile::StagedFile(const QString &path, const QByteArray &data)
    : m_path(path), m_temporary(QFileInfo(path).absoluteFilePath() + temporarySuffix)
{
    if (QFileInfo(path).isDir()) {
        fail(QStringLiteral("a folder is in the way"));
        return;
    }
    {
        QMutexLocker locker(&inUseLock());
        if (!m_temporary.open()) {
            fail(m_temporary.errorString());
            return;
        }
        m_key = key(m_temporary.fileName());
        inUsePaths().insert(m_key);
    }
    if (m_temporary.write(data) != data.size() || !m_temporary.flush())
        fail(m_temporary.errorString());
}

StagedFile::~StagedFile()
{
    QMutexLocker locker(&inUseLock());
    inUsePaths().remove(m_key);
}

bool StagedFile::fail(const QString &reason)
{
    if (m_failure.isEmpty())
        m_failure = reason;
    return false;
}

void StagedFile::startSync()
{
#ifdef SYNC_FILE_RANGE_WRITE
    if (m_failure.isEmpty())
        ::sync_file_range(m_temporary.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

bool StagedFile::sync()
{
    if (!m_failure.isEmpty())
        return false;
    return ::fsync(m_temporary.handle()) == 0 || fail(systemError());
}

bool StagedFile::commit()
{
    if (!m_failure.isEmpty())
        return false;
    m_temporary.close();
    // QFile::rename refuses to replace an existing file; rename(2) replaces it atomically.
    if (::rename(QFile::encodeName(m_temporary.fileName()).constData(), QFile::encodeName(m_path).constData()) != 0)
        return fail(systemError());
    m_temporary.setAutoRemove(false);
    return true;
}

bool StagedFile::removeIfStale(const QString &temporaryPath)
{
    QMutexLocker locker(&inUseLock());
    return !inUsePaths().contains(key(temporaryPath)) && QFile::remove(temporaryPath);
}

bool StagedFile::isTemporaryName(const QString &fileName)
{
    // QTemporaryFile puts letters and digits in place of the X's.
    static const QRegularExpression pattern(QStringLiteral("^.+\\.[A-Za-z0-9]{6}\\.tmp$"));
    return pattern.match(fileName).hasMatch();
}

void StagedFile::syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace pf
