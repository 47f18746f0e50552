/*
 * Shows a list of articles as a two-column waterfall and passes the user's actions on to a
 * delegate. Paging requests leave through the callbacks of m_paged; the results come back in the
 * feedsViewController methods, which reset the header or footer and then replace or extend
 * m_articles. Cells, tile sizes and the footer are all derived from that list, so a change to it
 * is followed by reloadTiles. The widgets exist only after loadView, which is why the reset
 * methods, among others, call view() first.
 */
#include "ViewControllers/Feed/ImageFlowViewController.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewAnimation.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/Feed/FeedDeviceCopy.h"
#include "ViewControllers/Feed/FeedListViewDelegate.h"
#include "ViewControllers/Feed/FeedPageLoader.h"
#include "ViewControllers/Feed/ImageFlowCell.h"
#include "ViewControllers/Feed/ImageFlowLayout.h"
#include "ViewControllers/Shared/ColumnSearch/FeedForumSearchBar.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedReply.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include <chrono>

namespace {

constexpr double kInsetAnimation = 0.2;
constexpr double kRevealDelaySeconds = 0.35;

} // namespace

ImageFlowViewController::ImageFlowViewController(QObject *parent)
    : pf::ViewController(parent),
      m_paged({[this] {
                   // The delegate is tested when the callback runs, because setDelegate can only
                   // come after construction and may pass null.
                   if (m_delegate)
                       m_delegate->willRefreshData();
               },
               [this] {
                   if (m_delegate)
                       m_delegate->willLoadMore();
               },
               {},
               {}})
{
}

QSizeF ImageFlowViewController::tileSize(const JurvanArticle &article)
{
    // The 15 points are the two side insets and the column gap, 5 each, set in loadView. A screen
    // width of 320 gives 152.5, cut to 152, so a 400 x 300 picture reports 152 x 114.
    const qreal width = FeedGeometry::wholePart((FeedScreenMetrics::screenWidth() - 15) * 0.5);
    if (article.imageSize.width() > 0)
        return QSizeF(width, width * article.imageSize.height() / article.imageSize.width());
    return QSizeF(width, width);
}

void ImageFlowViewController::loadView()
{
    const QRectF frame = pf::Screen::main().applicationFrame();
    const qreal bar = FrameMetrics::kNavigationBarHeight;
    auto *root = new pf::View(QRectF(frame.x(), 1, frame.width(), frame.height() - bar));
    root->setAutoresizingMask(pf::View::FlexibleHeight);

    auto layout = std::make_unique<ImageFlowLayout>(
        [this](const pf::IndexPath &path) {
            const auto article = m_articles.value(path.item());
            return article ? tileSize(*article) : QSizeF();
        },
        [this] { return m_paged.isNoMore() || m_articles.isEmpty() ? 0 : kFooterHeight; });
    layout->setColumnCount(2);
    layout->setColumnSpacing(5);
    layout->setItemSpacing(5);
    layout->setSectionInset(QMarginsF(5, kSearchBand, 5, 0));
    // Kept as a plain pointer because the next line moves the ownership to the collection view;
    // placeFooter reads footerTop through it.
    m_flowLayout = layout.get();
    m_imageFlowView = new pf::CollectionView(QRectF(0, 0, frame.width(), frame.height() - bar), std::move(layout), root);
    m_imageFlowView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_imageFlowView->setBackgroundColor(QColor(Qt::transparent));
    m_imageFlowView->setDataSource(this);
    m_imageFlowView->setDelegate(this);
    m_imageFlowView->setShowsVerticalScrollIndicator(false);
    m_imageFlowView->setAlwaysBounceVertical(true);

    m_paged.attachScrollView(m_imageFlowView);
    m_paged.loadHeader();
    m_paged.loadFooter(kFooterHeight);
    m_searchBar = new FeedForumSearchBar;
    m_searchBar->setDelegate(this);
    setView(root);
}

// Content-controller calls.

void ImageFlowViewController::feedsViewControllerLoadLocalData(FeedsViewController *,
                                                               const std::optional<ArticleList> &data)
{
    resetRefreshHeaderViewStatus();
    reloadArticles(data.value_or(ArticleList()));
}

