#include "sample/UploadStore.h"

#include "sample/Sessions.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryFile>

#include <cstdio>

namespace sample {

UploadStore::Grant UploadStore::grant()
{
    const QString token = Sessions::newToken();
    // A name per grant keeps pictures of different app runs apart, whose counters restart at 0.
    const QString targetName = QStringLiteral("up") + Sessions::newToken().left(8);
    QMutexLocker lock(&mutex_);
    scopes_.insert(token, {targetName, Clock::now() + lifetime_});
    return {token, targetName, lifetime_.count()};
}

void UploadStore::setLifetime(std::chrono::seconds lifetime)
{
    QMutexLocker lock(&mutex_);
    lifetime_ = lifetime;
}

UploadStore::Verdict UploadStore::admit(const QString &token, const QString &key) const
{
    QMutexLocker lock(&mutex_);
    const auto it = scopes_.constFind(token);
    if (token.isEmpty() || it == scopes_.cend())
        return Verdict::UnknownToken;
    if (Clock::now() >= it->expires)
        return Verdict::Expired;
    if (!key.startsWith(it->targetName + QLatin1Char('.')))
        return Verdict::KeyOutsideScope;
    return Verdict::Accepted;
}

std::shared_ptr<QTemporaryFile> UploadStore::newSpool() const
{
    if (!folder_.isValid())
        return nullptr;
    auto spool = std::make_shared<QTemporaryFile>(folder_.filePath(QStringLiteral("spool-XXXXXX")));
    return spool->open() ? spool : nullptr;
}

bool UploadStore::store(const QString &key, QTemporaryFile &spool)
{
    QMutexLocker lock(&mutex_);
    // Keys are plain names (ImageRequest::isValidId); rename(2) replaces an earlier picture.
    if (!spool.flush() || std::rename(QFile::encodeName(spool.fileName()).constData(),
                                      QFile::encodeName(folder_.filePath(key)).constData())
            != 0)
        return false;
    spool.setAutoRemove(false);
    keys_.insert(key);
    return true;
}

std::optional<QString> UploadStore::keepPicture(QTemporaryFile &spool)
{
    const auto size = pictureSize(spool);
    if (!size)
        return std::nullopt;
    const QString key =
        QStringLiteral("avatar.%1.%2.0.").arg(size->width()).arg(size->height()) + Sessions::newToken().left(8);
    if (!store(key, spool))
        return std::nullopt;
    return key;
}

std::optional<QSize> UploadStore::pictureSize(QTemporaryFile &spool)
{
    if (!spool.seek(0))
        return std::nullopt;
    QImageReader reader(&spool);
    const QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture.size();
}

std::optional<QByteArray> UploadStore::image(const QString &key) const
{
    QMutexLocker lock(&mutex_);
    QFile file(folder_.filePath(key));
    if (!keys_.contains(key) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace sample
