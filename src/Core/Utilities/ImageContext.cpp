/*
 * Allocates a bitmap of the point size times the scale, keeps a painter open on it while callers
 * draw, and wraps the pixels in an image when they are taken; an empty size leaves the painter
 * inactive.
 */
#include "Core/Utilities/ImageContext.h"

#include "Platform/UI/Screen.h"

#include <cmath>

namespace {

QImage bitmapFor(const QSizeF &size, bool opaque, qreal scale)
{
    // Rounded up so that a partial pixel is kept: 10.5 points at scale 3 are 31.5 and give 32.
    const int width = int(std::ceil(size.width() * scale));
    const int height = int(std::ceil(size.height() * scale));
    if (width <= 0 || height <= 0)
        return {};
    QImage bitmap(width, height, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(opaque ? Qt::black : Qt::transparent);
    bitmap.setDevicePixelRatio(scale);
    return bitmap;
}

} // namespace

ImageContext::ImageContext(const QSizeF &size, bool opaque, qreal scale)
    : m_scale(scale > 0 ? scale : pf::Screen::main().scale())
{
    m_bitmap = bitmapFor(size, opaque, m_scale);
    if (!m_bitmap.isNull()) {
        m_painter.begin(&m_bitmap);
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
}

pf::Image ImageContext::takeImage()
{
    // The painter has to be ended before the bitmap it draws on is handed over.
    if (m_painter.isActive())
        m_painter.end();
    return m_bitmap.isNull() ? pf::Image() : pf::Image(m_bitmap, m_scale);
}
