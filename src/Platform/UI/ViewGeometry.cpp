#include "Platform/UI/ViewGeometry.h"

#include <QtMath>

namespace pf {

namespace {

// Absorbs the rounding noise of sums like 10.1 + 0.2 so that whole-point frames stay whole.
constexpr qreal kPixelEpsilon = 1e-6;

QRectF centredOn(const QPointF &centre, const QSizeF &size)
{
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

} // namespace

QTransform ViewGeometry::linearPart(const QTransform &transform)
{
    return QTransform(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0);
}

QRectF ViewGeometry::transformedFrame(const QRectF &frame, const QTransform &transform)
{
    if (transform.type() == QTransform::TxNone)
        return frame;
    const QPointF translation(transform.dx(), transform.dy());
    if (transform.type() == QTransform::TxTranslate)
        return frame.translated(translation);
    return linearPart(transform).mapRect(centredOn(QPointF(), frame.size())).translated(frame.center() + translation);
}

QRectF ViewGeometry::untransformedFrame(const QRectF &frame, const QTransform &transform, const QSizeF &oldSize)
{
    const QPointF translation(transform.dx(), transform.dy());
    if (transform.type() <= QTransform::TxTranslate)
        return frame.translated(-translation);
    bool invertible = false;
    const QTransform inverse = linearPart(transform).inverted(&invertible);
    const QSizeF size = invertible ? inverse.mapRect(centredOn(QPointF(), frame.size())).size() : oldSize;
    return centredOn(frame.center() - translation, size);
}

ViewGeometry::Pixels ViewGeometry::pixelsFor(const QPointF &topLeft, const QSizeF &size)
{
    const QPoint pixel(qFloor(topLeft.x() + kPixelEpsilon), qFloor(topLeft.y() + kPixelEpsilon));
    const QPointF fraction = topLeft - QPointF(pixel);
    const QSize pixels(qMax(0, qCeil(fraction.x() + size.width() - kPixelEpsilon)),
                       qMax(0, qCeil(fraction.y() + size.height() - kPixelEpsilon)));
    const bool exact = qAbs(fraction.x()) < kPixelEpsilon && qAbs(fraction.y()) < kPixelEpsilon
        && qAbs(pixels.width() - size.width()) < kPixelEpsilon && qAbs(pixels.height() - size.height()) < kPixelEpsilon;
    return {QRect(pixel, pixels), fraction, exact};
}

bool ViewGeometry::sameFraction(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < kPixelEpsilon && qAbs(a.y() - b.y()) < kPixelEpsilon;
}

} // namespace pf
