#include "sample/UploadStore.h"

#include "sample/Sessions.h"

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

void UploadStore::store(const QString &key, const QByteArray &image)
{
    QMutexLocker lock(&mutex_);
    images_.insert(key, image);
}

std::optional<QByteArray> UploadStore::image(const QString &key) const
{
    QMutexLocker lock(&mutex_);
    const auto it = images_.constFind(key);
    if (it == images_.cend())
        return std::nullopt;
    return it.value();
}

} // namespace sample
