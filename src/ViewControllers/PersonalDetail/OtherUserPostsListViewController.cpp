/*
 * Shows one user's articles page by page. A pull, the refresh button or the load-more footer
 * starts a request through m_requests; the answer goes into m_list, and show() then carries the
 * paging state over to the base and has the rows reloaded. The table callbacks take the row count,
 * cells and heights from m_list, so these agree as long as the table is reloaded after a change.
 * The user id is read when a request is built, so setting another one does not load anything by
 * itself.
 */
#include "ViewControllers/PersonalDetail/OtherUserPostsListViewController.h"

#include "Core/API/Community/JurvanSDLibraryUserPoints.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableViewCell.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Feed/ListMode/FeedListArticleCells.h"

JV_REGISTER_VIEW_CONTROLLER(OtherUserPostsListViewController)

namespace {

constexpr quint32 kPostImageDirection = 0;
constexpr float kFailedToastSeconds = 2;

} // namespace

OtherUserPostsListViewController::OtherUserPostsListViewController(QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Grouped, parent)
{
    setTitle(DefaultTitle);
    setHidesBottomBarWhenPushed(true);
}

OtherUserPostsListViewController::~OtherUserPostsListViewController()
{
    // Leaves the requests while m_list and the other members still exist, since the reply
    // callbacks use them. Called from a destructor, this runs this class's version even for a
    // subclass.
    prepareForPopover();
}

void OtherUserPostsListViewController::loadNavigationBar()
{
    RefreshMoreTableViewController::loadNavigationBar();
    m_refreshButton = new pf::Button(kRefreshButtonFrame);
    m_refreshButton->setTag(kRefreshButtonTag);
    m_refreshButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("feed_refresh.png")));
    m_refreshButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRefreshButtonTapped(); });
    navigationBar()->setRightButton(m_refreshButton);
    m_activityIndicator = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray);
    // Lets stopAnimating() hide the indicator too, so setRefreshing() needs no separate call for
    // that.
    m_activityIndicator->setHidesWhenStopped(true);
    navigationBar()->addSubview(m_activityIndicator);
    // Centred on the button because it takes the button's place while a refresh runs.
    m_activityIndicator->setCenter(m_refreshButton->center());
}

void OtherUserPostsListViewController::loadTableView()
{
    RefreshMoreTableViewController::loadTableView();
    tableView()->setSeparatorColor(skinColor(SkinPalette::k));
    tableView()->setSeparatorInset(QMarginsF());
}

// With no user there is nothing to ask for until the refresh button is tapped.
void OtherUserPostsListViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    if (!m_userId.isEmpty())
        pullTableViewToRefresh();
}

void OtherUserPostsListViewController::navigationRefreshButtonTapped()
{
    // Takes the same way in as a pull, rather than calling fetchData() directly.
    pullTableViewToRefresh();
}

void OtherUserPostsListViewController::prepareForPopover()
{
    m_requests.leave();
    RefreshMoreTableViewController::prepareForPopover();
}

void OtherUserPostsListViewController::refreshSubviewDidTriggerRefresh()
{
    fetchData();
}

void OtherUserPostsListViewController::footerViewDidTriggerMore()
{
    fetchMoreData();
}

void OtherUserPostsListViewController::footerViewDidCancelMore()
{
    m_requests.cancelNextPage();
}

void OtherUserPostsListViewController::fetchData()
{
    setRefreshing(true);
    // An empty offset asks for the first page. The callback undoes the busy toast, the refresh
    // view and the spinner before it looks at the page, so a failed reply clears them as well.
    m_requests.startFirstPage(BusyText, postsPage(QStringLiteral("")), [this](const Page &page, const ReplyVerdict &verdict) {
        m_requests.removeBusyToast();
        resetTableRefreshSubview();
        setRefreshing(false);
        // The list takes the page before answered() runs, so show() already reads the new paging
        // state.
        answered(m_list.firstPageAnswered(page), verdict);
    });
}

