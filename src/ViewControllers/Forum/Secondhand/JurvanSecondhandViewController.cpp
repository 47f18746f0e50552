/*
 * Shows the posts of one column as a paged list under a tag bar, with a header for the carousel
 * and the search. Requests go through m_loader, whose two page handlers put the answer into
 * m_lists and reload the table; the rows are read from m_lists.common(). m_paged handles the pull
 * and the footer and calls back fetchData or fetchMoreData. loadView builds the bar first, since
 * the table and the tag bar are placed by it, and viewDidLoad then starts the first load. Comment
 * and deletion notifications change the loaded records without a new request.
 */
#include "ViewControllers/Forum/Secondhand/JurvanSecondhandViewController.h"

#include "Core/API/Drafts/PublishedPostWatch.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLikeToggle.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Forum/Secondhand/JurvanFSArticleTableViewCell.h"
#include "ViewControllers/Forum/Secondhand/JurvanSHArticleDetailViewController.h"
#include "ViewControllers/Forum/Secondhand/SecondhandCellActions.h"
#include "ViewControllers/Forum/Secondhand/SecondhandPostOpening.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardBar.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardFooter.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardLoader.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardPosting.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnScreenRegistration.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnTagBar.h"
#include "ViewControllers/Shared/ColumnSearch/FeedForumSearchBar.h"
#include "ViewControllers/Shared/ColumnSearch/FeedTableHeader.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenRouting.h"
#include "ViewControllers/Shared/Share/JurvanSAArticleView.h"

namespace {

JV_REGISTER_COLUMN_SCREEN(JurvanSecondhandViewController)

constexpr qreal kEmptySectionHeight = 0.1;

} // namespace

// m_paged is built from m_loader->paging(), so m_loader has to be declared before it in the class:
// members are initialised in the order of declaration, not of this list. The callbacks read
// m_tableView only when they run, so it need not exist yet.
JurvanSecondhandViewController::JurvanSecondhandViewController(QObject *parent)
    : SharableArticleViewController(QString(), parent),
      m_loader(new ColumnBoardLoader(this)),
      m_paged({[this] { fetchData(); }, [this] { fetchMoreData(); }, {},
               [this](const pf::IndexPath &indexPath) { return ColumnBoardFooter::isLastRow(m_tableView, indexPath); },
               true},
              m_loader->paging()),
      m_cellActions(new SecondhandCellActions(*this))
{
    setTitle(DefaultTitle);
    setLeftNaviButtonType(JVNavigationBar::Back);
    m_loader->setFirstPageHandler([this](const ColumnBoardLoader::Page &page) { firstPageArrived(page.failed, page.articles); });
    m_loader->setNextPageHandler([this](const ColumnBoardLoader::Page &page) { nextPageArrived(page.failed, page.articles); });
}

JurvanSecondhandViewController::~JurvanSecondhandViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // The table was given this screen as data source and delegate; both are cleared so that it
    // cannot call a destroyed object. There is no table when the view was never loaded.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

// The loader gets the same clip, so the two must be changed together through here. A null clip
// clears both but leaves the last title standing.
void JurvanSecondhandViewController::setClip(const std::shared_ptr<JurvanClip> &clip)
{
    m_clip = clip;
    m_loader->setClip(clip);
    if (clip)
        setTitle(clip->name);
}

pf::CodingPtr JurvanSecondhandViewController::clipRecord() const
{
    return m_clip;
}

void JurvanSecondhandViewController::setClipRecord(const pf::CodingPtr &record)
{
    // A record of another type casts to null and so clears the clip.
    setClip(std::dynamic_pointer_cast<JurvanClip>(record));
}

QString JurvanSecondhandViewController::selectedTagId() const
{
    return m_loader->selectedTagId();
}

// View building.

void JurvanSecondhandViewController::loadView()
{
    // A tab shows the column it was made for.
    if (!m_clip && tabClip())
        setClip(tabClip());
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    setView(root);
    // A tab has nothing to go back to.
    const int leftType = showAsTabbedView() ? int(JVNavigationBar::None) : leftNaviButtonType();
    // The bar takes the contrib flag once, here, and setClip does not pass on a later one, so the
    // clip should be set before the view is loaded.
    m_bar = new ColumnBoardBar(root, leftType, RefreshButtonTag, m_clip && m_clip->contrib,
                               {[this] { navigationLeftButtonTapped(); }, [this] { pullTableViewToRefresh(); },
                                [this] { navigationRightButtonTapped(); }},
                               this);
    loadTableView();
    addSubcolumnView();
}

