#include "UICommon/Images/JurvanCouponImageScrollView.h"

#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"

#include <cmath>

JurvanCouponImageScrollView::JurvanCouponImageScrollView(const QRectF &frame, QWidget *parent)
    : JurvanImageScrollView(QRectF(frame.topLeft(), fixedSize()), parent), m_pageControl(new pf::PageControl(this))
{
    setClipsToBounds(true);
    scrollView()->setBounces(false);
    m_pageControl->setBackgroundColor(QColor::fromRgbF(0, 0, 0, 0.45));
    m_pageControl->setHidesForSinglePage(true);
    m_pageControl->addTarget(this, pf::Control::ValueChanged, [this](pf::Control *) {
        pageControlChangedValue(m_pageControl);
    });
}

// Read from the screen once, at the first pager.
QSizeF JurvanCouponImageScrollView::fixedSize()
{
    static const qreal width = pf::Screen::main().applicationFrame().width();
    return QSizeF(width, kHeight);
}

void JurvanCouponImageScrollView::setImages(const QList<PagerImage> &images)
{
    JurvanImageScrollView::setImages(images);
    m_pageControl->setNumberOfPages(int(images.size()));
    m_pageControl->setCurrentPage(0);
    scrollView()->setContentOffset(QPointF(0, 0), false);
}

bool JurvanCouponImageScrollView::bounces() const
{
    return scrollView()->bounces();
}

void JurvanCouponImageScrollView::setBounces(bool bounces)
{
    scrollView()->setBounces(bounces);
}

void JurvanCouponImageScrollView::pageControlChangedValue(pf::PageControl *pageControl)
{
    if (!pageControl)
        return;
    const qreal x = pageControl->currentPage() * scrollView()->bounds().width();
    scrollView()->setContentOffset(QPointF(x, 0), true);
}

QSizeF JurvanCouponImageScrollView::sizeThatFits(const QSizeF &) const
{
    return fixedSize();
}

void JurvanCouponImageScrollView::scrollViewDidScroll(pf::ScrollView *scroller)
{
    if (!scroller || !(scroller->isDecelerating() || scroller->isDragging() || scroller->isTracking())
        || scroller->bounds().width() <= 0)
        return;
    const float page = float(scroller->contentOffset().x()) / float(scroller->bounds().width());
    m_pageControl->setCurrentPage(int(std::round(page)));
}

std::optional<qreal> JurvanCouponImageScrollView::jurvanSimpleScrollViewWidthForItemAtIndexPath(JurvanSimpleScrollView *,
                                                                                                const pf::IndexPath &)
{
    return sizeThatFits(QSizeF()).width();
}

void JurvanCouponImageScrollView::layoutSubviews()
{
    const QSizeF size = bounds().size();
    m_pageControl->setFrame(QRectF(0, size.height() - kPageControlHeight, size.width(), kPageControlHeight));
}
