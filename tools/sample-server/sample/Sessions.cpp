#include "sample/Sessions.h"

#include <QRandomGenerator>

#include <array>

namespace sample {

QString Sessions::open(qint64 userId)
{
    const QString token = newToken();
    QMutexLocker lock(&mutex_);
    users_.insert(token, userId);
    return token;
}

std::optional<qint64> Sessions::userOf(const QString &token) const
{
    QMutexLocker lock(&mutex_);
    const auto it = users_.constFind(token);
    if (token.isEmpty() || it == users_.cend())
        return std::nullopt;
    return it.value();
}

bool Sessions::close(const QString &token)
{
    QMutexLocker lock(&mutex_);
    return users_.remove(token) > 0;
}

QString Sessions::newToken()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QByteArray bytes(reinterpret_cast<const char *>(words.data()), sizeof words);
    return QString::fromLatin1(bytes.toHex());
}

} // namespace sample
