#pragma once

#include <QByteArray>
#include <QString>

namespace pf {

// Encoded images kept as files in one folder, one file per key (named by the key's MD5), bounded
// by age and total size. Every call does file work on the calling thread: the image loader calls
// it from its workers; quick existence checks are fine anywhere.
class ImageDiskCache
{
public:
    struct Limits
    {
        qint64 maxBytes = 200LL * 1024 * 1024;
        qint64 maxAgeSeconds = 7LL * 24 * 3600;
    };

    ImageDiskCache(QString folder, Limits limits);

    const QString &folder() const { return m_folder; }
    const Limits &limits() const { return m_limits; }

    QString pathForKey(const QString &key) const;
    bool contains(const QString &key) const;
    // Empty when the key has no file.
    QByteArray data(const QString &key) const;
    // Readers see the old file or the whole new one.
    bool store(const QString &key, const QByteArray &data) const;
    void remove(const QString &key) const;
    void removeAll() const;
    // Files written before the limit age go; then, while the folder is over its byte bound, the
    // oldest go until it is within half of it.
    void removeExpired() const;
    void removeOlderThan(qint64 ageSeconds) const;
    qint64 totalBytes() const;

private:
    void trimToSize() const;

    QString m_folder;
    Limits m_limits;
};

} // namespace pf
