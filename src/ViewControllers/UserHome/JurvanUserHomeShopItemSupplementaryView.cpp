/*
 * Keeps one separator spanning the view's width less the inset at both ends, and sets its frame
 * only when the bounds have really changed it.
 */
#include "ViewControllers/UserHome/JurvanUserHomeShopItemSupplementaryView.h"

#include "UICategories/JurvanSeparator.h"

JurvanUserHomeShopItemSupplementaryView::JurvanUserHomeShopItemSupplementaryView(QWidget *parent)
    : pf::View(parent), m_separator(new JurvanSeparator(QRectF(), this))
{
}

void JurvanUserHomeShopItemSupplementaryView::layoutSubviews()
{
    const QRectF frame = bounds().adjusted(kSeparatorInset, 0, -kSeparatorInset, 0);
    if (m_separator->frame() != frame)
        m_separator->setFrame(frame);
}
