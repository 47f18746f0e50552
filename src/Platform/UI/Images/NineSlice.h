#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

namespace pf {

// Geometry of a stretchable image: which part of the image goes where when it is drawn into a
// rectangle of another size. Corners keep their size, edges stretch along their length and the
// centre stretches both ways. When the target is smaller than the two caps of an axis, both caps
// shrink in proportion so that they still meet.
class NineSlice
{
public:
    struct Patch
    {
        QRectF source; // in the image, points
        QRectF target;
    };

    static QList<Patch> patches(const QSizeF &imageSize, const QMarginsF &capInsets, const QRectF &target);
};

} // namespace pf
