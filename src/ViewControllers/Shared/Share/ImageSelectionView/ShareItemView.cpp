/*
 * Shows one picture at the left of its item and works out the item's width for the strip; a gap is
 * simply width the picture leaves uncovered.
 */
#include "ViewControllers/Shared/Share/ImageSelectionView/ShareItemView.h"

#include "Platform/UI/Controls/ImageView.h"

#include <cmath>

ShareItemView::ShareItemView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_imageView(new pf::ImageView(this))
{
    setClipsToBounds(true);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
}

qreal ShareItemView::widthWithParentSize(const QSizeF &size, bool hasGap)
{
    // Rounds to a whole number: height 140 gives 109, or 119 with the gap.
    const float picture = std::round(float(size.height()) * float(kAspect));
    return qreal(picture) + (hasGap ? kGap : 0);
}

void ShareItemView::layoutSubviews()
{
    const qreal height = bounds().height();
    m_imageView->setFrame(QRectF(0, 0, height * kAspect, height));
}
