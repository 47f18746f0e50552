#include "UICommon/Cells/JurvanCellViewContentView.h"

pf::View *JurvanCellViewContentView::hitTest(const QPointF &point)
{
    pf::View *hit = pf::View::hitTest(point);
    return hit == this ? nullptr : hit;
}
