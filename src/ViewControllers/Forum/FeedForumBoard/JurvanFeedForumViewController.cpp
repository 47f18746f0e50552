/*
 * Runs one column's board screen, from the request for a page to the drawn rows and the posts
 * opened from them. loadView builds the bar, the table and the tag bar, then viewDidLoad asks for
 * the first page. Pulls, tag choices, reloads and published posts lead to startFirstPage, and
 * paging leads to startNextPage; the loader answers through the two handlers set in the
 * constructor, which change m_lists before the table is reloaded. Rows, carousel and search
 * results all open posts through showArticleDetail, and notifications about the opened page then
 * edit m_lists. The table draws straight from m_lists, so a change to it shows only once the
 * affected rows are reloaded or drawn again.
 */
#include "ViewControllers/Forum/FeedForumBoard/JurvanFeedForumViewController.h"

#include "Core/API/Drafts/PublishedPostWatch.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleDetailViewController.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardBar.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardFooter.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardLoader.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardPosting.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardRouting.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnScreenRegistration.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnTagBar.h"
#include "ViewControllers/Shared/ColumnSearch/FeedForumSearchBar.h"
#include "ViewControllers/Shared/ColumnSearch/FeedTableHeader.h"
#include "ViewControllers/Shared/FeedForum/JurvanFFArticleTableViewCell.h"
#include "ViewControllers/Shared/FeedForum/JurvanFFPinTableViewCell.h"

namespace {

JV_REGISTER_COLUMN_SCREEN(JurvanFeedForumViewController)

using Section = ColumnBoardLists::Section;

constexpr qreal kPinnedSectionGap = 5;
// Near zero but not zero; it stands for "no visible gap" in section headers and footers.
constexpr qreal kNoSectionGap = 0.01;

// The texts are built on the first call and shared by reference afterwards, so no strings are made
// while the program starts.
const ColumnBoardPosting::EditorTexts &editorTexts()
{
    static const ColumnBoardPosting::EditorTexts texts{QStringLiteral("创建帖子"), QStringLiteral("发帖"),
                                                       QStringLiteral("发帖成功"), QStringLiteral("发帖失败"),
                                                       QStringLiteral("已发帖，待审核…")};
    return texts;
}

// Inverse of indexPathOf: path (0, 2) is the third pinned post, path (1, 0) the first common one.
// The row is passed on without a range check.
ColumnBoardLists::Position positionOf(const pf::IndexPath &indexPath)
{
    return {indexPath.section() == 0 ? Section::Pinned : Section::Common, indexPath.row()};
}

pf::IndexPath indexPathOf(const ColumnBoardLists::Position &position)
{
    return pf::IndexPath(position.section == Section::Pinned ? 0 : 1, position.row);
}

// Gives null when the notification carries something other than a QObject pointer. The trade
// notification carries a record, so its handler does not read it through here.
QObject *senderOf(const pf::Notification &notification)
{
    return notification.object().value<QObject *>();
}

} // namespace

// m_loader must stay declared before m_paged, because m_paged is built from the loader's paging.
// The callbacks read members that are initialised later, such as m_tableView, so they may run only
// after construction.
JurvanFeedForumViewController::JurvanFeedForumViewController(QObject *parent)
    : JVBaseViewController(QString(), parent),
      m_loader(new ColumnBoardLoader(this)),
      m_paged({[this] { startFirstPage(); }, [this] { startNextPage(); }, {},
               [this](const pf::IndexPath &indexPath) { return ColumnBoardFooter::isLastRow(m_tableView, indexPath); },
               true},
              m_loader->paging())
{
    setTitle(DefaultTitle);
    // The lists change before firstPageArrived runs, since that method reads them for the frame
    // and the reload. Unlike the next-page handler, this one replaces the lists for a failed page
    // too, with whatever records the page carries. Headlines that are not set count as an empty
    // list.
    m_loader->setFirstPageHandler([this](const ColumnBoardLoader::Page &page) {
        m_lists.replace(page.articles, JurvanAppStatus::sharedInstance().headlines.value_or(ColumnBoardLists::HeadlineList()));
        firstPageArrived(page.failed);
    });
    m_loader->setNextPageHandler([this](const ColumnBoardLoader::Page &page) {
        if (!page.failed)
            m_lists.append(page.articles, JurvanAppStatus::sharedInstance().headlines.value_or(ColumnBoardLists::HeadlineList()));
        nextPageArrived(page.failed);
    });
}