void JurvanSecondhandViewController::loadTableView()
{
    const qreal barHeight = m_bar->navigationBar()->frame().height();
    const qreal gap = JurvanFSArticleTableViewCell::betweenGap();
    const QRectF bounds = view()->bounds();
    // A first place only: adjustTableViewFrame sets the frame again, with regard to the tag bar,
    // before the first load and after each reload.
    m_tableView = new pf::TableView(QRectF(0, barHeight + gap, bounds.width(), bounds.height() - barHeight - gap),
                                    pf::TableView::Style::Plain);
    m_tableView->setBackgroundColor(view()->backgroundColor());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_emptyListLabel = new EmptyListLabel(m_tableView);
    m_tableView->setClipsToBounds(false);
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    // The table does not clip, so rows may be drawn above its frame; lying below the navigation
    // bar, they pass under it.
    view()->insertSubviewBelow(m_tableView, m_bar->navigationBar());

    // The table takes the footer by its last row; off the table it waits hidden in the view.
    m_paged.attach(m_tableView, view());
    m_paged.loadFooter();
    m_paged.loadHeader();
    m_header = new FeedTableHeader(m_tableView, this, this, this);
    // Has to come last, as it needs the footer, the header and the search bar made just above.
    relayScrollingTo({m_tableView, m_paged.footer(), m_paged.header(), m_header->searchBar()});
}

void JurvanSecondhandViewController::addSubcolumnView()
{
    m_segmentedView = new JurvanSegmentedView(
        QRectF(0, m_bar->navigationBar()->frame().bottom(), view()->bounds().width(), ColumnTagBar::kHeight), view());
    m_segmentedView->setDelegate(this);
    ColumnTagBar::reload(m_segmentedView, m_clip.get());
    // Done while the view is being built, so that the first request, started in viewDidLoad,
    // already goes out for the selected tag.
    m_loader->setSelectedTagId(ColumnTagBar::tagIdAt(m_clip.get(), m_segmentedView->selectedIndexPath()));
}

void JurvanSecondhandViewController::viewDidLoad()
{
    SharableArticleViewController::viewDidLoad();
    m_bar->navigationBar()->setTitle(title());
    addObservers();
    // Without a clip id nothing is requested and the table keeps the frame from loadTableView.
    if (m_clip && !m_clip->clipId.isEmpty()) {
        adjustTableViewFrame();
        pullTableViewToRefresh();
    }
    // The editor leaves before its post is sent: the list hears of it from the upload queue.
    new PublishedPostWatch(
        [this](const JurvanDraft &draft) { return m_clip && PublishedPostWatch::isPostInto(draft, m_clip->clipId); },
        [this] { pullTableViewToRefresh(); }, this);
}

void JurvanSecondhandViewController::adjustTableViewFrame()
{
    const QRectF frame = ColumnTagBar::listFrame(view()->bounds(), m_bar->navigationBar()->frame().height(),
                                                 !m_segmentedView->isHidden());
    // This also runs after every reload, mostly with the same result, so an equal frame is not set
    // again.
    if (m_tableView->frame() != frame)
        m_tableView->setFrame(frame);
}

// Loading.

void JurvanSecondhandViewController::pullTableViewToRefresh()
{
    m_header->promptLabel()->setHidden(true);
    // The request is not made here: m_paged starts it through the fetchData callback it got in the
    // constructor.
    m_paged.pullTableViewToRefresh();
}

void JurvanSecondhandViewController::fetchData()
{
    // firstPageArrived takes this look off again, after a failure as well as a success.
    m_bar->showRefreshing();
    setActiveOperation(m_loader->loadFirstPage());
}

// The loader decides on the page and marks it on its way (none while a first page loads).
void JurvanSecondhandViewController::fetchMoreData()
{
    // No operation means that no request was started; the active one then stays as it was.
    if (auto operation = m_loader->loadNextPage())
        setActiveOperation(operation);
}

void JurvanSecondhandViewController::firstPageArrived(bool failed, const ColumnBoardLists::ArticleList &articles)
{
    JVSDUtilitiesToast::removeToastFromParentView();
    // The loader took the first page's end already.
    m_paged.finishRefresh();
    m_bar->restoreRefresh();
    m_emptyListLabel->listAnswered();
    // A failure does not end the method, unlike in nextPageArrived: the list is still replaced
    // with what the loader passed and drawn again.
    if (failed)
        showToast(ColumnBoardLoader::LoadFailedText);
    m_lists.replace(articles, JurvanAppStatus::sharedInstance().headlines.value_or(ColumnBoardLists::HeadlineList()));
    // Set before the reload, because displayed rows are reported to m_paged, which can answer the
    // last one by asking for another page.
    m_paged.followNoMore(m_loader->isNoMore());
    reloadTableView();
}

