#pragma once

#include "Platform/UI/Images/AnimatedImage.h"

#include <QCache>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

// The animated pictures of stickers that no local emoticon set holds: fetched once from the
// server's sticker path into a Caches file named by the address's digest (never by the sticker's
// own texts), decoded on the thread pool, kept in memory. Loads of one sticker share one fetch.
// GUI thread.
class StickerImageLoader
{
public:
    using Done = std::function<void(const pf::AnimatedImage &image)>;

    static inline const QString FolderName = QStringLiteral("Stickers");

    static StickerImageLoader &shared();

    // The sticker's frames on a later turn of the main queue, a null image when they cannot be
    // had; dropped when the owner is gone by then.
    void load(const QString &stickerId, const QString &icon, QObject *owner, Done done);
    // The frames kept in memory now; null when a load would have to wait.
    pf::AnimatedImage cachedImage(const QString &stickerId, const QString &icon) const;
    // Drops the decoded pictures (the files stay).
    void clearMemory();

private:
    struct Waiter
    {
        QPointer<QObject> owner;
        Done done;
    };

    StickerImageLoader() = default;
    static QString filePath(const QUrl &url);
    void fetch(const QUrl &url, const QString &path);
    void decode(const QUrl &url, const QString &path);
    void finish(const QUrl &url, const pf::AnimatedImage &image);

    QCache<QUrl, pf::AnimatedImage> m_memory{64};
    QHash<QUrl, QList<Waiter>> m_waiting;
};
