#pragma once

#include "Platform/UI/Images/Image.h"

#include <QPixmap>
#include <QSizeF>

namespace pf {

// Pictures a screen shows at another size than their own (stretched placeholders, nine-slice
// backgrounds, icons drawn smaller), each drawn once at the size and device scale shown and kept
// in the shared pixmap cache: a frame then copies pixels instead of resampling the picture on
// Qt's thread pool. GUI thread.
class ScaledImageCache
{
public:
    ScaledImageCache() = delete;

    // The image drawn (stretched, in nine slices when resizable) into a pixmap of that size in
    // points at that scale in device pixels per point, with that device pixel ratio. Null when
    // the pixmap would take too large a share of the cache to be worth keeping.
    static QPixmap scaled(const Image &image, const QSizeF &size, qreal scale);
    // Pixmaps drawn so far in this process: each should be drawn once, not per frame.
    static qint64 madeCount();
};

} // namespace pf