void JurvanSecondhandViewController::nextPageArrived(bool failed, const ColumnBoardLists::ArticleList &articles)
{
    // Comes before the failure check, so that the footer returns to rest in either case. A failed
    // page then leaves the rows already loaded untouched.
    m_paged.resetTableDragFooterView();
    if (failed) {
        showToast(ColumnBoardLoader::LoadFailedText);
        return;
    }
    m_lists.append(articles, JurvanAppStatus::sharedInstance().headlines.value_or(ColumnBoardLists::HeadlineList()));
    m_paged.followNoMore(m_loader->isNoMore());
    reloadTableView();
}

void JurvanSecondhandViewController::reloadTableView()
{
    m_tableView->reloadData();
    // The header is told whether there are rows at all, so m_lists has to be up to date before
    // this method is called.
    m_header->reloadWithHeadlines(m_lists.common().isEmpty(), JurvanFSArticleTableViewCell::betweenGap());
    adjustTableViewFrame();
}

void JurvanSecondhandViewController::reloadTableHeaderView()
{
    // Called when the carousel is about to reload: only the header is renewed, the rows and the
    // table's frame stay.
    m_header->reload(m_lists.common().isEmpty(), JurvanFSArticleTableViewCell::betweenGap());
}

// Table.

int JurvanSecondhandViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_lists.common().size());
}

pf::TableViewCell *JurvanSecondhandViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                  const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<JurvanFSArticleTableViewCell *>(tableView->dequeueReusableCell(CellIdentifier));
    // The cast gives null both when no cell waits for reuse and when the waiting one is of another
    // class. The delegate is set only on new cells, as it is the same for every row; the article
    // is set each time.
    if (!cell) {
        cell = new JurvanFSArticleTableViewCell(CellIdentifier);
        cell->setDelegate(m_cellActions);
    }
    // For a row outside the list value() gives a null article instead of failing.
    cell->setArticle(m_lists.common().value(indexPath.row()));
    return cell;
}

qreal JurvanSecondhandViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView,
                                                                       const pf::IndexPath &indexPath)
{
    // Must use the inset the cells really have. The ones made here keep the default; a cell given
    // another inset would need the same one here, or its content would not fit the row.
    return JurvanFSArticleTableViewCell::heightForArticle(m_lists.common().value(indexPath.row()),
                                                          tableView->bounds().width(),
                                                          JurvanFSArticleTableViewCell::defaultContentInset());
}

qreal JurvanSecondhandViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kEmptySectionHeight;
}

qreal JurvanSecondhandViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kEmptySectionHeight;
}

void JurvanSecondhandViewController::tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                                              const pf::IndexPath &indexPath)
{
    // The row blends into the table, so that only the white card stands out.
    cell->setBackgroundColor(tableView->backgroundColor());
    // This is how the next page gets asked for: m_paged checks the row with the isLastRow callback
    // from the constructor.
    m_paged.tableViewWillDisplayCell(indexPath);
}

void JurvanSecondhandViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    pushControllerWithArticle(m_lists.common().value(indexPath.row()));
}

// Tags: a choice always loads its own list, also while another first page is on its way (that
// request is cancelled and a late reply to it dropped).
void JurvanSecondhandViewController::segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *,
                                                                           const pf::IndexPath &indexPath)
{
    // The tag is stored before either branch, since fetchData takes no tag and the loader uses its
    // own. During a refresh the request is started directly, as the pull is already showing;
    // otherwise the usual pull starts it.
    m_loader->setSelectedTagId(ColumnTagBar::tagIdAt(m_clip.get(), indexPath));
    if (m_paged.isRefreshing())
        fetchData();
    else
        pullTableViewToRefresh();
}

// Carousel and search.

void JurvanSecondhandViewController::focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *,
                                                                            const QString &itemId)
{
    // The carousel knows only an id, so the full record is looked up in m_lists, which got the
    // headlines together with the posts.
    pushControllerWithArticle(m_lists.recordForHeadline(itemId));
}

void JurvanSecondhandViewController::focusImageViewWillReloadData(JurvanFocusImageView *)
{
    reloadTableHeaderView();
}

void JurvanSecondhandViewController::searchBarDidSelectSearchResultItem(
    ColumnSearchBar *, const std::shared_ptr<JurvanSearchResultItem> &item)
{
    // A hit brings its own article, which need not be among the loaded rows.
    if (item)
        pushControllerWithArticle(item->article);
}

pf::View *JurvanSecondhandViewController::expandToViewForSearchBar(ColumnSearchBar *)
{
    // The opened search bar spreads over the whole screen; on closing it goes back into the
    // table's header, given by the next method.
    return view();
}

pf::View *JurvanSecondhandViewController::collapseToViewForSearchBar(ColumnSearchBar *)
{
    return m_tableView->tableHeaderView();
}

