/*
 * Hides the separators above and below the inherited cell stack, once, at construction.
 */
#include "ViewControllers/Registration/CarrierTableCellsView.h"

CarrierTableCellsView::CarrierTableCellsView(const QRectF &frame, QWidget *parent) : JurvanTableCellsView(frame, parent)
{
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
}
