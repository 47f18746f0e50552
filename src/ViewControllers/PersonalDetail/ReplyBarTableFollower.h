#pragma once

#include <QRectF>

namespace pf {
class TableView;
} // namespace pf

// Keeps a list usable above a reply bar that rides the keyboard: the list's bottom inset grows by
// the bar's rise (and goes back to 0 when the bar comes down), then the selected row, the one the
// user is answering, is scrolled into view. GUI thread.
class ReplyBarTableFollower
{
public:
    ReplyBarTableFollower() = delete;

    // Before the bar moves from one frame to the other (in the coordinates of the table's
    // superview); set at once, since the bar's slide only uncovers or covers rows. Equal frames
    // change nothing.
    static void follow(pf::TableView *table, const QRectF &from, const QRectF &to);
};