QString JurvanSecondhandViewController::clipIdForSearchingWithSearchBar(ColumnSearchBar *)
{
    // Without a clip the search gets a null string as its column id.
    return m_clip ? m_clip->clipId : QString();
}

void JurvanSecondhandViewController::searchBarWillBeginExpend(ColumnSearchBar *)
{
    // The back swipe is off while the search is open. The collapse call below turns it on again,
    // so the two must stay a pair.
    disablePopGestureRecognizer();
}

void JurvanSecondhandViewController::searchBarWillBeginCollapse(ColumnSearchBar *)
{
    enablePopGestureRecognizer();
}

std::shared_ptr<JurvanArticle> JurvanSecondhandViewController::theArticleForShareActionView(pf::View *shareActionView)
{
    // A share panel of another class has no article to give, and the answer is null.
    if (auto *panel = qobject_cast<JurvanSAArticleView *>(shareActionView))
        return panel->article();
    return nullptr;
}

// Opening and leaving.

void JurvanSecondhandViewController::pushControllerWithArticle(const std::shared_ptr<JurvanArticle> &article)
{
    auto screen = SecondhandPostOpening::screenFor(article);
    // The page is remembered so that didCommentArticle can tell whether it counts a new comment
    // itself. The pointer has to be taken before the next step moves screen away. Any other kind
    // of screen leaves m_openedPage as it was.
    if (auto *page = qobject_cast<JurvanSHArticleDetailViewController *>(screen.get()))
        m_openedPage = page;
    FeedScreenRouting::push(this, std::move(screen));
}

void JurvanSecondhandViewController::navigationLeftButtonTapped()
{
    // Stops a load still under way before the screen is left.
    m_loader->cancel();
    FramePresenter::leave(this);
}

void JurvanSecondhandViewController::navigationRightButtonTapped()
{
    // There is no default branch, so a compiler that warns about unhandled enum values will point
    // here when a gate is added.
    switch (ColumnBoardPosting::gateFor(m_clip.get())) {
    case ColumnBoardPosting::Gate::Ignore:
        return;
    case ColumnBoardPosting::Gate::AskLogin:
        JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(ColumnBoardPosting::loginPresenter(this));
        return;
    case ColumnBoardPosting::Gate::OpenEditor:
        ColumnBoardPosting::openEditor(this, m_clip, m_loader->selectedTagId());
        return;
    }
}

// Notifications.

void JurvanSecondhandViewController::addObservers()
{
    // Both handlers capture this screen, which is why the destructor takes it off the centre.
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, kCommentPostedNotification, [this](const pf::Notification &n) { didCommentArticle(n); });
    center.addObserver(this, JurvanSHArticleDetailViewControllerDidDestroyArticleNotification,
                       [this](const pf::Notification &n) { didDestroyArticle(n); });
}

// The record's count changes, so that the card says it whenever it is drawn; an open post page
// of that very record counts the comment itself.
void JurvanSecondhandViewController::didCommentArticle(const pf::Notification &notification)
{
    QString articleId = notification.userInfo().value(kCommentPostedArticleIdKey).toString();
    const auto comment = std::dynamic_pointer_cast<JurvanAudioComment>(notification.object().value<pf::CodingPtr>());
    // The id in the user info goes first; the comment object is asked only when that is missing.
    // With neither, the notification is ignored.
    if (articleId.isEmpty() && comment)
        articleId = comment->articleId;
    if (articleId.isEmpty())
        return;
    bool counted = false;
    for (const auto &article : m_lists.common()) {
        if (!article || article->articleId != articleId)
            continue;
        // Compares the record objects, not their ids. A page showing another copy of the same post
        // does not raise this record's count, so it is raised here; if both hold the same object,
        // adding here too would count the comment twice.
        const bool pageCounts = m_openedPage && m_openedPage->article() == article;
        if (!pageCounts)
            article->commentsCount = ArticleLikeToggle::shownCount(article->commentsCount) + 1;
        // Set whoever does the counting. The loop goes on after a hit, so each record with this id
        // is updated.
        article->hasCommented = true;
        counted = true;
    }
    // A post that is not in this list needs no redraw.
    if (!counted)
        return;
    // After every observer has run, so that the count the page adds shows too.
    pf::MainQueue::post(this, [this, articleId] { SecondhandCellActions::redrawCards(m_tableView, articleId); });
}

void JurvanSecondhandViewController::didDestroyArticle(const pf::Notification &notification)
{
    const auto article = std::dynamic_pointer_cast<JurvanArticle>(notification.object().value<pf::CodingPtr>());
    if (!article)
        return;
    m_lists.remove(*article);
    // The record is gone from m_lists at once, but the table reloads only later from the main
    // queue. Should it ask for an old row number in between, value() answers with a null article.
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

void JurvanSecondhandViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}
