#include "UICommon/Sheets/JurvanPSESwitcherView.h"

#include "Platform/UI/Controls/Switch.h"

JurvanPSESwitcherView::JurvanPSESwitcherView(QWidget *parent)
    : JurvanPickerSelectionEmbeddedView(parent), m_switcher(new pf::Switch(this))
{
}

void JurvanPSESwitcherView::layoutSubviews()
{
    JurvanPickerSelectionEmbeddedView::layoutSubviews();
    const QSizeF size = m_switcher->sizeThatFits(QSizeF());
    const QRectF content = contentFrame();
    place(m_switcher, QRectF(content.right() - size.width(), content.center().y() - size.height() / 2, size.width(),
                             size.height()));
}
