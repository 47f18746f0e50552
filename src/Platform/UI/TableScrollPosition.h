#pragma once

#include "Platform/UI/TableView.h"

#include <QMarginsF>
#include <QRectF>

namespace pf {

// Where a table's content offset goes to show a row at a scroll position.
class TableScrollPosition
{
public:
    // What the table shows now: its offset, height, insets and the offsets it may take.
    struct Viewport
    {
        qreal offsetY = 0;
        qreal height = 0;
        QMarginsF inset;
        qreal minimumOffsetY = 0;
        qreal maximumOffsetY = 0;
    };

    // Top, middle and bottom place the row within the part the insets leave; None scrolls only
    // as far as the row needs to be wholly in it. The answer stays within the offset limits.
    static qreal offsetYShowing(const QRectF &row, TableView::ScrollPosition position, const Viewport &viewport);
};

} // namespace pf
