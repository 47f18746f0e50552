/*
 * Compares the frame with the current one before writing it; the view must not be null.
 */
#include "UICategories/UIViewFrameIfChanged.h"

#include "Platform/UI/View.h"

void UIViewFrameIfChanged::set(pf::View *view, const QRectF &frame)
{
    if (view->frame() != frame)
        view->setFrame(frame);
}