void ImageFlowViewController::feedsViewControllerDidRefreshData(FeedsViewController *, const QVariantMap &reply)
{
    if (FeedReply::hasError(reply)) {
        resetRefreshHeaderViewStatus();
        return;
    }
    const auto data = FeedReply::articles(reply);
    resetRefreshHeaderViewStatus();
    if (data)
        reloadArticles(*data);
}

void ImageFlowViewController::feedsViewControllerDidGetMore(FeedsViewController *, const QVariantMap &reply)
{
    resetRefreshFooterViewStatus();
    // An empty optional stands for a failed page, which reloadMoreArticles tells apart from a page
    // without articles.
    reloadMoreArticles(FeedReply::articlesUnlessFailed(reply));
}

void ImageFlowViewController::feedsViewControllerWillRefresh(FeedsViewController *)
{
    view();
    if (m_paged.isRefreshing())
        return;
    m_paged.beginRefresh();
    headerView()->setState(JVDragRefreshTableHeaderView::Loading);
    QPointer<ImageFlowViewController> self(this);
    pf::ViewAnimation::animate(
        kInsetAnimation, [this] { m_imageFlowView->setContentInset(QMarginsF(0, kRefreshInset, 0, 0)); },
        [self](bool finished) {
            // The inset holds the 60-point header open, and the offset of -60 scrolls it into
            // sight. An interrupted animation skips this, and the guarded pointer covers a
            // controller destroyed meanwhile.
            if (self && finished)
                self->m_imageFlowView->setContentOffset(QPointF(0, -kRefreshInset));
        });
}

void ImageFlowViewController::feedsViewControllerDidRemoveArticle(FeedsViewController *,
                                                                  const std::shared_ptr<JurvanArticle> &article)
{
    // Matches the same object or an equal one, since the caller's article may be another instance
    // than the one listed.
    m_articles.removeIf([&article](const std::shared_ptr<JurvanArticle> &entry) {
        return entry == article || (entry && article && *entry == *article);
    });
    if (m_delegate)
        FeedDeviceCopy::rewrite(m_delegate->sourceType(), m_delegate->clip(), m_articles);
    QPointer<ImageFlowViewController> self(this);
    // The reload runs later from the main queue, so until then the tiles on screen can outnumber
    // m_articles; lookups by index use value(), which returns null past the end.
    pf::MainQueue::post([self] {
        if (self)
            self->reloadTiles();
    });
}

// Tiles.

bool ImageFlowViewController::noMoreArticle() const
{
    // The count is taken over the whole list, not the last page: 40 articles leave the feed open,
    // 47 end it. An empty list counts as ended too.
    return m_articles.isEmpty() || m_paged.isNoMore() || m_articles.size() % kPageSize != 0;
}

// Only sets the flag and never clears it. It has to run before reloadTiles, because the footer
// band and the footer's visibility both depend on the flag.
void ImageFlowViewController::closeAtAShortPage()
{
    if (noMoreArticle())
        m_paged.setIsNoMore(true);
}

void ImageFlowViewController::reloadArticles(const ArticleList &articles)
{
    view();
    m_paged.resetTableDragFooterView();
    m_paged.resetTableRefreshSubview();
    m_articles = articles;
    closeAtAShortPage();
    reloadTiles();
    // Done while the bar has no superview, so later reloads leave it where it is, be it here or in
    // the view it expanded into. The delayed scroll to offset 38 moves its band out of sight above
    // the tiles.
    if (!m_searchBar->superview()) {
        m_searchBar->setFrame(QRectF(QPointF(0, 0), m_searchBar->sizeThatFits(QSizeF())));
        m_imageFlowView->addSubview(m_searchBar);
        QPointer<ImageFlowViewController> self(this);
        pf::MainQueue::postAfter(std::chrono::milliseconds(int(kRevealDelaySeconds * 1000)), [self] {
            if (!self)
                return;
            self->m_imageFlowView->setContentOffset(QPointF(0, kSearchBand), true);
        });
    }
}

// A failed page is reported and leaves the footer in place, so the user can ask again; only a
// short page ends the feed.
void ImageFlowViewController::reloadMoreArticles(const std::optional<ArticleList> &articles)
{
    if (!articles) {
        reloadTiles();
        JVSDUtilitiesToast::showToastInView(view(), FeedPageLoader::LoadFailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityBottom);
        return;
    }
    // Closing comes between the append and the reload: 20 articles and a page of 7 make 27, which
    // ends the feed and drops the footer in the same pass.
    m_articles.append(*articles);
    closeAtAShortPage();
    reloadTiles();
    if (m_paged.isNoMore())
        JVSDUtilitiesToast::showToastInView(view(), QStringLiteral("无更多数据"), JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityBottom);
}