// An ended list asks nothing: without an offset the server would answer its first page again.
void OtherUserPostsListViewController::fetchMoreData()
{
    // The test is for null, not for empty: null is how the list says that paging has ended.
    const QString offset = m_list.nextOffset();
    if (offset.isNull()) {
        resetTableDragFooterView();
        // Nothing failed here, so true keeps the failure toast away while the base is told again
        // that the list has ended.
        show(true);
        return;
    }
    m_requests.startNextPage(postsPage(offset), [this](const Page &page, const ReplyVerdict &verdict) {
        resetTableDragFooterView();
        answered(m_list.nextPageAnswered(page), verdict);
    });
}

OtherUserPostsListViewController::Requests::Start OtherUserPostsListViewController::postsPage(const QString &offset) const
{
    // User id and offset are captured by value, so the request keeps the ones it was built with
    // even if setUserId() is called before it starts.
    return [userId = m_userId, offset](Requests::Completion completion) {
        return JurvanSDLibraryUserPoints::getPostsWithUserId(userId, offset, OtherUserPostsListRules::kPageSize,
                                                             std::move(completion));
    };
}

void OtherUserPostsListViewController::answered(bool usable, const ReplyVerdict &verdict)
{
    // The reason of the failure goes to the diagnostic; the user gets the fixed text from show().
    if (!usable)
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
    show(usable);
}

void OtherUserPostsListViewController::show(bool usable)
{
    // Cleared first, because a new first page can reopen a list that had ended; a list that is
    // still at its end gets the mark back through NoMoreNext. This runs for a failed page too,
    // whose paging state is unchanged.
    setIsNoMore(false);
    if (m_list.isNoMore())
        setNext(NoMoreNext);
    if (!usable) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, kFailedToastSeconds, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // The reload reads m_list when it runs, not when it is posted, so it shows the rows as they
    // are by then.
    pf::MainQueue::post(this, [this] { tableView()->reloadData(); });
}

void OtherUserPostsListViewController::setRefreshing(bool refreshing)
{
    // Both pointers are null until the navigation bar has been loaded and again once its views are
    // gone, so each is checked on its own.
    if (m_refreshButton)
        m_refreshButton->setHidden(refreshing);
    if (!m_activityIndicator)
        return;
    if (refreshing)
        m_activityIndicator->startAnimating();
    else
        m_activityIndicator->stopAnimating();
}

int OtherUserPostsListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return m_list.count();
}

pf::TableViewCell *OtherUserPostsListViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                   const pf::IndexPath &indexPath)
{
    return FeedListArticleCells::cell(table, m_list.articleAt(indexPath.row()), kPostImageDirection);
}

qreal OtherUserPostsListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const auto article = m_list.articleAt(indexPath.row());
    // The image direction has to be the one given to cell(), or the height would be worked out for
    // another layout. A row without an article takes no height.
    return article ? FeedListArticleCells::height(*article, kPostImageDirection) : 0;
}

qreal OtherUserPostsListViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kSectionGap;
}

qreal OtherUserPostsListViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kSectionGap;
}

void OtherUserPostsListViewController::tableViewWillDisplayCell(pf::TableView *table, pf::TableViewCell *cell,
                                                                const pf::IndexPath &indexPath)
{
    cell->setBackgroundColor(QColor(Qt::white));
    RefreshMoreTableViewController::tableViewWillDisplayCell(table, cell, indexPath);
}

bool OtherUserPostsListViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    // The last row brings up the footer: with 20 rows that is row 19. An empty list gives -1,
    // which no row has.
    return indexPath.row() == m_list.count() - 1;
}

void OtherUserPostsListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    // made owns the new screen until both checks have passed. If it is not a view controller, or
    // there is no navigation stack, the return destroys it; release() gives it up just before the
    // push.
    std::unique_ptr<QObject> made = JurvanArticleUIViewController::controller(m_list.articleAt(indexPath.row()));
    auto *page = qobject_cast<pf::ViewController *>(made.get());
    pf::NavigationController *stack = navigationController();
    if (!page || !stack)
        return;
    made.release();
    stack->pushViewController(page, true);
}
