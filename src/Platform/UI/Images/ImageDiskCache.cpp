#include "Platform/UI/Images/ImageDiskCache.h"

#include "Platform/Foundation/AtomicFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace pf {

namespace {

// The stored images; a write's temporary is the writer's until renamed (a killed write's goes
// with the application's sweep of stale temporaries).
QFileInfoList cacheFiles(const QString &folder)
{
    QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    files.removeIf([](const QFileInfo &file) { return AtomicFile::isTemporaryName(file.fileName()); });
    return files;
}

} // namespace

ImageDiskCache::ImageDiskCache(QString folder, Limits limits) : m_folder(std::move(folder)), m_limits(limits) {}

QString ImageDiskCache::pathForKey(const QString &key) const
{
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex();
    return m_folder + QLatin1Char('/') + QString::fromLatin1(digest);
}

bool ImageDiskCache::contains(const QString &key) const
{
    return QFileInfo::exists(pathForKey(key));
}

QByteArray ImageDiskCache::data(const QString &key) const
{
    QFile file(pathForKey(key));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool ImageDiskCache::store(const QString &key, const QByteArray &data) const
{
    // Not synced to the disk, which a cache can do without and which would cost more than the
    // download; a reader still never sees half a file.
    return QDir().mkpath(m_folder) && AtomicFile::write(pathForKey(key), data, nullptr, AtomicFile::Durability::Unsynced);
}

void ImageDiskCache::remove(const QString &key) const
{
    QFile::remove(pathForKey(key));
}

void ImageDiskCache::removeAll() const
{
    for (const QFileInfo &info : cacheFiles(m_folder))
        QFile::remove(info.absoluteFilePath());
}

void ImageDiskCache::removeExpired() const
{
    removeOlderThan(m_limits.maxAgeSeconds);
    trimToSize();
}

void ImageDiskCache::removeOlderThan(qint64 ageSeconds) const
{
    const QDateTime cutoff = QDateTime::currentDateTimeUtc().addSecs(-ageSeconds);
    for (const QFileInfo &info : cacheFiles(m_folder)) {
        if (info.lastModified().toUTC() < cutoff)
            QFile::remove(info.absoluteFilePath());
    }
}

qint64 ImageDiskCache::totalBytes() const
{
    qint64 total = 0;
    for (const QFileInfo &info : cacheFiles(m_folder))
        total += info.size();
    return total;
}

void ImageDiskCache::trimToSize() const
{
    QFileInfoList files = cacheFiles(m_folder);
    qint64 total = 0;
    for (const QFileInfo &info : files)
        total += info.size();
    if (total <= m_limits.maxBytes)
        return;
    std::sort(files.begin(), files.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    const qint64 goal = m_limits.maxBytes / 2;
    for (const QFileInfo &info : files) {
        if (total <= goal)
            break;
        if (QFile::remove(info.absoluteFilePath()))
            total -= info.size();
    }
}

} // namespace pf
