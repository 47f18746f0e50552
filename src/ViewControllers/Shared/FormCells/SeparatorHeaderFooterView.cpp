/*
 * Draws two half-point lines on the edges of a header band, refitting both to the current bounds
 * on every layout pass; which of them shows is switched from outside through the two accessors.
 */
#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

#include "UICategories/JurvanSeparator.h"

SeparatorHeaderFooterView::SeparatorHeaderFooterView(const QRectF &frame, QWidget *parent)
    : JurvanHeaderFooterView(frame, parent),
      m_topSeparator(new JurvanSeparator(QRectF(), this)),
      m_bottomSeparator(new JurvanSeparator(QRectF(), this))
{
    m_topSeparator->setHidden(true);
}

void SeparatorHeaderFooterView::layoutSubviews()
{
    JurvanHeaderFooterView::layoutSubviews();
    const QRectF area = bounds();
    m_topSeparator->setFrame(QRectF(area.x(), area.y(), area.width(), kSeparatorHeight));
    m_bottomSeparator->setFrame(QRectF(area.x(), area.height() - kSeparatorHeight, area.width(), kSeparatorHeight));
}