// The observers and the loader's handlers capture this, so both are stopped before anything is
// torn down. m_header and m_tableView are null if the view was never loaded; deleting a null
// header does nothing, while the table needs the check. Clearing the table's data source and
// delegate keeps it from calling back into a destroyed screen.
JurvanFeedForumViewController::~JurvanFeedForumViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    m_loader->cancel();
    delete m_header;
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

// A column set on this screen wins over the tab's. Code that needs the shown column asks here and
// not m_clip, which is null on a plain tab screen.
std::shared_ptr<JurvanClip> JurvanFeedForumViewController::clip() const
{
    return m_clip ? m_clip : tabClip();
}

void JurvanFeedForumViewController::setClip(const std::shared_ptr<JurvanClip> &clip)
{
    m_clip = clip;
    // A null name keeps the current title, while an empty but non-null name replaces it.
    if (clip && !clip->name.isNull())
        setTitle(clip->name);
}

pf::CodingPtr JurvanFeedForumViewController::clipRecord() const
{
    // Gives only the column set on this screen: on a plain tab screen the property reads null
    // although clip() gives the tab column.
    return m_clip;
}

void JurvanFeedForumViewController::setClipRecord(const pf::CodingPtr &record)
{
    // A record of another type casts to null, which clears the screen's own column and makes
    // clip() fall back to the tab's. The title stays as it was.
    setClip(std::dynamic_pointer_cast<JurvanClip>(record));
}

QString JurvanFeedForumViewController::selectedTagId() const
{
    return m_loader->selectedTagId();
}

// Views.

void JurvanFeedForumViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    setView(root);
    const auto column = clip();
    // Only a tab column needs this, because setClip has already titled the screen for its own
    // column. A title other than the default is left alone.
    if (column && !m_clip && title() == DefaultTitle)
        setTitle(column->name);
    const int leftType = showAsTabbedView() ? int(JVNavigationBar::None) : leftNaviButtonType();
    // The bar's callbacks hold a guarded pointer, so a tap delivered after this screen is gone
    // does nothing.
    QPointer<JurvanFeedForumViewController> self(this);
    m_bar = new ColumnBoardBar(root, leftType, kRefreshButtonTag, column && column->contrib,
                               {[self] {
                                    if (self)
                                        self->navigationLeftButtonTapped();
                                },
                                [self] {
                                    if (self)
                                        self->pullTableViewToRefresh();
                                },
                                [self] {
                                    if (self)
                                        self->navigationRightButtonTapped();
                                }},
                               this);
    // The order matters: the table is inserted below the bar's navigation bar, and
    // addSubcolumnView ends by fitting the table's frame to the tag bar.
    loadTableView();
    addSubcolumnView();
}

void JurvanFeedForumViewController::loadTableView()
{
    pf::View *root = view();
    const qreal top = FrameMetrics::kNavigationBarHeight;
    m_tableView = new pf::TableView(QRectF(0, top, root->bounds().width(), root->bounds().height() - top),
                                    pf::TableView::Style::Grouped);
    m_tableView->setBackgroundColor(root->backgroundColor());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_emptyListLabel = new EmptyListLabel(m_tableView);
    m_tableView->setClipsToBounds(false);
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setSeparatorInset(QMarginsF());
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    // Clipping is off, so rows can be drawn above the table's top edge; placed below the bar, they
    // pass behind it.
    root->insertSubviewBelow(m_tableView, m_bar->navigationBar());

    m_paged.attach(m_tableView, root);
    m_paged.loadFooter(kFooterHeight);
    m_paged.loadHeader();
    m_header = new FeedTableHeader(m_tableView, this, this);
}

