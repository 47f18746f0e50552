#include "Core/Utilities/ImageCacheAccess.h"

#include "Core/Utilities/ImageURLs.h"
#include "Core/Utilities/ShareThumbnail.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/Screen.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace {

const QSizeF thumbnailSizes[] = {{90, 90}, {90, 63}, {63, 63}, {88, 66}};

pf::Image decodedAtFullSize(const QByteArray &data)
{
    return data.isEmpty() ? pf::Image() : pf::ImageDecoder::decode(data, pf::ImageDecoder::Target{QSizeF(), 1.0});
}

} // namespace

pf::ImageLoader &ImageCacheAccess::loader()
{
    return *pf::ImageLoader::shared();
}

pf::Image ImageCacheAccess::imageForURL(const QUrl &url)
{
    if (url.isEmpty())
        return {};
    return imageFromCacheForFileName(pf::ImageLoader::cacheKey(url));
}

QList<QUrl> ImageCacheAccess::cachedURLCandidates(const QString &imageId)
{
    QList<QUrl> urls{ImageURLs::imageURLWithImageId(imageId)};
    for (const QSizeF &size : thumbnailSizes)
        urls.append(ImageURLs::imageURLWithImageId(imageId, size));
    return urls;
}

pf::Image ImageCacheAccess::imageForImageId(const QString &imageId)
{
    for (const QUrl &url : cachedURLCandidates(imageId)) {
        const pf::Image image = imageForURL(url);
        if (!image.isNull())
            return image;
    }
    return {};
}

QString ImageCacheAccess::imagePathWithURL(const QUrl &url)
{
    return loader().diskCache().pathForKey(pf::ImageLoader::cacheKey(url));
}

QString ImageCacheAccess::imagePathWithImageId(const QString &imageId)
{
    return imagePathWithURL(ImageURLs::imageURLWithImageId(imageId));
}

bool ImageCacheAccess::isCachedImageForURL(const QUrl &url)
{
    return QFileInfo::exists(imagePathWithURL(url));
}

bool ImageCacheAccess::isCachedImageForId(const QString &imageId)
{
    return isCachedImageForURL(ImageURLs::imageURLWithImageId(imageId));
}

std::optional<QSize> ImageCacheAccess::cachedImageSizeForId(const QString &imageId)
{
    QImageReader reader(imagePathWithImageId(imageId));
    const QSize size = reader.size();
    return size.isValid() ? std::optional<QSize>(size) : std::nullopt;
}

bool ImageCacheAccess::isCachedImageForFileName(const QString &key)
{
    return loader().diskCache().contains(key);
}

pf::Image ImageCacheAccess::imageFromCacheForFileName(const QString &key)
{
    if (key.isEmpty())
        return {};
    return decodedAtFullSize(loader().diskCache().data(key));
}

void ImageCacheAccess::storeImage(const pf::Image &image, const QString &key, bool toDisk)
{
    loader().storeImage(image, key, toDisk);
}

pf::ImageLoadOperation ImageCacheAccess::downloadImageWithURL(const QUrl &url, pf::ImageLoader::Options options,
                                                              pf::ImageLoader::Progress progress, Completion completed)
{
    if (!completed)
        completed = [](const pf::ImageLoadResult &) {};
    return loader().load(url, pf::ImageDecoder::Target{QSizeF(), 1.0}, options, std::move(completed),
                         std::move(progress));
}

void ImageCacheAccess::downloadImageWithURL(const QUrl &url)
{
    loader().prefetch(url);
}

void ImageCacheAccess::downloadImageWithImageId(const QString &imageId)
{
    downloadImageWithURL(ImageURLs::imageURLWithImageId(imageId));
}

void ImageCacheAccess::cleanImages(std::function<void()> done)
{
    loader().clearDisk(std::move(done));
}

void ImageCacheAccess::clearImageCacheForDayInterval(quint16)
{
    loader().removeExpiredFromDisk();
}

void ImageCacheAccess::clearDirectory(const QString &folderPath, int days, std::function<void()> done)
{
    pf::BackgroundQueue::run([folderPath, days, now = pf::Clock::now(), done = std::move(done)] {
        removeOldFiles(folderPath, days, now);
        if (done)
            pf::MainQueue::post(done);
    });
}

void ImageCacheAccess::removeOldFiles(const QString &folderPath, int days, const QDateTime &now)
{
    constexpr double secondsPerDay = 24 * 60 * 60;
    const QFileInfoList entries =
        QDir(folderPath).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            removeOldFiles(entry.filePath(), days, now);
            continue;
        }
        const QString name = entry.fileName();
        if (name == QLatin1String(".DS_Store") || name.contains(QLatin1Char('@')))
            continue;
        const QDateTime created = entry.birthTime().isValid() ? entry.birthTime() : entry.lastModified();
        if (!created.isValid())
            continue;
        if (std::round(created.secsTo(now) / secondsPerDay) >= days)
            QFile::remove(entry.filePath());
    }
}

QString ImageCacheAccess::cachesDirectory()
{
    return pf::AppFolders::cachesPath();
}

QString ImageCacheAccess::imageDirectory()
{
    const QString folder = QDir(cachesDirectory()).filePath(QStringLiteral("images"));
    return QDir().mkpath(folder) ? folder : QString();
}

QString ImageCacheAccess::namedImagePath(const QString &key)
{
    const QString folder = imageDirectory();
    return folder.isNull() ? QString() : pf::CheckedFileName::pathIn(folder, key);
}

pf::Image ImageCacheAccess::imageForKey(const QString &key)
{
    const QString path = namedImagePath(key);
    if (path.isNull())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? decodedAtFullSize(file.readAll()) : pf::Image();
}

void ImageCacheAccess::setImage(const pf::Image &image, const QString &key)
{
    const QString path = namedImagePath(key);
    if (path.isNull() || image.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.uprightBitmap().save(&buffer, "PNG") && !png.isEmpty())
        pf::AtomicFile::write(path, png);
}

void ImageCacheAccess::imageForWeChatWithImageId(const QString &imageId,
                                                 std::function<void(const pf::Image &)> completion)
{
    if (imageId.isNull()) {
        pf::MainQueue::post([completion = std::move(completion)] { completion({}); });
        return;
    }
    // The last resort is a 50 x 50 copy.
    QList<QUrl> urls = cachedURLCandidates(imageId);
    urls.append(ImageURLs::imageURLWithImageId(imageId, 50, 50));
    pf::BackgroundQueue::run(
        [disk = loader().diskCache(), urls, scale = pf::Screen::main().scale()] {
            for (const QUrl &url : urls) {
                const pf::Image cached = decodedAtFullSize(disk.data(pf::ImageLoader::cacheKey(url)));
                if (!cached.isNull())
                    return ShareThumbnail::thumbnail(cached, scale);
            }
            return pf::Image();
        },
        pf::ContextGuard(), std::move(completion));
}
