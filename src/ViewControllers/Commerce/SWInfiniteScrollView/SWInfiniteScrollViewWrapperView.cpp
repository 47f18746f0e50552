/*
 * Passes frame and parent to the base view, adding nothing more.
 */
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewWrapperView.h"

SWInfiniteScrollViewWrapperView::SWInfiniteScrollViewWrapperView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent)
{
}
