#pragma once

#include "Platform/UI/Images/Image.h"

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>

namespace pf {

// Pictures shown with rounded corners (round avatars, rounded thumbnails), each rounded once at
// the device scale and kept in the shared pixmap cache: a rounded view then copies pixels on
// every frame instead of clipping to a path. GUI thread.
class RoundedImageCache
{
public:
    struct Shape {
        QSizeF size;   // the rounded area, in points
        QRectF placed; // where the image lies within it
        qreal radius = 0;
        qreal scale = 1; // device pixels per point
        // A ring along the rounded edge, drawn over the picture as the view's border would be.
        qreal borderWidth = 0;
        QColor borderColor;
    };

    // The image drawn into the shape, outside the rounded corners transparent (antialiased), with
    // the shape's border over it; a pixmap of the shape's device size with that device pixel
    // ratio. Null for an empty shape.
    static QPixmap rounded(const Image &image, const Shape &shape);
};

} // namespace pf