void ImageFlowViewController::reloadTiles()
{
    m_imageFlowView->reloadData();
    // The forced layout runs prepareLayout, which updates footerTop; without it placeFooter could
    // use the position from before the change.
    m_imageFlowView->layoutIfNeeded();
    placeFooter();
}

void ImageFlowViewController::placeFooter()
{
    JVDragFooterView *footer = footerView();
    // Must stay the same condition as the footer-height callback in loadView; otherwise the layout
    // would reserve an empty band, or the footer would get no room of its own.
    const bool shown = !m_paged.isNoMore() && !m_articles.isEmpty();
    if (!shown) {
        footer->removeFromSuperview();
        return;
    }
    footer->setFrame(QRectF(0, m_flowLayout->footerTop(), m_imageFlowView->bounds().width(), kFooterHeight));
    if (footer->superview() != m_imageFlowView)
        m_imageFlowView->addSubview(footer);
}

void ImageFlowViewController::resetRefreshHeaderViewStatus()
{
    // Loading the view first means that loadView has set up the header before it is reset.
    view();
    m_paged.resetTableRefreshSubview();
    closeAtAShortPage();
}

void ImageFlowViewController::resetRefreshFooterViewStatus()
{
    view();
    m_paged.resetTableDragFooterView();
}

// Collection view.

int ImageFlowViewController::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    return int(m_articles.size());
}

pf::CollectionViewCell *ImageFlowViewController::collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                                      const pf::IndexPath &indexPath)
{
    // The cast holds because the cells of this view are made here as ImageFlowCell; when none is
    // free for reuse, a new one is built.
    auto *cell = static_cast<ImageFlowCell *>(collectionView->dequeueReusableCell(ImageFlowCell::ReuseIdentifier));
    if (!cell)
        cell = new ImageFlowCell;
    cell->setArticle(m_articles.value(indexPath.item()));
    return cell;
}

void ImageFlowViewController::collectionViewDidSelectItemAtIndexPath(pf::CollectionView *collectionView,
                                                                     const pf::IndexPath &indexPath)
{
    collectionView->deselectItemAtIndexPath(indexPath, false);
    if (m_delegate)
        m_delegate->didSelectArticle(m_articles.value(indexPath.item()));
}

void ImageFlowViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_paged.scrollViewDidScroll(scrollView);
}

void ImageFlowViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}

bool ImageFlowViewController::scrollViewShouldScrollToTop(pf::ScrollView *scrollView)
{
    // Returning false turns off the platform's own jump to the top; the search bar is handed the
    // scroll view instead.
    m_searchBar->hideWithScrollView(scrollView);
    return false;
}

// Column search.

void ImageFlowViewController::searchBarDidSelectSearchResultItem(ColumnSearchBar *,
                                                                 const std::shared_ptr<JurvanSearchResultItem> &item)
{
    if (m_delegate && item)
        m_delegate->didSelectArticle(item->article);
}

pf::View *ImageFlowViewController::expandToViewForSearchBar(ColumnSearchBar *)
{
    // The expanded bar goes into the parent screen's view; collapsing returns it to the scroll
    // view, where it moves with the tiles.
    return m_delegate ? m_delegate->parentControllerView() : view();
}

pf::View *ImageFlowViewController::collapseToViewForSearchBar(ColumnSearchBar *)
{
    return m_imageFlowView;
}

QString ImageFlowViewController::clipIdForSearchingWithSearchBar(ColumnSearchBar *)
{
    return m_delegate ? m_delegate->clipId() : QString();
}

void ImageFlowViewController::searchBarWillBeginExpend(ColumnSearchBar *)
{
    if (m_delegate)
        m_delegate->viewControllerWillBeginEdit(this);
}

void ImageFlowViewController::searchBarWillBeginCollapse(ColumnSearchBar *)
{
    if (m_delegate)
        m_delegate->viewControllerWillCancelSearch(this);
}
