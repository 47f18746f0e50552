#pragma once

#include "Platform/UI/Images/Image.h"

#include <QSizeF>

// The smallest size with an image's aspect ratio that covers a view, and the image redrawn to
// it. Pure drawing on QImage, so it runs on a worker.
class CoveringImage
{
public:
    CoveringImage() = delete;

    // Empty when either size has no area.
    static QSizeF coveringSize(const QSizeF &imageSize, const QSizeF &viewSize);
    // The image drawn into a fresh transparent bitmap of the covering size at the scale; a null
    // image when there is nothing to draw or no area to cover.
    static pf::Image redrawn(const pf::Image &image, const QSizeF &viewSize, qreal scale);
    // The image unchanged but with the scale that makes its point size cover the view (no
    // redraw); a null image when either size has no area.
    static pf::Image rescaled(const pf::Image &image, const QSizeF &viewSize);
};
