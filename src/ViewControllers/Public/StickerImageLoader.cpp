/*
 * Answers a sticker request from memory, then from the file on disk, then from the network. A load
 * that misses memory joins the waiters of its URL; the first of them starts the work and the later
 * ones ride along. Downloading and decoding both end in finish(), which answers the whole list, so
 * a failure arrives as a null image and nobody is left waiting.
 */
#include "ViewControllers/Public/StickerImageLoader.h"

#include "Core/API/Community/JurvanSDLibraryDiscover.h"
#include "Core/API/Transport/WelmFileDownloadOperation.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/Digest.h"
#include "Platform/UI/Screen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkRequest>

StickerImageLoader &StickerImageLoader::shared()
{
    static StickerImageLoader loader;
    return loader;
}

void StickerImageLoader::load(const QString &stickerId, const QString &icon, QObject *owner, Done done)
{
    const QUrl url(JurvanSDLibraryDiscover::stickerURLWithId(stickerId, icon));
    // The cache owns the picture and may evict it before the posted turn runs, so the closure
    // carries its own copy.
    if (const pf::AnimatedImage *kept = m_memory.object(url)) {
        pf::MainQueue::post(owner, [image = *kept, done = std::move(done)] { done(image); });
        return;
    }
    const QString path = url.isEmpty() ? QString() : filePath(url);
    if (path.isNull()) {
        pf::MainQueue::post(owner, [done = std::move(done)] { done({}); });
        return;
    }
    QList<Waiter> &waiters = m_waiting[url];
    waiters.append({owner, std::move(done)});
    // A second waiter means that a fetch or decode for this URL is already running, and its
    // finish() will answer this one too.
    if (waiters.size() > 1)
        return;
    // The size is 0 for a missing file as well as for an empty one, so both are downloaded.
    if (QFileInfo(path).size() > 0)
        decode(url, path);
    else
        fetch(url, path);
}

pf::AnimatedImage StickerImageLoader::cachedImage(const QString &stickerId, const QString &icon) const
{
    const pf::AnimatedImage *kept = m_memory.object(QUrl(JurvanSDLibraryDiscover::stickerURLWithId(stickerId, icon)));
    return kept ? *kept : pf::AnimatedImage();
}

void StickerImageLoader::clearMemory()
{
    m_memory.clear();
}

QString StickerImageLoader::filePath(const QUrl &url)
{
    const QString folder = QDir(pf::AppFolders::cachesPath()).filePath(FolderName);
    if (!QDir().mkpath(folder))
        return {};
    return pf::CheckedFileName::pathIn(folder, pf::Digest::md5Hex(url.toString()) + QStringLiteral(".gif"));
}

void StickerImageLoader::fetch(const QUrl &url, const QString &path)
{
    WelmFileDownloadOperation::start(WelmURLRequest{QNetworkRequest(url), "GET", {}}, path,
                                     [this, url, path](const auto &, const std::optional<pf::Error> &error) {
                                         if (error)
                                             finish(url, {});
                                         else
                                             decode(url, path);
                                     });
}

void StickerImageLoader::decode(const QUrl &url, const QString &path)
{
    // Read before the work is handed over, so that the worker gets a plain number and does not
    // touch the screen object.
    const qreal scale = pf::Screen::main().scale();
    pf::BackgroundQueue::run(
        [path, scale] {
            pf::AnimatedImage image = pf::AnimatedImage::fromFile(path, scale);
            // A file that is no picture is fetched again next time.
            if (image.isNull())
                QFile::remove(path);
            return image;
        },
        nullptr, [this, url](const pf::AnimatedImage &image) { finish(url, image); });
}

void StickerImageLoader::finish(const QUrl &url, const pf::AnimatedImage &image)
{
    // A null image is not kept, so the next load tries again. The cache takes ownership of the
    // copy; at the default cost of 1 each, it holds up to 64 pictures.
    if (!image.isNull())
        m_memory.insert(url, new pf::AnimatedImage(image));
    // The entry leaves the map before the callbacks run. A callback that loads the same URL again
    // then starts a new round instead of changing the list being walked.
    const QList<Waiter> waiters = m_waiting.take(url);
    for (const Waiter &waiter : waiters) {
        if (waiter.owner)
            waiter.done(image);
    }
}
