/*
 * Finds a size in points whose bitmap fits the limit, then redraws the picture at that size, with
 * the screen scale applied to the pixels only.
 */
#include "Core/Utilities/ShareThumbnail.h"

#include <QPainter>

#include <cmath>

namespace {

double kilobytes(const QSizeF &points)
{
    // Four bytes a point over 1024 bytes is a division by 256.
    return std::floor(points.width() * points.height() / 256.0);
}

} // namespace

QSizeF ShareThumbnail::reducedSize(const QSizeF &points)
{
    QSizeF size = points;
    double divisor = 2.0;
    while (kilobytes(size) > 32) {
        // A 400 by 400 picture (625 KB) goes to 200 (156), then 100 (39); from there the divisor
        // is 1.1, and about 90.9 (32) ends the loop.
        size /= divisor;
        if (kilobytes(size) < 101)
            divisor = 1.1;
    }
    return size;
}

pf::Image ShareThumbnail::thumbnail(const pf::Image &image, qreal screenScale)
{
    const QSizeF size = reducedSize(image.size());
    // At least one pixel each way, since a QImage without area cannot be painted on.
    QImage bitmap(qMax(1, qCeil(size.width() * screenScale)), qMax(1, qCeil(size.height() * screenScale)),
                  QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(screenScale, screenScale);
    image.draw(painter, QRectF(QPointF(), size));
    painter.end();
    return pf::Image(bitmap, screenScale);
}
