/*
 * Drives a table through the life of a feed: a refresh empties both article lists and fills them
 * anew, a further page is added at the end, and a removed article leaves both. Requests go out
 * through the delegate from the paging callbacks, and replies come back through the
 * feedsViewController calls, which put the paging header or footer back to rest before new data
 * goes in. The end of the feed is worked out from the stored cursors and the paging's own flag.
 * Row taps, search results and carousel picks lead to the delegate's didSelectArticle.
 */
#include "ViewControllers/Feed/ListMode/FeedsListTableViewController.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/Feed/FeedDeviceCopy.h"
#include "ViewControllers/Feed/FeedListViewDelegate.h"
#include "ViewControllers/Feed/FeedPageLoader.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/ListMode/FeedListArticleCells.h"
#include "ViewControllers/Feed/ListMode/ImageFeedListCell.h"
#include "ViewControllers/Shared/ColumnSearch/FeedForumSearchBar.h"
#include "ViewControllers/Shared/FeedCommon/FeedReply.h"

namespace {

// Tests a single bit, so it holds whatever other layout bits are set beside it.
bool isImageCellsLayout(int layout)
{
    return layout & FeedsViewController::ImageCellsLayout;
}

// Compares the whole value and not a bit: kListWithRightImages with any further bit set gives 0.
quint32 imageDirection(int layout)
{
    return layout == FeedsViewController::kListWithRightImages ? 1 : 0;
}

// The text "-1" ends a feed. A null string or text that is not a number leaves ok false and counts
// as more to come, as does a cursor such as "25".
bool isCursorEnd(const QString &cursor)
{
    bool ok = false;
    return cursor.toLongLong(&ok) == -1 && ok;
}

} // namespace

// Only the user's own pull asks the feed screen for a first page: the screen's refresh pulls the
// header itself. The feed screen's loader gives up a running further page for a first one.
FeedsListTableViewController::FeedsListTableViewController(QObject *parent)
    : pf::ViewController(parent),
      m_paged({[this] {
                   // The flag keeps the list's own pull, which runs through the same paging, from
                   // asking for a page. The delegate is read when the call comes, so one set after
                   // construction is served.
                   if (m_delegate && m_isHeaderTriggerRefresh)
                       m_delegate->willRefreshData();
               },
               [this] {
                   if (m_delegate)
                       m_delegate->willLoadMore();
               },
               {},
               [this](const pf::IndexPath &indexPath) {
                   // Row indexes count the row list, not the whole feed: with 20 rows, row 19 asks
                   // for the next page, and none asks once the feed has ended.
                   return !feedHasEnded() && indexPath.row() == m_nonheadlineArticles.size() - 1;
               }})
{
}

// m_tableView and m_header are null until this has run, which is why many methods below start with
// view(). The table has to exist before the separators, the paging and the header are set up on
// it.
void FeedsListTableViewController::loadView()
{
    const QRectF frame = pf::Screen::main().applicationFrame();
    auto *root = new pf::View(frame);
    m_tableView = new pf::TableView(root->bounds(), pf::TableView::Style::Plain, root);
    m_tableView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setShowsHorizontalScrollIndicator(false);
    m_tableView->setScrollsToTop(true);
    m_tableView->setBackgroundColor(skinColor(SkinPalette::l));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorInset(QMarginsF());
    applySeparators();

    m_paged.attach(m_tableView, root);
    m_paged.loadHeader();
    m_paged.loadFooter(kFooterHeight);

    m_header = new FeedTableHeader(m_tableView, this, this, this);
    setView(root);
}

void FeedsListTableViewController::viewDidLoad()
{
    pf::ViewController::viewDidLoad();
    pullTableViewToRefresh();
}

// Needs m_tableView. The colour matters only for the single line, so the image rows leave it
// untouched.
void FeedsListTableViewController::applySeparators()
{
    if (isImageCellsLayout(m_layout)) {
        m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
        return;
    }
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::SingleLine);
    m_tableView->setSeparatorColor(skinColor(SkinPalette::k));
}

// Content-controller calls.

void FeedsListTableViewController::feedsViewControllerLoadLocalData(FeedsViewController *,
                                                                    const std::optional<ArticleList> &data)
{
    view();
    // The prompt is settled before reloadArticles, which passes the label's state on to the
    // header.
    promptLabel()->setHidden(true);
    resetRefreshHeaderViewStatus();
    reloadArticles(data);
}

