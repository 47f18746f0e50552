/*
 * Turns a row's rectangle and the current viewport into a content offset: the chosen case solves
 * for the offset from one row edge or the centre, and the result is then clamped to the offset
 * limits.
 */
#include "Platform/UI/TableScrollPosition.h"

#include <QtGlobal>

namespace pf {

qreal TableScrollPosition::offsetYShowing(const QRectF &row, TableView::ScrollPosition position,
                                          const Viewport &viewport)
{
    const QMarginsF &inset = viewport.inset;
    qreal y = viewport.offsetY;
    switch (position) {
    case TableView::ScrollPosition::Top:
        y = row.top() - inset.top();
        break;
    case TableView::ScrollPosition::Middle:
        // With height 500, insets 20 and 30 and a row centred at 1000, y is 1000 - 225 - 20 = 755:
        // the centre then sits 245 down, midway between 20 and 470.
        y = row.center().y() - (viewport.height - inset.top() - inset.bottom()) / 2 - inset.top();
        break;
    case TableView::ScrollPosition::Bottom:
        y = row.bottom() - viewport.height + inset.bottom();
        break;
    case TableView::ScrollPosition::None:
        // The top is tested first, so a row sticking out at both ends is aligned by its top.
        if (row.top() < y + inset.top())
            y = row.top() - inset.top();
        else if (row.bottom() > y + viewport.height - inset.bottom())
            y = row.bottom() - viewport.height + inset.bottom();
        break;
    }
    return qBound(viewport.minimumOffsetY, y, viewport.maximumOffsetY);
}

} // namespace pf
