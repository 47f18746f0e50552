#include "UICommon/Cells/JurvanSeparatorView.h"

#include "UICategories/JurvanSeparator.h"

JurvanSeparatorView::JurvanSeparatorView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_topSeparator(new JurvanSeparator(QRectF(), this)),
      m_bottomSeparator(new JurvanSeparator(QRectF(), this))
{
}

void JurvanSeparatorView::layoutSubviews()
{
    const QRectF b = bounds();
    m_topSeparator->setFrame(QRectF(b.x(), b.y(), b.width(), kHairline));
    m_bottomSeparator->setFrame(QRectF(b.x(), b.height() - kHairline, b.width(), kHairline));
}