void FeedsListTableViewController::feedsViewControllerDidRefreshData(FeedsViewController *, const QVariantMap &reply)
{
    view();
    const std::optional<ArticleList> list = FeedReply::articlesUnlessFailed(reply);
    resetRefreshHeaderViewStatus();
    // A failed reply and an empty page look the same from here on: prompt shown, lines transparent
    // and no rows, since the reset has already cleared the old ones.
    const bool hasRows = list && !list->isEmpty();
    promptLabel()->setHidden(hasRows);
    // Has to follow the reset, which sets the plain separator colour again.
    m_tableView->setSeparatorColor(hasRows ? skinColor(SkinPalette::k) : QColor(Qt::transparent));
    reloadArticles(list);
}

void FeedsListTableViewController::feedsViewControllerDidGetMore(FeedsViewController *, const QVariantMap &reply)
{
    view();
    // Done here because reloadMoreArticles returns early on a failed page, and the footer has to
    // be reset then too.
    resetRefreshFooterViewStatus();
    reloadMoreArticles(FeedReply::articlesUnlessFailed(reply));
}

void FeedsListTableViewController::feedsViewControllerWillRefresh(FeedsViewController *)
{
    view();
    pullTableViewToRefresh();
}

void FeedsListTableViewController::feedsViewControllerDidRemoveArticle(FeedsViewController *,
                                                                       const std::shared_ptr<JurvanArticle> &article)
{
    // Matches the same object or an equal one, so a separate copy of the article is found too. A
    // null article matches null entries only, and duplicates go as well.
    const auto sameArticle = [&article](const std::shared_ptr<JurvanArticle> &entry) {
        return entry == article || (entry && article && *entry == *article);
    };
    m_articles.removeIf(sameArticle);
    m_nonheadlineArticles.removeIf(sameArticle);
    reloadTableLater();
    // Runs after the removal and takes m_articles, not the row list, so the remaining headlines
    // are part of what is handed over.
    if (m_delegate)
        FeedDeviceCopy::rewrite(m_delegate->sourceType(), m_delegate->clip(), m_articles);
}

// Rows.

std::shared_ptr<JurvanArticle> FeedsListTableViewController::nonheadlineArticleForIndexPath(const pf::IndexPath &indexPath) const
{
    // Between a removal and the posted reload the table can still ask for a row past the end; such
    // an index gives null.
    if (indexPath.row() < 0 || indexPath.row() >= m_nonheadlineArticles.size())
        return nullptr;
    return m_nonheadlineArticles.at(indexPath.row());
}

// Keeps the feed order. Null entries are dropped along with the headlines.
FeedsViewControllerDelegate::ArticleList FeedsListTableViewController::nonheadlineArticlesWithArticles(const ArticleList &articles)
{
    ArticleList rows;
    for (const auto &article : articles) {
        if (article && !article->isHeadlineArticle())
            rows.append(article);
    }
    return rows;
}

qreal FeedsListTableViewController::rowHeight(const JurvanArticle &article, int layout)
{
    if (isImageCellsLayout(layout))
        return ImageFeedListCell::getCellHeight(article);
    return FeedListArticleCells::height(article, imageDirection(layout));
}

// A home feed follows the home cursor, a tag feed its tag's cursor, a column its column's.
bool FeedsListTableViewController::isNoMore() const
{
    // Without a delegate or a clip nothing says that the feed has ended, so it counts as open.
    if (!m_delegate)
        return false;
    const std::shared_ptr<JurvanClip> clip = m_delegate->clip();
    if (!clip)
        return false;
    JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    if (clip->clipId == HomeClipId)
        return isCursorEnd(status.feedsNext);
    // A null string means that this is no tag feed; a non-null one decides alone, whether or not
    // it holds a number.
    const QString tagCursor = m_delegate->tagNext();
    if (!tagCursor.isNull())
        return isCursorEnd(tagCursor);
    // A column without an entry gives a default string, which does not read as -1, so its feed
    // counts as open.
    return isCursorEnd(status.clipItemsNext.value(clip->clipId));
}

// An empty further page ends a feed whose cursor does not say so (the home and liked feeds),
// until the next refresh; otherwise its last row would bring the footer straight back.
bool FeedsListTableViewController::feedHasEnded() const
{
    return m_paged.isNoMore() || isNoMore();
}