void JurvanFeedForumViewController::addSubcolumnView()
{
    pf::View *root = view();
    m_segmentedView = new JurvanSegmentedView(
        QRectF(0, FrameMetrics::kNavigationBarHeight, root->bounds().width(), ColumnTagBar::kHeight), root);
    m_segmentedView->setDelegate(this);
    const auto column = clip();
    // The tag bar is filled before its selection is read, so the tag id belongs to this column.
    // The loader must know both column and tag before viewDidLoad asks for the first page.
    ColumnTagBar::reload(m_segmentedView, column.get());
    m_loader->setClip(column);
    m_loader->setSelectedTagId(ColumnTagBar::tagIdAt(column.get(), m_segmentedView->selectedIndexPath()));
    adjustTableViewFrame();
}

// Under the bars; without pinned records the list starts a point higher, over the grouped
// table's first section line.
void JurvanFeedForumViewController::adjustTableViewFrame()
{
    QRectF frame = ColumnTagBar::listFrame(view()->bounds(), FrameMetrics::kNavigationBarHeight,
                                           m_segmentedView && !m_segmentedView->isHidden());
    // Only the top edge moves: a frame at y 80 with height 400 becomes y 79 with height 401, and
    // the bottom stays at 480. As this depends on the pinned list, it is worked out again after
    // each first page.
    if (m_lists.pinned().isEmpty())
        frame.adjust(0, -1, 0, 0);
    if (m_tableView->frame() != frame)
        m_tableView->setFrame(frame);
}

void JurvanFeedForumViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    m_bar->navigationBar()->setTitle(title());
    // Without a column id there is nothing to ask for; the list then waits for reloadData or a
    // pull.
    const auto column = clip();
    if (column && !column->clipId.isEmpty())
        pullTableViewToRefresh();
    // The editor leaves before its post is sent: the list hears of it from the upload queue.
    new PublishedPostWatch(
        [this](const JurvanDraft &draft) { return clip() && PublishedPostWatch::isPostInto(draft, clip()->clipId); },
        [this] { refreshReplacingTheRunningPage(); }, this);
}

// The comment and delete registrations serve the post page opened from here, while it is on top.
void JurvanFeedForumViewController::viewDidAppear(bool animated)
{
    JVBaseViewController::viewDidAppear(animated);
    auto &center = pf::NotificationCenter::defaultCenter();
    // This also runs on return from a post page, which ends that page's two registrations and
    // keeps them from piling up with the next page's. The trade registration is left alone;
    // observePostPage replaces it.
    center.removeObserver(this, ForumArticleDetailViewController::DidCommentArticleNotification);
    center.removeObserver(this, ForumArticleDetailViewController::DidDeleteArticleNotification);
}

void JurvanFeedForumViewController::reloadData()
{
    // Before the view exists nothing has to be refreshed, because loadView and viewDidLoad read
    // the current column themselves.
    if (!isViewLoaded())
        return;
    const auto column = clip();
    // Cancelled first, so that a page of the former column cannot land in the lists once the
    // loader has the new one.
    m_loader->cancel();
    ColumnTagBar::reload(m_segmentedView, column.get());
    m_loader->setClip(column);
    m_loader->setSelectedTagId(ColumnTagBar::tagIdAt(column.get(), m_segmentedView->selectedIndexPath()));
    m_bar->navigationBar()->setTitle(title());
    adjustTableViewFrame();
    // Ends a refresh that was still showing; otherwise the pull below would count as already
    // loading and the new column would get no request.
    resetTableRefreshSubview();
    pullTableViewToRefresh();
}

// Loading.

void JurvanFeedForumViewController::pullTableViewToRefresh()
{
    // Asking for the view loads it if needed, and m_header exists only after that. If this very
    // load started a refresh in viewDidLoad, the pull below does not start a second one.
    view();
    // The empty prompt must not stand while the answer is open; reloadTableView passes the header
    // the new empty state once a page has arrived.
    m_header->promptLabel()->setHidden(true);
    m_paged.pullTableViewToRefresh();
}

