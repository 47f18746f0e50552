#include "Platform/UI/Images/RoundedFillCache.h"

#include "Platform/UI/Images/ImageCacheKey.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QtMath>

namespace pf {

QPixmap RoundedFillCache::fill(QSizeF size, qreal radius, const QColor &colour, qreal scale)
{
    if (size.isEmpty() || scale <= 0)
        return {};
    static const QString prefix = QStringLiteral("pf.fill/");
    const QString key = ImageCacheKey::of(prefix, {size.width(), size.height(), radius, scale, qreal(colour.rgba())});
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage filled(qCeil(size.width() * scale - 1e-6), qCeil(size.height() * scale - 1e-6),
                  QImage::Format_ARGB32_Premultiplied);
    filled.setDevicePixelRatio(scale);
    filled.fill(Qt::transparent);
    QPainter painter(&filled);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    painter.end();
    pixmap = QPixmap::fromImage(std::move(filled));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace pf