// The paging takes the feed's end (and the footer goes) once a page brought it.
void FeedsListTableViewController::followFeedEnd()
{
    // feedHasEnded includes the paging's own flag, so a paging closed by an empty page is told
    // true again here, even if the cursor still shows more.
    m_paged.followNoMore(feedHasEnded());
}

void FeedsListTableViewController::reloadArticles(const std::optional<ArticleList> &articles)
{
    view();
    // Comes before the early return so that the header follows the prompt for an empty or failed
    // page too.
    m_header->reloadWithHeadlines(!promptLabel()->isHidden());
    // Leaves the lists alone. The two feed calls that lead here have emptied them through the
    // reset beforehand.
    if (!articles || articles->isEmpty())
        return;
    // Picks up a layout set since the table was last styled.
    applySeparators();
    m_paged.resetTableDragFooterView();
    m_articles = *articles;
    m_nonheadlineArticles = nonheadlineArticlesWithArticles(*articles);
    reloadTableLater();
}

// A failed page keeps its footer, so the user can ask again; only the end of the feed or an
// empty page takes it away.
void FeedsListTableViewController::reloadMoreArticles(const std::optional<ArticleList> &articles)
{
    if (!articles) {
        JVSDUtilitiesToast::showToastInView(view(), FeedPageLoader::LoadFailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityBottom);
        return;
    }
    m_articles.append(*articles);
    m_nonheadlineArticles.append(*articles);
    // Set before followFeedEnd reads it, and before reloadData can show the last row and ask for
    // yet another page.
    if (articles->isEmpty())
        m_paged.setIsNoMore(true);
    followFeedEnd();
    m_tableView->reloadData();
    // Asks the cursor alone, so a feed closed just by an empty page ends without a toast.
    if (isNoMore())
        showNoMoreToast();
}

void FeedsListTableViewController::showNoMoreToast()
{
    JVSDUtilitiesToast::showToastInView(view(), NoMoreText, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityBottom);
}

void FeedsListTableViewController::reloadTableLater()
{
    // The lists have changed by now, but the table follows only when the posted call runs; until
    // then its rows can differ from them.
    pf::MainQueue::post(this, [this] { m_tableView->reloadData(); });
}

// Header and footer.

// The prompt shows while the last page asked for it.
void FeedsListTableViewController::reloadTableHeaderView()
{
    view();
    m_header->reload(!promptLabel()->isHidden());
}

void FeedsListTableViewController::resetRefreshHeaderViewStatus()
{
    view();
    removeTableFooterView();
    m_articles.clear();
    m_nonheadlineArticles.clear();
    // Reloads at once and not through a post, so the table matches the emptied lists before the
    // caller fills them again.
    m_tableView->reloadData();
    // An empty refresh may have left the lines transparent.
    m_tableView->setSeparatorColor(skinColor(SkinPalette::k));
    m_paged.resetTableRefreshSubview();
    followFeedEnd();
}

void FeedsListTableViewController::resetRefreshFooterViewStatus()
{
    m_paged.resetTableDragFooterView();
}

void FeedsListTableViewController::removeTableFooterView()
{
    // The footer is reset before it is taken out.
    resetRefreshFooterViewStatus();
    m_paged.setFooterInstalled(false);
}

void FeedsListTableViewController::pullTableViewToRefresh()
{
    view();
    promptLabel()->setHidden(true);
    // Must be cleared before the paging pulls, since the refresh callback reads it; left true from
    // an earlier drag, it would let this pull send a request.
    m_isHeaderTriggerRefresh = false;
    m_paged.pullTableViewToRefresh();
}

// Table.

int FeedsListTableViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_nonheadlineArticles.size());
}

pf::TableViewCell *FeedsListTableViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                               const pf::IndexPath &indexPath)
{
    const std::shared_ptr<JurvanArticle> article = nonheadlineArticleForIndexPath(indexPath);
    if (!isImageCellsLayout(m_layout))
        return FeedListArticleCells::cell(tableView, article, imageDirection(m_layout));
    // The cast is unchecked and relies on the identifier being used for this class alone. A null
    // row stays null through it and leads to a new cell.
    auto *cell = static_cast<ImageFeedListCell *>(tableView->dequeueReusableCell(ImageFeedListCell::ReuseIdentifier));
    if (!cell)
        cell = new ImageFeedListCell;
    cell->setArticle(article);
    return cell;
}

