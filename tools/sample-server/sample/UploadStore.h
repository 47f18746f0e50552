#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <chrono>
#include <optional>

namespace sample {

// The cloud store's side of picture uploads: short-lived upload tokens, each scoped to a name
// prefix, and the pictures uploaded under them, kept in memory for the image host to serve.
class UploadStore {
public:
    struct Grant {
        QString token;
        QString targetName;
        qint64 expireSeconds = 0;
    };

    enum class Verdict { Accepted, UnknownToken, Expired, KeyOutsideScope };

    Grant grant();
    void setLifetime(std::chrono::seconds lifetime);
    // An upload is accepted only with a live token and a key that begins with its target name.
    Verdict admit(const QString &token, const QString &key) const;
    void store(const QString &key, const QByteArray &image);
    std::optional<QByteArray> image(const QString &key) const;

private:
    using Clock = std::chrono::steady_clock;

    struct Scope {
        QString targetName;
        Clock::time_point expires;
    };

    mutable QMutex mutex_;
    std::chrono::seconds lifetime_{3600};
    QHash<QString, Scope> scopes_;
    QHash<QString, QByteArray> images_;
};

} // namespace sample
