#include "Platform/UI/Images/RoundedImageCache.h"

#include "Platform/UI/Images/ImageCacheKey.h"
#include "Platform/UI/ViewChrome.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QtMath>


namespace pf {

namespace {

QString keyFor(const Image &image, const RoundedImageCache::Shape &shape)
{
    static const QString prefix = QStringLiteral("pf.rounded/");
    const QRectF &p = shape.placed;
    return ImageCacheKey::of(prefix, image, {shape.size.width(), shape.size.height(), p.x(), p.y(), p.width(),
                                             p.height(), shape.radius, shape.scale, shape.borderWidth,
                                             qreal(shape.borderColor.rgba())});
}

QImage canvas(const RoundedImageCache::Shape &shape)
{
    const QSize pixels(qCeil(shape.size.width() * shape.scale - 1e-6), qCeil(shape.size.height() * shape.scale - 1e-6));
    QImage made(pixels, QImage::Format_ARGB32_Premultiplied);
    made.setDevicePixelRatio(shape.scale);
    made.fill(Qt::transparent);
    return made;
}

QPixmap draw(const Image &image, const RoundedImageCache::Shape &shape)
{
    QImage picture = canvas(shape);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    image.draw(painter, shape.placed);
    painter.end();
    // The rounded rectangle with soft edges, then the picture over all of it, kept only inside.
    QImage rounded = canvas(shape);
    painter.begin(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(QPointF(0, 0), shape.size), shape.radius, shape.radius);
    painter.fillPath(corners, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(QPointF(0, 0), picture);
    // Stroked once here rather than over the picture on every frame; over is associative, so
    // what shows is the same.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    ViewChrome{QColor(), shape.radius, shape.borderWidth, shape.borderColor}.paintBorder(painter,
                                                                                     QRectF(QPointF(0, 0), shape.size));
    painter.end();
    return QPixmap::fromImage(std::move(rounded));
}

} // namespace

QPixmap RoundedImageCache::rounded(const Image &image, const Shape &shape)
{
    if (image.isNull() || shape.size.isEmpty() || shape.scale <= 0)
        return {};
    const QString key = keyFor(image, shape);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = draw(image, shape);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace pf