void JurvanFeedForumViewController::startFirstPage()
{
    // Undone by restoreRefresh in resetTableRefreshSubview, which firstPageArrived reaches on
    // success and failure alike.
    m_bar->showRefreshing();
    setActiveOperation(m_loader->loadFirstPage());
}

// The loader decides on the page and marks it on its way (none while a first page loads).
void JurvanFeedForumViewController::startNextPage()
{
    // Without a new operation the active one stays registered, so a declined load does not
    // displace a running request.
    if (auto operation = m_loader->loadNextPage())
        setActiveOperation(operation);
}

// The loader took the first page's end already.
void JurvanFeedForumViewController::resetTableRefreshSubview()
{
    m_paged.finishRefresh();
    m_bar->restoreRefresh();
}

void JurvanFeedForumViewController::firstPageArrived(bool failed)
{
    // Removed before the failure toast is shown, or the new toast would go with the old one.
    JVSDUtilitiesToast::removeToastFromParentView();
    m_emptyListLabel->listAnswered();
    resetTableRefreshSubview();
    if (failed)
        JVSDUtilitiesToast::showToastInView(view(), ColumnBoardLoader::LoadFailedText,
                                            JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
    m_paged.followNoMore(m_loader->isNoMore());
    // The new page may have brought the first pinned post or dropped the last, which moves the
    // table's top edge by a point.
    adjustTableViewFrame();
    reloadTableLater();
}

// A failed page keeps the rows and the cursor; the footer can be pulled again.
void JurvanFeedForumViewController::nextPageArrived(bool failed)
{
    m_paged.resetTableDragFooterView();
    if (failed) {
        JVSDUtilitiesToast::showToastInView(view(), ColumnBoardLoader::LoadFailedText,
                                            JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    m_paged.followNoMore(m_loader->isNoMore());
    reloadTableLater();
}

void JurvanFeedForumViewController::reloadTableLater()
{
    // The reload waits for a later turn of the main queue, after the loader's handler has
    // returned. m_lists already holds the new records by then.
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

void JurvanFeedForumViewController::reloadTableView()
{
    m_tableView->reloadData();
    // Follows each table reload, so that the prompt and carousel match the rows, also after a
    // deletion has emptied the list.
    m_header->reloadWithHeadlines(m_lists.isEmpty());
}

// A tag chosen while a first page loads replaces that request: one list request per screen.
void JurvanFeedForumViewController::segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *,
                                                                         const pf::IndexPath &indexPath)
{
    m_loader->setSelectedTagId(ColumnTagBar::tagIdAt(clip().get(), indexPath));
    refreshReplacingTheRunningPage();
}

void JurvanFeedForumViewController::refreshReplacingTheRunningPage()
{
    // While a refresh runs, another pull would be ignored, so the request is started directly
    // under the header already showing. Otherwise the pull is used, which shows the header as
    // well.
    if (m_paged.isRefreshing())
        startFirstPage();
    else
        pullTableViewToRefresh();
}

// Table.

int JurvanFeedForumViewController::numberOfSectionsInTableView(pf::TableView *)
{
    // Fixed at two even without pinned posts, so that section 1 always means common posts, as
    // positionOf and indexPathOf assume.
    return 2;
}

int JurvanFeedForumViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return int(section == 0 ? m_lists.pinned().size() : m_lists.common().size());
}

void JurvanFeedForumViewController::markLine(pf::TableViewCell *cell, int tag, bool shown, bool atBottom)
{
    pf::View *content = cell->contentView();
    // Cells are reused, so a line left from the cell's former row goes first; deleting null is
    // harmless when there is none. Each line has its own tag, so one cell can hold a top and a
    // bottom line.
    delete content->viewWithTag(tag);
    if (!shown)
        return;
    const QRectF bounds = content->bounds();
    // In a cell 44 points high the bottom line sits at y 43.5 and is 0.5 thick. The flexible
    // margin on the opposite side keeps it at its edge when the cell is resized.
    auto *line = new pf::View(QRectF(0, atBottom ? bounds.height() - 0.5 : 0, bounds.width(), 0.5), content);
    line->setBackgroundColor(skinColor(SkinPalette::k));
    line->setAutoresizingMask(pf::View::FlexibleWidth
                              | (atBottom ? pf::View::FlexibleTopMargin : pf::View::FlexibleBottomMargin));
    line->setTag(tag);
}

pf::TableViewCell *JurvanFeedForumViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                const pf::IndexPath &indexPath)
{
    const auto article = m_lists.at(positionOf(indexPath));
    if (indexPath.section() == 0) {
        auto *cell = static_cast<JurvanFFPinTableViewCell *>(
            tableView->dequeueReusableCell(JurvanFFPinTableViewCell::ReuseIdentifier));
        if (!cell)
            cell = new JurvanFFPinTableViewCell;
        cell->textLabel()->setText(article ? article->title : QString());
        markLine(cell, kFirstPinnedLineTag, indexPath.row() == 0, false);
        // A single pinned post has row 0 and size 1, so it is both first and last and gets both
        // lines.
        markLine(cell, kLastPinnedLineTag, indexPath.row() == m_lists.pinned().size() - 1, true);
        return cell;
    }
    auto *cell = static_cast<JurvanFFArticleTableViewCell *>(
        tableView->dequeueReusableCell(JurvanFFArticleTableViewCell::ReuseIdentifier));
    if (!cell) {
        cell = new JurvanFFArticleTableViewCell;
        // Set once at creation, as a reused cell keeps its delegate.
        cell->setDelegate(this);
    }
    cell->setArticle(article);
    markLine(cell, kFirstPostLineTag, indexPath.row() == 0, false);
    return cell;
}

qreal JurvanFeedForumViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView,
                                                                     const pf::IndexPath &indexPath)
{
    if (indexPath.section() == 0)
        return JurvanFFPinTableViewCell::height();
    return JurvanFFArticleTableViewCell::heightOfArticle(m_lists.at(positionOf(indexPath)), tableView->bounds().width(),
                                                         JurvanFFArticleTableViewCell::defaultTextInset());
}

