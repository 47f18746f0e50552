#include "Platform/UI/Images/ScaledImageCache.h"

#include "Platform/UI/Images/ImageCacheKey.h"

#include <QPainter>
#include <QPixmapCache>
#include <QtMath>

namespace pf {

namespace {

qint64 s_made = 0;

// A larger pixmap would push many others out of the cache and be made again on later frames.
constexpr qint64 kCacheShareDivisor = 8;

} // namespace

QPixmap ScaledImageCache::scaled(const Image &image, const QSizeF &size, qreal scale)
{
    if (image.isNull() || size.isEmpty() || scale <= 0)
        return {};
    const QSize pixels(qCeil(size.width() * scale - 1e-6), qCeil(size.height() * scale - 1e-6));
    if (qint64(pixels.width()) * pixels.height() * 4 > qint64(QPixmapCache::cacheLimit()) * 1024 / kCacheShareDivisor)
        return {};
    static const QString prefix = QStringLiteral("pf.scaled/");
    const QString key = ImageCacheKey::of(prefix, image, {size.width(), size.height(), scale});
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    image.draw(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    pixmap = QPixmap::fromImage(std::move(picture));
    QPixmapCache::insert(key, pixmap);
    ++s_made;
    return pixmap;
}

qint64 ScaledImageCache::madeCount()
{
    return s_made;
}

} // namespace pf
