#pragma once

#include <QHash>
#include <QList>
#include <QRectF>

#include <functional>

namespace pf {

class TableViewCell;

// How a table shows an animated update: leaving cells fade out, staying ones slide from where
// they were, new ones fade in, over the table's update time.
class TableUpdateAnimation
{
public:
    // gone(cell) runs after the fade, with the cell opaque again, unless the cell was deleted.
    static void fadeOut(TableViewCell *cell, std::function<void(TableViewCell *)> gone);
    // Cells with an old frame slide from it to their frame now; the others fade in.
    static void slideAndFadeIn(const QList<TableViewCell *> &cells, const QHash<TableViewCell *, QRectF> &oldFrames);
};

} // namespace pf