qreal JurvanFeedForumViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    // The section is ignored: with pinned posts both sections get a 5-point header, without them
    // both get 0.01.
    return m_lists.pinned().isEmpty() ? kNoSectionGap : kPinnedSectionGap;
}

qreal JurvanFeedForumViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kNoSectionGap;
}

void JurvanFeedForumViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *cell,
                                                            const pf::IndexPath &indexPath)
{
    cell->setBackgroundColor(Qt::white);
    m_paged.tableViewWillDisplayCell(indexPath);
}

void JurvanFeedForumViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    showArticleDetail(m_lists.at(positionOf(indexPath)));
}

void JurvanFeedForumViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_paged.scrollViewDidScroll(scrollView);
}

void JurvanFeedForumViewController::scrollViewWillBeginDragging(pf::ScrollView *scrollView)
{
    m_header->searchBar()->searchScrollViewWillBeginDragging(scrollView);
}

void JurvanFeedForumViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate)
{
    m_paged.scrollViewDidEndDragging(scrollView);
    m_header->searchBar()->searchScrollViewDidEndDragging(scrollView, willDecelerate);
}

void JurvanFeedForumViewController::scrollViewWillBeginDecelerating(pf::ScrollView *scrollView)
{
    m_header->searchBar()->searchScrollViewWillBeginDecelerating(scrollView);
}

bool JurvanFeedForumViewController::scrollViewShouldScrollToTop(pf::ScrollView *scrollView)
{
    // Returning false refuses the table's own scroll to the top; the search bar is handed the
    // scroll view instead.
    m_header->searchBar()->hideWithScrollView(scrollView);
    return false;
}

// Rows.

