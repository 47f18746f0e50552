#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

namespace pf {

// Geometry of a stretchable image: which part of the image goes where when it is drawn into a
// rectangle of another size. Corners keep their size, edges stretch along their length and the
// centre stretches both ways. When the target is smaller than the two caps of an axis, both caps
// shrink in proportion so that they still meet. When the caps of an axis cover the whole image,
// the pixel where they meet stretches across the middle, as the phone draws such an image.
class NineSlice
{
public:
    struct Patch
    {
        QRectF source; // in the image, points
        QRectF target;
    };

    // `pixel` is the length of one of the image's pixels in points.
    static QList<Patch> patches(const QSizeF &imageSize, const QMarginsF &capInsets, const QRectF &target,
                                qreal pixel);
};

} // namespace pf
