#include "Platform/UI/Images/Image.h"

#include "Platform/UI/Images/NineSlice.h"
#include "Platform/UI/Images/ScaledImageCache.h"
#include "Platform/UI/PainterScale.h"

#include <QColor>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace pf {

namespace {

bool isSideways(Image::Orientation orientation)
{
    using O = Image::Orientation;
    return orientation == O::Left || orientation == O::Right || orientation == O::LeftMirrored
        || orientation == O::RightMirrored;
}

// The turn that brings a stored bitmap upright; mirrored forms flip first.
QTransform uprightTransform(Image::Orientation orientation)
{
    using O = Image::Orientation;
    QTransform transform;
    switch (orientation) {
    case O::Up: break;
    case O::Down: transform.rotate(180); break;
    case O::Left: transform.rotate(-90); break;
    case O::Right: transform.rotate(90); break;
    case O::UpMirrored: transform.scale(-1, 1); break;
    case O::DownMirrored: transform.scale(1, -1); break;
    // QTransform applies the later call first: these turn, then mirror. Left mirrored is the
    // transpose (EXIF 5), right mirrored the transverse (EXIF 7).
    case O::LeftMirrored: transform.scale(-1, 1).rotate(90); break;
    case O::RightMirrored: transform.scale(-1, 1).rotate(-90); break;
    }
    return transform;
}

// A screen's picture not drawn pixel for pixel is resampled, on Qt's thread pool, on every frame;
// a copy made once at the size and scale shown is copied instead. Only for widgets: a picture
// painted once (a rounded copy, a thumbnail) would only fill the cache.
bool drawsScaledCopy(QPainter &painter, const Image &image, const QRectF &target)
{
    const QTransform device = painter.deviceTransform();
    if (!painter.device() || painter.device()->devType() != QInternal::Widget || device.type() > QTransform::TxScale)
        return false;
    const QSizeF pixels = image.size() * image.scale();
    if (!image.isResizable() && std::abs(target.width() * device.m11() - pixels.width()) < 0.5
        && std::abs(target.height() * device.m22() - pixels.height()) < 0.5)
        return false;
    const QPixmap copy = ScaledImageCache::scaled(image, target.size(), PainterScale::of(painter));
    if (copy.isNull())
        return false;
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(target.topLeft(), copy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    return true;
}

} // namespace

Image::Image(QImage bitmap, qreal scale, Orientation orientation)
    : m_bitmap(std::move(bitmap)), m_scale(scale > 0 ? scale : 1.0), m_orientation(orientation)
{
    m_bitmap.setDevicePixelRatio(m_scale);
}

// Named as PNG, a file is read as PNG first: a reader left to find the format asks every image
// plugin about it, loading them all on the first picture of the run.
Image Image::fromFile(const QString &path, qreal scale)
{
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        QImage bitmap = reader.read();
        if (!bitmap.isNull())
            return Image(std::move(bitmap), scale);
    }
    return Image(QImage(path), scale);
}

Image Image::fromData(const QByteArray &data, qreal scale)
{
    return Image(QImage::fromData(data), scale);
}

QSizeF Image::size() const
{
    if (isNull())
        return QSizeF(0, 0);
    const QSizeF stored(m_bitmap.width() / m_scale, m_bitmap.height() / m_scale);
    return isSideways(m_orientation) ? stored.transposed() : stored;
}

QImage Image::uprightBitmap() const
{
    if (m_orientation == Orientation::Up || isNull())
        return m_bitmap;
    QImage upright = m_bitmap.transformed(uprightTransform(m_orientation));
    upright.setDevicePixelRatio(m_scale);
    return upright;
}

Image Image::withOrientation(Orientation orientation) const
{
    Image copy = *this;
    copy.m_orientation = orientation;
    return copy;
}

Image Image::resizableWithCapInsets(const QMarginsF &capInsets) const
{
    Image copy = *this;
    copy.m_capInsets = capInsets;
    copy.m_resizable = true;
    return copy;
}

Image Image::tinted(const QColor &color) const
{
    if (isNull())
        return *this;
    QImage tinted = m_bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&tinted);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), tinted.deviceIndependentSize()), color);
    painter.end();
    Image copy = *this;
    copy.m_bitmap = tinted;
    return copy;
}

void Image::draw(QPainter &painter, const QRectF &target) const
{
    if (isNull() || target.isEmpty() || drawsScaledCopy(painter, *this, target))
        return;
    const QImage upright = uprightBitmap();
    const QSizeF pointSize = size();
    if (!m_resizable) {
        painter.drawImage(target, upright, QRectF(QPointF(0, 0), QSizeF(upright.size())));
        return;
    }
    // Smoothing would sample across the seams between slices.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const NineSlice::Patch &patch : NineSlice::patches(pointSize, m_capInsets, target, 1 / m_scale)) {
        const QRectF source(patch.source.topLeft() * m_scale, patch.source.size() * m_scale);
        painter.drawImage(patch.target, upright, source);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

} // namespace pf