void JurvanFeedForumViewController::selectRowOfCell(pf::TableViewCell *cell)
{
    const pf::IndexPath indexPath = m_tableView->indexPathForCell(cell);
    // A cell that is no longer in the table has no valid path, and its tap is dropped.
    if (indexPath.isValid())
        tableViewDidSelectRowAtIndexPath(m_tableView, indexPath);
}

void JurvanFeedForumViewController::jurvanFFArticleTableViewCellDidSelectImageAtIndex(JurvanFFArticleTableViewCell *cell,
                                                                                     int, const QStringList &)
{
    // The picture index and list are unused: a tap on a picture opens the post, like a tap on the
    // row.
    selectRowOfCell(cell);
}

void JurvanFeedForumViewController::jurvanFFArticleTableViewCellDidClickCommentArea(JurvanFFArticleTableViewCell *cell)
{
    // Takes the record from the cell itself, so no row lookup is needed.
    showArticleDetail(cell->article());
}

void JurvanFeedForumViewController::jurvanFFArticleTableViewCellDidClickUserArea(JurvanFFArticleTableViewCell *cell)
{
    selectRowOfCell(cell);
}

// Opening a post.

void JurvanFeedForumViewController::showArticleDetail(const std::shared_ptr<JurvanArticle> &article)
{
    // Callers pass on what their lookup gave, so a row, headline or search result without a record
    // opens nothing.
    if (!article)
        return;
    std::unique_ptr<QObject> made = JurvanArticleUIViewController::controller(article);
    // The cast is tested while made still owns the object, so a result that is no view controller
    // is destroyed on return. Once it has passed, the static cast of the released pointer below is
    // valid.
    auto *routed = qobject_cast<pf::ViewController *>(made.get());
    if (!routed)
        return;
    std::unique_ptr<pf::ViewController> page(static_cast<pf::ViewController *>(made.release()));
    // There are three outcomes: a plain article page is destroyed and replaced by a forum page, a
    // forum page from the routing is kept, and any other page is pushed without being observed.
    if (ColumnBoardRouting::isPlainArticlePage(page.get())) {
        auto forumPage = std::make_unique<ForumArticleDetailViewController>();
        forumPage->setArticle(article);
        page = std::move(forumPage);
        observePostPage(page.get(), false);
    } else if (ColumnBoardRouting::isForumPostPage(page.get())) {
        observePostPage(page.get(), true);
    }
    page->setHidesBottomBarWhenPushed(true);
    // The stack takes over the page; without a navigation controller the unique_ptr destroys it
    // here.
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(page.release(), true);
}

// A routed page may be a trade post's, whose trade state this list follows until the next page.
void JurvanFeedForumViewController::observePostPage(QObject *page, bool madeByRouting)
{
    auto &center = pf::NotificationCenter::defaultCenter();
    if (madeByRouting) {
        // The earlier registration is dropped first, so one change is handled once. No sender is
        // given, because this notification carries the changed record as its object, not the page.
        center.removeObserver(this, ForumArticleDetailViewController::DidChangeTradeStateNotification);
        center.addObserver(this, ForumArticleDetailViewController::DidChangeTradeStateNotification,
                           [this](const pf::Notification &notification) { articleDidChangeTradeState(notification); });
    }
    // Stored as a QObject pointer, the type senderOf reads back. As sender it limits both handlers
    // to notices from this page.
    const QVariant sender = QVariant::fromValue(page);
    center.addObserver(this, ForumArticleDetailViewController::DidCommentArticleNotification, sender,
                       [this](const pf::Notification &notification) { articleDidChangeComment(notification); });
    center.addObserver(this, ForumArticleDetailViewController::DidDeleteArticleNotification, sender,
                       [this](const pf::Notification &notification) { articleBeenDeleted(notification); });
}

