#include "Platform/UI/Images/ScaledImageCache.h"

#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/UI/Images/ImageCacheKey.h"

#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSemaphore>
#include <QtMath>

#include <atomic>
#include <memory>

namespace pf {

namespace {

qint64 s_made = 0;

// A larger pixmap would push many others out of the cache and be made again on later frames.
constexpr qint64 kCacheShareDivisor = 8;
// Smaller copies take less to draw than to hand to a worker.
constexpr qint64 kPreparedMinimumPixels = 128 * 128;
constexpr qsizetype kMostPrepared = 4;

QSize pixelsOf(const QSizeF &size, qreal scale)
{
    return {qCeil(size.width() * scale - 1e-6), qCeil(size.height() * scale - 1e-6)};
}

bool worthKeeping(const Image &image, const QSizeF &size, qreal scale, const QSize &pixels)
{
    return !image.isNull() && !size.isEmpty() && scale > 0
        && qint64(pixels.width()) * pixels.height() * 4
        <= qint64(QPixmapCache::cacheLimit()) * 1024 / kCacheShareDivisor;
}

QString keyOf(const Image &image, const QSizeF &size, qreal scale)
{
    static const QString prefix = QStringLiteral("pf.scaled/");
    return ImageCacheKey::of(prefix, image, {size.width(), size.height(), scale});
}

QImage drawnCopy(const Image &image, const QSizeF &size, qreal scale, const QSize &pixels)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    image.draw(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return picture;
}

// A copy drawn on a worker, unless the frame needs it before a worker has taken it up: whoever
// claims it first draws it. The GUI thread lets go of the picture's data before its last hold,
// so that no copy of it is released on the worker.
struct Prepared
{
    Image image;
    QImage picture;
    std::atomic_bool claimed = false;
    QSemaphore done;
};

// Never destroyed: a worker may still be drawing when the process ends.
QHash<QString, std::shared_ptr<Prepared>> &prepared()
{
    static auto *copies = new QHash<QString, std::shared_ptr<Prepared>>;
    return *copies;
}

// The prepared copy, waiting while a worker draws it; null when there is none or no worker took it up.
QImage takePrepared(const QString &key)
{
    const auto found = prepared().constFind(key);
    if (found == prepared().constEnd())
        return {};
    const std::shared_ptr<Prepared> copy = found.value();
    prepared().erase(found);
    if (copy->claimed.exchange(true)) {
        copy->done.acquire();
        copy->image = Image();
        return std::move(copy->picture);
    }
    copy->image = Image();
    return {};
}

} // namespace

QPixmap ScaledImageCache::scaled(const Image &image, const QSizeF &size, qreal scale)
{
    const QSize pixels = pixelsOf(size, scale);
    if (!worthKeeping(image, size, scale, pixels))
        return {};
    const QString key = keyOf(image, size, scale);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage picture = takePrepared(key);
    if (picture.isNull())
        picture = drawnCopy(image, size, scale, pixels);
    pixmap = QPixmap::fromImage(std::move(picture));
    QPixmapCache::insert(key, pixmap);
    ++s_made;
    return pixmap;
}

void ScaledImageCache::prepare(const Image &image, const QSizeF &size, qreal scale)
{
    const QSize pixels = pixelsOf(size, scale);
    if (!worthKeeping(image, size, scale, pixels) || qint64(pixels.width()) * pixels.height() < kPreparedMinimumPixels
        || prepared().size() >= kMostPrepared)
        return;
    const QString key = keyOf(image, size, scale);
    QPixmap kept;
    if (prepared().contains(key) || QPixmapCache::find(key, &kept))
        return;
    auto copy = std::make_shared<Prepared>();
    copy->image = image;
    prepared().insert(key, copy);
    BackgroundQueue::run([copy, size, scale, pixels] {
        if (copy->claimed.exchange(true))
            return;
        copy->picture = drawnCopy(copy->image, size, scale, pixels);
        copy->done.release();
    });
}

qint64 ScaledImageCache::madeCount()
{
    return s_made;
}

} // namespace pf
