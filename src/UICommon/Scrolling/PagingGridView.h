#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/View.h"
#include "UICommon/Scrolling/MyScrollView.h"
#include "UICommon/Scrolling/PagingGridViewDataSource.h"
#include "UICommon/Scrolling/PagingGridViewDelegate.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

namespace pf {
class GestureRecognizer;
} // namespace pf

class PagingGridViewItem;

// Items on horizontally paged pages, placed where the delegate says within their page. Only the
// current page and sidePageCountCached pages on each side of it stay laid out; items leaving
// that window wait, removed from the view, in a free set per reuse identifier. A tap selects
// the items of the current page under the finger.
//
// The pages scroll view is a MyScrollView: it does not swallow presses, so the views
// holding the grid see them as well.
class PagingGridView : public pf::View, public pf::ScrollViewDelegate
{
    Q_OBJECT

public:
    // What a null reuse identifier stands for.
    static inline const QString DefaultReuseIdentifier = QStringLiteral("kPagingGridViewItemReusableIdentifier");

    explicit PagingGridView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~PagingGridView() override;

    PagingGridViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(PagingGridViewDataSource *dataSource) { m_dataSource = dataSource; }
    PagingGridViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(PagingGridViewDelegate *delegate) { m_delegate = delegate; }

    qint64 sidePageCountCached() const { return m_sidePageCountCached; }
    void setSidePageCountCached(qint64 count) { m_sidePageCountCached = count; }
    MyScrollView *pagesScrollView() const { return m_pagesScrollView; }

    // Sizes the pages for the data source's page count; items already laid out stay (use reset()
    // after changing what laid-out index paths show). A page on screen that no longer exists
    // sends the grid back to the first page.
    void reloadData();
    // Frees every laid-out item, then reloads.
    void reset();

    // Any free item of the identifier, or nullptr.
    PagingGridViewItem *dequeueReusableItemWithReuseIdentifier(const QString &identifier);
    QList<PagingGridViewItem *> reusableViewsWithReuseIdentifier(const QString &identifier) const;
    PagingGridViewItem *itemAtIndexPath(const pf::IndexPath &indexPath) const;
    // Marks the laid-out item there selected and tells the delegate; nothing without an item.
    void selectItemAtIndexPath(const pf::IndexPath &indexPath);

    // The page under the content offset, within the pages; -1 without pages.
    int currentPageIndex();
    void setCurrentPageIndex(int index);
    // Snaps to the current page and tells the delegate.
    void pageChanged();
    int numberOfPages();

    void layoutItems();
    void layoutItemsAtPage(int page);
    void recycleItems();
    void updateFrames();

    void setScrollEnabled(bool enabled);
    void setContentOffset(const QPointF &offset, bool animated);
    bool pagingEnabled() const;
    void setPagingEnabled(bool enabled);

    void scrollViewDidEndDecelerating(pf::ScrollView *scrollView) override;

protected:
    void layoutSubviews() override;

private:
    static QString reuseKey(const QString &identifier);
    void freeItem(const pf::IndexPath &indexPath);
    void viewTapped(pf::GestureRecognizer *recognizer);

    pf::DelegatePointer<PagingGridViewDataSource> m_dataSource;
    pf::DelegatePointer<PagingGridViewDelegate> m_delegate;
    qint64 m_sidePageCountCached = 2;
    MyScrollView *m_pagesScrollView;
    QHash<QString, QList<PagingGridViewItem *>> m_reusableViews;
    QHash<pf::IndexPath, QPointer<PagingGridViewItem>> m_indexPathToView;
};
