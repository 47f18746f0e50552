#pragma once

#include "Platform/UI/Images/Image.h"

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>

class QImageReader;

namespace pf {

// Decodes encoded image data at the size it will be shown, so that a thumbnail never costs a
// full-size bitmap. The result covers the display size with the source's aspect ratio (the
// smallest such size, never larger than the source); its scale makes its point size that
// covering size. A fitting target gives the largest size inside it instead (see Target::fit). An empty display size decodes at full size, one point per pixel.
class ImageDecoder
{
public:
    struct Target
    {
        QSizeF displaySize; // points; a zero side leaves that side free
        qreal screenScale = 2.0;
        // Fitted inside the display size instead of covering it, one point per source pixel at
        // most, and resampled (also up) to the screen's pixels for that size: a view showing it
        // at its own size copies it pixel for pixel.
        bool fit = false;
    };

    // The most pixels a picture may state and still be decoded: past it a picture is refused
    // before any decoding. A small file may state 30000 × 30000, which Qt would decode whole (for
    // seconds) before scaling it down; a 108-megapixel camera photo still passes.
    static constexpr qint64 kMaxSourcePixels = 128LL * 1024 * 1024;
    static bool isWithinSourceBound(const QSize &statedPixels);

    // Called on the decoding thread after every decode with the source's and the result's
    // pixel sizes; lets tests and benchmarks see where and how large decoding happens.
    using Observer = std::function<void(const QSize &sourcePixels, const QSize &decodedPixels)>;
    static void setObserver(Observer observer);

    // A null image when the data is not a readable image (or states more than kMaxSourcePixels,
    // as for every decode below).
    static Image decode(const QByteArray &data, const Target &target);
    // The same for a picture file, read straight from the file.
    static Image decodeFile(const QString &path, const Target &target);
    // The file's picture upright and fitted inside the bounds in pixels, scaled while it is read
    // (never enlarged); null when the file holds no readable picture.
    static QImage decodeFileFitting(const QString &path, const QSize &boundsPixels);
    // Whether the data starts like an image of a known format with a valid size within the
    // bound; reads only the header.
    static bool canDecode(const QByteArray &data);

private:
    static Image decodeWith(QImageReader &reader, const Target &target);
    static Image decodeFitting(QImageReader &reader, const Target &target);
};

} // namespace pf
