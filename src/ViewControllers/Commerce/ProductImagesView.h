/*
 * Declares a pager that is its scroll view's data source and delegate at once. The image list is
 * the one source for page count, page contents, dots and tap reports, and it changes only through
 * setImages().
 */
#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Cells/JurvanImageSource.h"
#include "ViewControllers/Commerce/ProductImagesViewDelegate.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewDataSource.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewDelegate.h"

#include <QList>
#include <QString>

class SWInfiniteScrollView;

namespace pf {
class ImageView;
class PageControl;
} // namespace pf

// The product pictures in a looping pager, with page dots over a dark band along the bottom; a
// tap reports the picture shown.
class ProductImagesView : public pf::View, public SWInfiniteScrollViewDataSource, public SWInfiniteScrollViewDelegate
{
    Q_OBJECT

public:
    static inline const QString ShadowImageName = QStringLiteral("mask_focus_title");

    explicit ProductImagesView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~ProductImagesView() override;

    // Returns a reference to the member, so a later setImages() changes what the caller sees; copy
    // the list to keep it.
    const QList<JurvanImageSource> &images() const { return m_images; }
    // A list equal to the one shown changes nothing (the user stays on the page).
    void setImages(const QList<JurvanImageSource> &images);
    ProductImagesViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ProductImagesViewDelegate *delegate) { m_delegate = delegate; }

    SWInfiniteScrollView *scrollView() const { return m_scrollView; }
    pf::ImageView *shadowViewBottom() const { return m_shadowViewBottom; }
    pf::PageControl *pageControl() const { return m_pageControl; }

    // Must agree with the list at the time of a reload, so it is read from there on each call.
    int numberOfPagesInScrollView(SWInfiniteScrollView *scrollView) override;
    const QMetaObject *classOfPageViewInScrollView(SWInfiniteScrollView *scrollView) override;
    // Fills a page just before it shows; a page of another class or an index outside the list is
    // left as it is.
    void scrollViewWillDisplayPageViewAtIndex(SWInfiniteScrollView *scrollView, SWInfiniteScrollPageView *pageView,
                                              int index) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;

protected:
    void layoutSubviews() override;

private:
    void handleTapGesture();
    // Copies the scroll view's current page to the dots, after a reload as well as during
    // scrolling.
    void showCurrentDot();

    QList<JurvanImageSource> m_images;
    pf::DelegatePointer<ProductImagesViewDelegate> m_delegate;
    // Created with this view as parent, like the two below, so Qt's parent-child ownership deletes
    // them.
    SWInfiniteScrollView *m_scrollView;
    pf::ImageView *m_shadowViewBottom;
    pf::PageControl *m_pageControl;
};