// The page counts on its own record; the row's record takes the count, and the row redraws it.
void JurvanFeedForumViewController::articleDidChangeComment(const pf::Notification &notification)
{
    auto *page = qobject_cast<ForumArticleDetailViewController *>(senderOf(notification));
    const auto posted = page ? page->article() : nullptr;
    if (!posted)
        return;
    // Looked up by id, since the page may hold another record object for the same post. A refresh
    // may have dropped the post meanwhile, and posts opened from search need not be in the lists
    // at all; both cases end here.
    const auto position = m_lists.findById(posted->articleId);
    if (!position)
        return;
    m_lists.at(*position)->commentsCount = posted->commentsCount;
    m_tableView->reloadRows({indexPathOf(*position)}, pf::TableView::RowAnimation::None);
}

void JurvanFeedForumViewController::articleBeenDeleted(const pf::Notification &notification)
{
    auto *page = qobject_cast<ForumArticleDetailViewController *>(senderOf(notification));
    if (!page || !page->article())
        return;
    m_lists.remove(*page->article());
    // The whole table is reloaded, not just one row: another row may now be first or last and need
    // its line, and the header must learn whether the list has become empty.
    reloadTableView();
}

// Replaced without a reload: the row shows the new record when it is next drawn.
void JurvanFeedForumViewController::articleDidChangeTradeState(const pf::Notification &notification)
{
    // The notification's object is the new record itself; the cast gives null for a record of
    // another type.
    m_lists.replace(std::dynamic_pointer_cast<JurvanArticle>(notification.object().value<pf::CodingPtr>()));
}

// Searching, carousel.

void JurvanFeedForumViewController::focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *, const QString &itemId)
{
    showArticleDetail(m_lists.recordForHeadline(itemId));
}

void JurvanFeedForumViewController::focusImageViewWillReloadData(JurvanFocusImageView *)
{
    m_header->reload(m_lists.isEmpty());
}

void JurvanFeedForumViewController::searchBarDidSelectSearchResultItem(ColumnSearchBar *,
                                                                      const std::shared_ptr<JurvanSearchResultItem> &item)
{
    if (item)
        showArticleDetail(item->article);
}

pf::View *JurvanFeedForumViewController::expandToViewForSearchBar(ColumnSearchBar *)
{
    return view();
}

pf::View *JurvanFeedForumViewController::collapseToViewForSearchBar(ColumnSearchBar *)
{
    // The search bar spreads over the whole screen view and returns to the table header, where it
    // scrolls with the rows.
    return m_tableView->tableHeaderView();
}

QString JurvanFeedForumViewController::clipIdForSearchingWithSearchBar(ColumnSearchBar *)
{
    const auto column = clip();
    return column ? column->clipId : QString();
}

void JurvanFeedForumViewController::searchBarWillBeginExpend(ColumnSearchBar *)
{
    // The pop gesture is off from here until searchBarWillBeginCollapse turns it on again; the two
    // calls must stay paired, or the screen would lose the gesture for good.
    disablePopGestureRecognizer();
}

void JurvanFeedForumViewController::searchBarWillBeginCollapse(ColumnSearchBar *)
{
    enablePopGestureRecognizer();
}

// Bar buttons.

void JurvanFeedForumViewController::navigationLeftButtonTapped()
{
    // Cancelled before leaving, so that no page arrives for a screen on its way out.
    m_loader->cancel();
    FramePresenter::leave(this);
}

void JurvanFeedForumViewController::navigationRightButtonTapped()
{
    const auto column = clip();
    // The column may be null here, and gateFor is left to decide on that. Only OpenEditor goes on
    // past the switch; after the login prompt the user has to tap the button again.
    switch (ColumnBoardPosting::gateFor(column.get())) {
    case ColumnBoardPosting::Gate::Ignore:
        return;
    case ColumnBoardPosting::Gate::AskLogin:
        JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(ColumnBoardPosting::loginPresenter(this));
        return;
    case ColumnBoardPosting::Gate::OpenEditor:
        break;
    }
    // The tag now selected goes along, so the editor knows which sub-column the user was looking
    // at.
    ColumnBoardPosting::openEditor(this, column, selectedTagId(), editorTexts());
}