qreal FeedsListTableViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const std::shared_ptr<JurvanArticle> article = nonheadlineArticleForIndexPath(indexPath);
    // Measures by the same layout bits that choose the cell, so height and row class match; a row
    // without an article takes no height.
    return article ? rowHeight(*article, m_layout) : 0;
}

pf::View *FeedsListTableViewController::tableViewViewForFooterInSection(pf::TableView *, int)
{
    return new pf::View(QRectF());
}

void FeedsListTableViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *,
                                                            const pf::IndexPath &indexPath)
{
    m_paged.tableViewWillDisplayCell(indexPath);
}

void FeedsListTableViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (m_delegate)
        m_delegate->didSelectArticle(nonheadlineArticleForIndexPath(indexPath));
}

void FeedsListTableViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    // Pulling down makes the offset negative: taking a trigger height of 60 as an example, -61
    // sets the flag and -60 does not. It is set before the paging sees the scroll, and easing back
    // does not clear it.
    if (scrollView->isDragging() && scrollView->contentOffset().y() < -JVDragRefreshTableHeaderView::triggerHeight())
        m_isHeaderTriggerRefresh = true;
    m_paged.scrollViewDidScroll(scrollView);
}

void FeedsListTableViewController::scrollViewWillBeginDragging(pf::ScrollView *scrollView)
{
    searchBar()->searchScrollViewWillBeginDragging(scrollView);
}

void FeedsListTableViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate)
{
    m_paged.scrollViewDidEndDragging(scrollView);
    searchBar()->searchScrollViewDidEndDragging(scrollView, willDecelerate);
}

void FeedsListTableViewController::scrollViewWillBeginDecelerating(pf::ScrollView *scrollView)
{
    searchBar()->searchScrollViewWillBeginDecelerating(scrollView);
}

bool FeedsListTableViewController::scrollViewShouldScrollToTop(pf::ScrollView *scrollView)
{
    searchBar()->hideWithScrollView(scrollView);
    // Refuses the table's own jump to the top; the search bar has been handed the scroll view
    // instead.
    return false;
}

// Headline carousel. The lookup runs over a copy, so pages appended meanwhile cannot disturb it.

void FeedsListTableViewController::focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *, const QString &itemId)
{
    if (!m_delegate)
        return;
    // Takes the whole feed, since a first page's headlines are left out of the row list. The copy
    // shares its data with m_articles until one of them changes, and its shared pointers keep the
    // articles alive during the search.
    const ArticleList snapshot = m_articles;
    pf::BackgroundQueue::run(
        [snapshot, itemId] {
            for (const auto &article : snapshot) {
                if (article && article->itemId == itemId)
                    return article;
            }
            // Written as a typed null because both returns of the lambda must deduce the same
            // type.
            return std::shared_ptr<JurvanArticle>();
        },
        this,
        [this](const std::shared_ptr<JurvanArticle> &found) {
            // The delegate is checked again, as it may have been cleared while the search ran.
            if (found && m_delegate)
                m_delegate->didSelectArticle(found);
        });
}

void FeedsListTableViewController::focusImageViewWillReloadData(JurvanFocusImageView *)
{
    reloadTableHeaderView();
}

// Column search.

void FeedsListTableViewController::searchBarDidSelectSearchResultItem(ColumnSearchBar *,
                                                                      const std::shared_ptr<JurvanSearchResultItem> &item)
{
    if (m_delegate && item)
        m_delegate->didSelectArticle(item->article);
}

pf::View *FeedsListTableViewController::expandToViewForSearchBar(ColumnSearchBar *)
{
    // Without a delegate there is no parent view to expand to, so the list's own view serves.
    return m_delegate ? m_delegate->parentControllerView() : view();
}

pf::View *FeedsListTableViewController::collapseToViewForSearchBar(ColumnSearchBar *)
{
    return m_tableView->tableHeaderView();
}

QString FeedsListTableViewController::clipIdForSearchingWithSearchBar(ColumnSearchBar *)
{
    // The id is a null string when there is no delegate to name the column.
    return m_delegate ? m_delegate->clipId() : QString();
}

void FeedsListTableViewController::searchBarWillBeginExpend(ColumnSearchBar *)
{
    if (m_delegate)
        m_delegate->viewControllerWillBeginEdit(this);
}

void FeedsListTableViewController::searchBarWillBeginCollapse(ColumnSearchBar *)
{
    if (m_delegate)
        m_delegate->viewControllerWillCancelSearch(this);
}
