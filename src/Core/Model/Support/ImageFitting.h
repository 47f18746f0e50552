#pragma once

#include <QImage>
#include <QSizeF>

// Pictures made no larger than a width or a size, keeping their proportions; smaller ones are
// answered unchanged. Any thread.
class ImageFitting
{
public:
    ImageFitting() = delete;

    static QImage fitToMaxWidth(qreal maxWidth, const QImage &image);
    // The longer side decides: a tall picture takes the size's height, a wide one its width.
    static QImage fitToSize(const QSizeF &size, const QImage &image);
};
