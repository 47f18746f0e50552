#pragma once

#include "ViewControllers/Shared/ColumnSearch/FeedForumSearchBar.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDelegate.h"
#include "ViewControllers/Feed/FeedsViewControllerDelegate.h"

#include <QPointer>

class FeedForumSearchBar;
class ImageFlowLayout;

namespace pf {
class CollectionView;
} // namespace pf

// The image waterfall content controller of the feed screen (layout bit 4): tiles in two columns
// of unequal height, pull-to-refresh above, load-more below, and the column search bar in a
// 38-point band above the first row. A short page (not a multiple of 20) ends the feed. It loads
// nothing itself: the feed screen does, through the two feed protocols. It pages on the part of
// the paged tables, placing the footer under the tiles itself. GUI thread.
class ImageFlowViewController : public pf::ViewController,
                                public FeedsViewControllerDelegate,
                                public pf::CollectionViewDataSource,
                                public pf::CollectionViewDelegate,
                                public PagedTableListDelegates,
                                public ColumnSearchBarDelegate
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 20;
    static constexpr qreal kFooterHeight = PagedTableList::kFooterHeight;
    static constexpr qreal kSearchBand = 38;
    static constexpr qreal kRefreshInset = 60;

    explicit ImageFlowViewController(QObject *parent = nullptr);

    // The tile's reported size: the whole-point half of (screen width - 15) wide, as high as the
    // picture's ratio makes it (square without a picture size).
    static QSizeF tileSize(const JurvanArticle &article);

    const ArticleList &articles() const { return m_articles; }
    bool isRefreshing() const { return m_paged.isRefreshing(); }
    bool isGettingMore() const { return m_paged.isFetchingMore(); }
    bool hasNoMore() const { return m_paged.isNoMore(); }
    pf::CollectionView *imageFlowView() const { return m_imageFlowView; }
    FeedForumSearchBar *searchBar() const { return m_searchBar; }
    JVDragFooterView *footerView() const { return m_paged.footer(); }
    JVDragRefreshTableHeaderView *headerView() const { return m_paged.header(); }
    FeedListViewDelegate *delegate() const { return m_delegate; }

    void reloadArticles(const ArticleList &articles);
    void reloadMoreArticles(const std::optional<ArticleList> &articles);
    bool noMoreArticle() const;
    void resetRefreshHeaderViewStatus();
    void resetRefreshFooterViewStatus();

    // FeedsViewControllerDelegate.
    void feedsViewControllerLoadLocalData(FeedsViewController *screen, const std::optional<ArticleList> &data) override;
    void feedsViewControllerDidRefreshData(FeedsViewController *screen, const QVariantMap &reply) override;
    void feedsViewControllerDidGetMore(FeedsViewController *screen, const QVariantMap &reply) override;
    void feedsViewControllerWillRefresh(FeedsViewController *screen) override;
    void feedsViewControllerDidRemoveArticle(FeedsViewController *screen,
                                             const std::shared_ptr<JurvanArticle> &article) override;
    int layout() const override { return m_layout; }
    void setLayout(int layout) override { m_layout = layout; }
    void setDelegate(FeedListViewDelegate *delegate) override { m_delegate = delegate; }
    pf::ViewController *contentViewController() override { return this; }

    // Collection view.
    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(pf::CollectionView *collectionView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;
    bool scrollViewShouldScrollToTop(pf::ScrollView *scrollView) override;

    // Column search.
    void searchBarDidSelectSearchResultItem(ColumnSearchBar *bar, const std::shared_ptr<JurvanSearchResultItem> &item) override;
    pf::View *expandToViewForSearchBar(ColumnSearchBar *bar) override;
    pf::View *collapseToViewForSearchBar(ColumnSearchBar *bar) override;
    QString clipIdForSearchingWithSearchBar(ColumnSearchBar *bar) override;
    void searchBarWillBeginExpend(ColumnSearchBar *bar) override;
    void searchBarWillBeginCollapse(ColumnSearchBar *bar) override;

protected:
    void loadView() override;
    PagedTableList &pagedTableList() override { return m_paged; }

private:
    void reloadTiles();
    void placeFooter();
    void closeAtAShortPage();

    // Paged by size: a short page ends the flow.
    PagedTableList m_paged;
    int m_layout = 0;
    FeedListViewDelegate *m_delegate = nullptr;
    pf::CollectionView *m_imageFlowView = nullptr;
    ImageFlowLayout *m_flowLayout = nullptr;
    QPointer<FeedForumSearchBar> m_searchBar;
    ArticleList m_articles;
};
