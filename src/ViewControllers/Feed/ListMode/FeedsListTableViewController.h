/*
 * Declares a controller whose state is two article lists, a paging helper and a table header. The
 * feed screen sets the layout and the delegate and sends data in through the
 * FeedsViewControllerDelegate calls. Table, scroll, carousel and search events come in through the
 * other interfaces and are answered from the row list or go on to the paging, the header or the
 * delegate. The table and its header are made in loadView, so the accessors that go through
 * m_header need a loaded view.
 */
#pragma once

#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/Scrolling/JurvanFocusImageViewDelegate.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDelegate.h"
#include "ViewControllers/Shared/ColumnSearch/FeedTableHeader.h"
#include "ViewControllers/Feed/FeedsViewControllerDelegate.h"

#include <QString>

namespace pf {
class TableView;
class View;
} // namespace pf

// The list content controller of the feed screen (layout bit 2): one row per article that is not
// a headline, drawn by the list rows (or the image rows with bit 0x20), under a header of the
// column search bar, the headline carousel and the empty-column prompt; pull-to-refresh above and
// load-more below. It loads nothing itself: the feed screen does, through the two feed
// protocols. GUI thread.
class FeedsListTableViewController : public pf::ViewController,
                                     public FeedsViewControllerDelegate,
                                     public pf::TableViewDataSource,
                                     public pf::TableViewDelegate,
                                     public PagedTableListDelegates,
                                     public JurvanFocusImageViewDelegate,
                                     public ColumnSearchBarDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kCarouselHeight = FeedTableHeader::kCarouselHeight;
    static constexpr qreal kFooterHeight = PagedTableList::kFooterHeight;
    // isNoMore compares the clip id with this to pick the home cursor.
    static inline const QString HomeClipId = QStringLiteral("1001");
    static inline const QString NoMoreText = QStringLiteral("无更多数据");

    explicit FeedsListTableViewController(QObject *parent = nullptr);

    // The whole feed as loaded, with headlines and null entries left in.
    const ArticleList &articles() const { return m_articles; }
    // The rows of the table: a row number is an index into this list, not into articles().
    const ArticleList &nonheadlineArticles() const { return m_nonheadlineArticles; }
    bool isFetchingMore() const { return m_paged.isFetchingMore(); }
    bool isRefreshing() const { return m_paged.isRefreshing(); }
    FeedListViewDelegate *delegate() const { return m_delegate; }
    pf::TableView *tableView() const { return m_tableView; }
    JVDragFooterView *tableRefreshFooterView() const { return m_paged.footer(); }
    JVDragRefreshTableHeaderView *tableRefreshHeaderView() const { return m_paged.header(); }
    // This accessor and the next two dereference m_header, which is null until loadView has made
    // it.
    JurvanFocusImageView *focusImageView() const { return m_header->focusImageView(); }
    pf::Label *promptLabel() const { return m_header->promptLabel(); }
    ColumnSearchBar *searchBar() const { return m_header->searchBar(); }

    std::shared_ptr<JurvanArticle> nonheadlineArticleForIndexPath(const pf::IndexPath &indexPath) const;
    static ArticleList nonheadlineArticlesWithArticles(const ArticleList &articles);
    // The height of the row that shows the article in a feed of these layout bits.
    static qreal rowHeight(const JurvanArticle &article, int layout);
    bool filtrateHeadline() const { return true; }
    // Looks at the stored cursor only and knows nothing of a paging closed by an empty page.
    bool isNoMore() const;

    // Does more than stop the header: it also empties both lists, reloads the table and takes the
    // footer out, so it has to be called before new articles are handed in, not after.
    void resetRefreshHeaderViewStatus();
    void resetRefreshFooterViewStatus();
    void removeTableFooterView();
    void reloadTableHeaderView();
    // Replaces the feed. No value or an empty list reloads the header alone and leaves the rows as
    // they were.
    void reloadArticles(const std::optional<ArticleList> &articles);
    // Adds a further page at the end. No value stands for a failed page and shows a toast; an
    // empty list closes the paging.
    void reloadMoreArticles(const std::optional<ArticleList> &articles);
    // The controller's own pull: the header shows that the list loads, nothing is asked.
    void pullTableViewToRefresh();

    // FeedsViewControllerDelegate.
    void feedsViewControllerLoadLocalData(FeedsViewController *screen, const std::optional<ArticleList> &data) override;
    void feedsViewControllerDidRefreshData(FeedsViewController *screen, const QVariantMap &reply) override;
    void feedsViewControllerDidGetMore(FeedsViewController *screen, const QVariantMap &reply) override;
    void feedsViewControllerWillRefresh(FeedsViewController *screen) override;
    void feedsViewControllerDidRemoveArticle(FeedsViewController *screen,
                                             const std::shared_ptr<JurvanArticle> &article) override;
    int layout() const override { return m_layout; }
    // Only stores the bits. The separators follow at the next load that brings articles, and the
    // rows when the table next asks for them.
    void setLayout(int layout) override { m_layout = layout; }
    // Kept as a plain pointer and not owned, so it has to be replaced or set to null before the
    // delegate goes away.
    void setDelegate(FeedListViewDelegate *delegate) override { m_delegate = delegate; }
    pf::ViewController *contentViewController() override { return this; }

    // Table.
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;
    void scrollViewWillBeginDecelerating(pf::ScrollView *scrollView) override;
    bool scrollViewShouldScrollToTop(pf::ScrollView *scrollView) override;

    // Headline carousel.
    void focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *view, const QString &itemId) override;
    void focusImageViewWillReloadData(JurvanFocusImageView *view) override;

    // Column search.
    void searchBarDidSelectSearchResultItem(ColumnSearchBar *bar, const std::shared_ptr<JurvanSearchResultItem> &item) override;
    pf::View *expandToViewForSearchBar(ColumnSearchBar *bar) override;
    pf::View *collapseToViewForSearchBar(ColumnSearchBar *bar) override;
    QString clipIdForSearchingWithSearchBar(ColumnSearchBar *bar) override;
    void searchBarWillBeginExpend(ColumnSearchBar *bar) override;
    void searchBarWillBeginCollapse(ColumnSearchBar *bar) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    PagedTableList &pagedTableList() override { return m_paged; }

private:
    bool feedHasEnded() const;
    void followFeedEnd();
    void applySeparators();
    // Posts the reload, so the rows are read from the lists as they stand when it runs, not when
    // it is asked for.
    void reloadTableLater();
    void showNoMoreToast();

    // The cursors live in the application state; the paging also closes at an empty further page.
    PagedTableList m_paged;
    // True once the user has dragged past the trigger height, false again at the list's own pull.
    // Only while it is true does a refresh reach the delegate.
    bool m_isHeaderTriggerRefresh = false;
    int m_layout = 0;
    // Null until the screen sets it, so the uses check it first.
    FeedListViewDelegate *m_delegate = nullptr;
    pf::TableView *m_tableView = nullptr;
    FeedTableHeader *m_header = nullptr;
    // Searched for carousel picks and handed to the device copy after a removal, two uses that
    // need the headlines as well.
    ArticleList m_articles;
    // Has to change together with m_articles: a removal that reached only one of them would leave
    // a row on screen or an article in the device copy.
    ArticleList m_nonheadlineArticles;
};
