#include "UICommon/Flow/UIViewFlowView.h"

#include "Platform/UI/View.h"

#include <QVariant>

void UIViewFlowView::setOffsetFrame(QWidget *view, const QRectF &offsetFrame)
{
    if (view)
        view->setProperty(OffsetFrameKey, offsetFrame);
}

QRectF UIViewFlowView::offsetFrame(const pf::View *view)
{
    if (!view)
        return {};
    const QVariant stored = view->property(OffsetFrameKey);
    return stored.isValid() ? stored.toRectF() : view->frame();
}
