#include "UICommon/Images/CoveringImage.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

bool hasArea(const QSizeF &size)
{
    return size.width() > 0 && size.height() > 0;
}

qreal coveringRatio(const QSizeF &imageSize, const QSizeF &viewSize)
{
    return std::min(imageSize.width() / viewSize.width(), imageSize.height() / viewSize.height());
}

} // namespace

QSizeF CoveringImage::coveringSize(const QSizeF &imageSize, const QSizeF &viewSize)
{
    if (!hasArea(imageSize) || !hasArea(viewSize))
        return {};
    const qreal ratio = coveringRatio(imageSize, viewSize);
    return {imageSize.width() / ratio, imageSize.height() / ratio};
}

pf::Image CoveringImage::redrawn(const pf::Image &image, const QSizeF &viewSize, qreal scale)
{
    const QSizeF size = coveringSize(image.size(), viewSize);
    if (image.isNull() || size.isEmpty() || scale <= 0)
        return {};
    QImage bitmap(QSize(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))),
                  QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    bitmap.setDevicePixelRatio(scale);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    image.draw(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return pf::Image(bitmap, scale);
}

pf::Image CoveringImage::rescaled(const pf::Image &image, const QSizeF &viewSize)
{
    const QSize pixels = image.uprightBitmap().size();
    if (pixels.isEmpty() || !hasArea(viewSize))
        return {};
    return pf::Image(image.uprightBitmap(), coveringRatio(QSizeF(pixels), viewSize));
}
