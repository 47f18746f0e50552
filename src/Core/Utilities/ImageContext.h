#pragma once

#include "Platform/UI/Images/Image.h"

#include <QImage>
#include <QPainter>
#include <QSizeF>

// A bitmap being drawn: the size in points at a scale (the screen's unless given), with a
// painter in points. What begins an image context on the phone makes one of these; taking the
// image ends it. An opaque context starts black, another one clear.
class ImageContext
{
public:
    ImageContext(const QSizeF &size, bool opaque, qreal scale = 0);
    ImageContext(const ImageContext &) = delete;
    ImageContext &operator=(const ImageContext &) = delete;

    QPainter &painter() { return m_painter; }
    // Ends the drawing; a null image for an empty size.
    pf::Image takeImage();

private:
    QImage m_bitmap;
    QPainter m_painter;
    qreal m_scale;
};
