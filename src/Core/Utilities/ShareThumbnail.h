#pragma once

#include "Platform/UI/Images/Image.h"

#include <QSizeF>

// The small picture that goes with a share to the chat platform, which takes at most 32 KB of
// bitmap: the picture is drawn again, smaller, until its uncompressed size fits. Any thread.
class ShareThumbnail
{
public:
    ShareThumbnail() = delete;

    // Halved while more than 100 KB, then divided by 1.1, until at most 32 KB (4 bytes a point).
    static QSizeF reducedSize(const QSizeF &points);
    // Drawn at the reduced size on a transparent bitmap at the screen scale.
    static pf::Image thumbnail(const pf::Image &image, qreal screenScale);
};
