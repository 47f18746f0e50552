#pragma once

#include "Platform/UI/Images/Image.h"
#include "Platform/UI/Images/ImageLoadOperation.h"
#include "Platform/UI/Images/ImageLoader.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// How screens read and fill the on-device image caches: the disk cache of the shared image
// loader (keyed by the URL's text), the named-image folder behind the drawn-image cache, and
// their clean-up. Lookups read files on the calling thread and never download. GUI thread,
// except the named-image folder operations, which any thread may use.
class ImageCacheAccess
{
public:
    using Completion = pf::ImageLoader::Completion;

    ImageCacheAccess() = delete;

    // Null when nothing is cached under the URL's key.
    static pf::Image imageForURL(const QUrl &url);
    // The first cached of: the plain URL, then the URLs constrained to 90 x 90, 90 x 63, 63 x 63
    // and 88 x 66 points.
    static pf::Image imageForImageId(const QString &imageId);
    static QString imagePathWithURL(const QUrl &url);
    static QString imagePathWithImageId(const QString &imageId);
    static bool isCachedImageForURL(const QUrl &url);
    static bool isCachedImageForId(const QString &imageId);
    // The pixel size of the id's cached picture (the plain URL's copy), read from the file's
    // header without decoding it; none when nothing readable is cached.
    static std::optional<QSize> cachedImageSizeForId(const QString &imageId);
    static bool isCachedImageForFileName(const QString &key);
    static pf::Image imageFromCacheForFileName(const QString &key);
    static void storeImage(const pf::Image &image, const QString &key, bool toDisk = true);

    // Through the shared loader, at full size; nil blocks are allowed. Progress is heard only
    // while the picture comes over the network.
    static pf::ImageLoadOperation downloadImageWithURL(const QUrl &url, pf::ImageLoader::Options options,
                                                       pf::ImageLoader::Progress progress, Completion completed);
    // Into the disk cache only, decoding nothing (what is in memory stays), retrying a URL that
    // failed before.
    static void downloadImageWithURL(const QUrl &url);
    static void downloadImageWithImageId(const QString &imageId);
    // Empties the disk cache in the background; `done` runs on the GUI thread afterwards.
    static void cleanImages(std::function<void()> done = {});
    // The disk cache's own expiry (the number of days does not change what goes).
    static void clearImageCacheForDayInterval(quint16 days);

    // Removes from a folder tree, in the background, every file at least `days` old (by its
    // creation date, rounded to whole days), except ".DS_Store" and names holding "@". Links are
    // removed like files, never followed. `done` runs on the GUI thread afterwards.
    static void clearDirectory(const QString &folderPath, int days, std::function<void()> done = {});

    static QString cachesDirectory();
    // "images" in the Caches folder, made when missing; nil when it cannot be made.
    static QString imageDirectory();
    // Null when the file is missing, empty or the key cannot name a file.
    static pf::Image imageForKey(const QString &key);
    // PNG, written atomically; nothing for an image without PNG data.
    static void setImage(const pf::Image &image, const QString &key);

    // The share thumbnail of a cached copy of the picture (ShareThumbnail), made in the
    // background; the completion gets it, or a null image when no copy is cached, on the GUI
    // thread.
    static void imageForWeChatWithImageId(const QString &imageId, std::function<void(const pf::Image &)> completion);

    // The URLs a cached copy of an id's picture may be under, in lookup order.
    static QList<QUrl> cachedURLCandidates(const QString &imageId);

private:
    static pf::ImageLoader &loader();
    static QString namedImagePath(const QString &key);
    static void removeOldFiles(const QString &folderPath, int days, const QDateTime &now);
};
