/*
 * Feeds a looping scroll view from a list of image sources and keeps the page dots in step with
 * it. The scroll view asks this class for the page count and page class, then hands over each page
 * to be filled just before it displays. Scrolling reports back here to move the dot, and a tap is
 * turned into the current page's picture and index for the delegate.
 */
#include "ViewControllers/Commerce/ProductImagesView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "ViewControllers/Commerce/ProductPageView.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollView.h"

#include <cmath>

namespace {

const QColor kImagesBackgroundColor(238, 238, 238);
const QColor kInactiveDotColor(153, 153, 153);
constexpr qreal kShadowHeight = 40;
constexpr qreal kDotsRise = 11; // from the bottom edge to the dots' top
constexpr qreal kDotsHeight = 7;

} // namespace

ProductImagesView::ProductImagesView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_scrollView(new SWInfiniteScrollView(bounds(), this)),
      m_shadowViewBottom(new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(ShadowImageName), this)),
      m_pageControl(new pf::PageControl(this))
{
    setBackgroundColor(kImagesBackgroundColor);
    m_scrollView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_scrollView->setBackgroundColor(Qt::transparent);
    m_scrollView->setScrollsToTop(false);
    m_scrollView->setDataSource(this);
    m_scrollView->setDelegate(this);

    m_shadowViewBottom->setContentMode(pf::ImageView::ContentMode::ScaleToFill);

    m_pageControl->setBackgroundColor(Qt::transparent);
    m_pageControl->setClipsToBounds(true);
    // The dots only display the position; taps are handled by the recognizer on the whole view.
    m_pageControl->setUserInteractionEnabled(false);
    m_pageControl->setHidesForSinglePage(true);
    m_pageControl->setPageIndicatorTintColor(kInactiveDotColor);

    setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { handleTapGesture(); });
    addGestureRecognizer(tap);
}

ProductImagesView::~ProductImagesView()
{
    // The scroll view is a child and outlives this class's part of the object, so it must not call
    // back into a data source or delegate that is already gone.
    m_scrollView->setDataSource(nullptr);
    m_scrollView->setDelegate(nullptr);
}

void ProductImagesView::setImages(const QList<JurvanImageSource> &images)
{
    if (sameImageSources(images, m_images))
        return;
    // The list has to be stored before reloadData(), since the scroll view gets its count and
    // pictures from it through the data source methods.
    m_images = images;
    m_scrollView->reloadData();
    m_pageControl->setNumberOfPages(int(m_images.size()));
    showCurrentDot();
    // The width of the dots depends on the number of pages, so a new list needs a new layout.
    setNeedsLayout();
}

void ProductImagesView::showCurrentDot()
{
    const int current = m_scrollView->currentPageIndex();
    // With no current page, as can be the case for an empty list, the first dot is chosen.
    m_pageControl->setCurrentPage(current == SWInfiniteScrollView::NoPage ? 0 : current);
}

void ProductImagesView::handleTapGesture()
{
    const int index = m_scrollView->currentPageIndex();
    ProductImagesViewDelegate *delegate = m_delegate.get();
    // The range check also covers the time when no page is current, so an empty pager reports
    // nothing.
    if (delegate && index >= 0 && index < m_images.size())
        delegate->imagesViewDidSelectImageAtIndex(this, m_images.at(index), index);
}

int ProductImagesView::numberOfPagesInScrollView(SWInfiniteScrollView *)
{
    return int(m_images.size());
}

const QMetaObject *ProductImagesView::classOfPageViewInScrollView(SWInfiniteScrollView *)
{
    // The scroll view is told the page type by its meta-object; the cast below relies on pages
    // being of this type.
    return &ProductPageView::staticMetaObject;
}

void ProductImagesView::scrollViewWillDisplayPageViewAtIndex(SWInfiniteScrollView *, SWInfiniteScrollPageView *pageView,
                                                             int index)
{
    auto *page = qobject_cast<ProductPageView *>(pageView);
    if (page && index >= 0 && index < m_images.size())
        page->setImage(m_images.at(index));
}

void ProductImagesView::scrollViewDidScroll(pf::ScrollView *)
{
    showCurrentDot();
}

void ProductImagesView::layoutSubviews()
{
    const QRectF box = bounds();
    // The scroll view is absent here because its autoresizing mask makes it follow the bounds.
    m_shadowViewBottom->setFrame(QRectF(0, box.height() - kShadowHeight, box.width(), kShadowHeight));
    const qreal dotsWidth = pf::PageControl::sizeForNumberOfPages(m_pageControl->numberOfPages()).width();
    // In a box of 320 by 320, dots 59 wide start at 130.5, rounded to 131. Their top is at 309 and
    // their bottom at 316, inside the band that starts at 280.
    m_pageControl->setFrame(
        QRectF(std::round((box.width() - dotsWidth) / 2), box.height() - kDotsRise, dotsWidth, kDotsHeight));
}
