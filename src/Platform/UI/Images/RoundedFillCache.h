#pragma once

#include <QColor>
#include <QPixmap>
#include <QSizeF>

namespace pf {

// Solid rounded shapes (a rounded view's background, a pager's dots), each antialiased once at
// the device scale and kept in the shared pixmap cache: filling the rounded path again costs even
// a small pill a tenth of a millisecond per frame, and a tall one waits for Qt's fill threads.
// GUI thread.
class RoundedFillCache
{
public:
    RoundedFillCache() = delete;

    // The size in points filled with the colour, its corners rounded by the radius; a pixmap of
    // the device size with the scale as its device pixel ratio. Null for an empty size.
    static QPixmap fill(QSizeF size, qreal radius, const QColor &colour, qreal scale);
};

} // namespace pf
