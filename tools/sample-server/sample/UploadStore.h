#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSize>
#include <QString>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <optional>

class QTemporaryFile;

namespace sample {

// The cloud store's side of picture uploads: short-lived upload tokens, each scoped to a name
// prefix, and the pictures uploaded under them, kept as files in a temporary folder of the
// server's for the image host to serve. Uploads stream into that folder as they arrive, so the
// server's memory stays the same however many pictures it keeps.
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
    // An open, empty file in the store's folder for a file part's bytes as they arrive; removed
    // with its last holder unless stored. Null when no file can be made.
    std::shared_ptr<QTemporaryFile> newSpool() const;
    // Keeps the spooled picture under the key, in place of any earlier one; false when it cannot.
    bool store(const QString &key, QTemporaryFile &spool);
    // Keeps a picture posted to the API under a new id of its size ("avatar.W.H.0.<8 hex>"), so
    // the image host serves what was sent; nothing when the spool holds no picture.
    std::optional<QString> keepPicture(QTemporaryFile &spool);
    // The size of the picture in the spool, decoded from the file so that only the picture, never
    // the upload's bytes, is in memory; nothing when it holds none.
    static std::optional<QSize> pictureSize(QTemporaryFile &spool);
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
    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/sample-uploads-XXXXXX")};
    QSet<QString> keys_;
};

} // namespace sample
