#pragma once

#include "UICommon/Images/TapDetectedImageViewDataSource.h"
#include "UICommon/Scrolling/JurvanImageScrollView.h"

class AlbumPaginatorViewDelegate;
class TapDetectedImageViewDelegate;

// The pager of an album: one zoomable TapDetectedImageView per picture, centred, a page as wide
// as the pager. It tells its delegate when the user begins to page and where paging came to
// rest; the page views report their gestures to the page delegate.
class AlbumPaginatorView : public JurvanImageScrollView, public TapDetectedImageViewDataSource
{
    Q_OBJECT

public:
    explicit AlbumPaginatorView(const QRectF &frame = {}, QWidget *parent = nullptr);

    AlbumPaginatorViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(AlbumPaginatorViewDelegate *delegate) { m_delegate = delegate; }
    TapDetectedImageViewDelegate *pageDelegate() const { return m_pageDelegate; }
    void setPageDelegate(TapDetectedImageViewDelegate *delegate) { m_pageDelegate = delegate; }

    int numberOfPages() const { return int(images().size()); }
    // The page under the content offset; -1 without pages.
    int currentPageIndex() const;
    // Clamped to the pages; the delegate hears of the change once the pager rests there.
    void setCurrentPageIndex(int index, bool animated);
    void reloadData();

    pf::View *jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                               const pf::IndexPath &indexPath) override;
    QRectF tapDetectedImageViewCenterFrame(TapDetectedImageView *view, const QRectF &frame,
                                           const QSizeF &boundSize) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(pf::ScrollView *scrollView) override;
    void scrollViewDidEndScrollingAnimation(pf::ScrollView *scrollView) override;

private:
    void pageCameToRest();

    AlbumPaginatorViewDelegate *m_delegate = nullptr;
    TapDetectedImageViewDelegate *m_pageDelegate = nullptr;
};
