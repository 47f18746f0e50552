#pragma once

#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

class QColor;
class QPainter;

namespace pf {

// An image as screens see it: a bitmap with a scale (pixels per point), an orientation (photos
// keep the camera's) and optional cap insets that make it stretchable. A plain QImage converts
// implicitly, at scale 1 and upright.
class Image
{
public:
    enum class Orientation { Up, Down, Left, Right, UpMirrored, DownMirrored, LeftMirrored, RightMirrored };

    Image() = default;
    // Taken by value: a bitmap handed over (moved) is not copied when its scale is set.
    Image(QImage bitmap, qreal scale = 1.0, Orientation orientation = Orientation::Up); // NOLINT: implicit on purpose

    static Image fromFile(const QString &path, qreal scale = 1.0);
    static Image fromData(const QByteArray &data, qreal scale = 1.0);

    bool isNull() const { return m_bitmap.isNull(); }
    // Size in points, as drawn upright.
    QSizeF size() const;
    qreal scale() const { return m_scale; }
    Orientation orientation() const { return m_orientation; }
    // The bitmap as stored, before the orientation is applied.
    const QImage &bitmap() const { return m_bitmap; }
    // The bitmap turned upright; the stored one when it already is.
    QImage uprightBitmap() const;
    qint64 byteCost() const { return m_bitmap.sizeInBytes(); }

    Image withOrientation(Orientation orientation) const;
    // Caps in points: the corners keep their size and the middle parts stretch when drawn larger.
    Image resizableWithCapInsets(const QMarginsF &capInsets) const;
    bool isResizable() const { return m_resizable; }
    const QMarginsF &capInsets() const { return m_capInsets; }
    // Every opaque pixel takes the colour, keeping its alpha: how template icons take a tint.
    Image tinted(const QColor &color) const;

    // Draws upright into the target rectangle (points), stretching it; resizable images draw in
    // nine slices.
    void draw(QPainter &painter, const QRectF &target) const;

private:
    QImage m_bitmap;
    qreal m_scale = 1.0;
    Orientation m_orientation = Orientation::Up;
    QMarginsF m_capInsets;
    bool m_resizable = false;
};

} // namespace pf
