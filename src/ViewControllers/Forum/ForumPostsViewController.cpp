/*
 * Runs a screen with a table of forum cards or blocked users. User gestures reach PagedTableList,
 * whose callbacks call fetchData() and fetchMoreData(); these ask ForumPostList for a page, and
 * its handler leads to pageAnswered(), which settles the header, the footer and the texts and
 * reloads the table. The table reads its rows straight from the list, so a change to the list must
 * be followed by a reload or a matching row deletion. Card buttons arrive as notifications and are
 * passed to ForumPostActions.
 */
#include "ViewControllers/Forum/ForumPostsViewController.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/CommentList/CommentListViewController.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/Article/PostDetail/PostDetailActions.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Forum/ForumCell.h"
#include "ViewControllers/Forum/ForumCellNotifications.h"
#include "ViewControllers/Forum/ForumListRules.h"
#include "ViewControllers/Forum/ForumPostActions.h"
#include "ViewControllers/Shared/BlockList/BlockListCell.h"
#include "ViewControllers/Shared/Share/JurvanSAPostView.h"

namespace {

constexpr qreal kNavigationBarHeight = 64;
constexpr qreal kBlockListSectionGap = 0.1;
const QString kBlockListCellIdentifier = QStringLiteral("CellIdentifierBlockList");

} // namespace

// The first two callbacks start a refresh and a next page. The last one is true for the final row
// alone: with 20 rows, row 19.
ForumPostsViewController::ForumPostsViewController(const ForumPostActions::Options &options, QObject *parent)
    : SharableArticleViewController(QString(), parent), m_list(new ForumPostList(this)),
      m_actions(std::make_unique<ForumPostActions>(*this, options)),
      m_paged({[this] { fetchData(); }, [this] { fetchMoreData(); }, {},
               [this](const pf::IndexPath &indexPath) { return indexPath.row() == m_list->count() - 1; }})
{
    // The handler holds a plain this, which works because the list is a child of this screen and
    // goes with it.
    m_list->setPageHandler([this](const ForumPostList::Page &page) { pageAnswered(page); });
}

ForumPostsViewController::~ForumPostsViewController()
{
    // The registered callbacks hold this, so they must be gone before the object is, including the
    // card ones if the screen is destroyed while visible.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void ForumPostsViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    root->setClipsToBounds(true);
    setView(root);
    // The bar comes first: the buttons are added to it, and layoutTable() reads its frame to place
    // the table.
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, root->bounds().width(), kNavigationBarHeight), root);
    loadNavigationButtons();
    buildTable();
}

void ForumPostsViewController::buildTable()
{
    const QColor background = view()->backgroundColor();
    m_tableView = new pf::TableView(QRectF(), pf::TableView::Style::Plain);
    m_tableView->setBackgroundColor(background);
    m_tableView->setSeparatorColor(Qt::transparent);
    // Cards scrolling up stay visible in the gap between the table and the bar; the root view does
    // the clipping.
    m_tableView->setClipsToBounds(false);
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Index 0 puts the table behind the bar, which is already in the view, so rows slide under it.
    view()->insertSubview(m_tableView, 0);
    layoutTable(false);

    m_paged.attach(m_tableView, view());
    m_paged.loadFooter(kFooterHeight);
    // Moved up by the same gap that layoutTable(false) leaves above the table.
    m_paged.loadHeader(JVDragRefreshTableHeaderView::defaultFrame().translated(0, -ForumCell::betweenGap()));

    // Lies inside the table and so scrolls with it. It stays hidden until a first page turns out
    // empty.
    m_toastLabel = new pf::Label(QRectF(0, 0, m_tableView->frame().width(), kNavigationBarHeight), m_tableView);
    m_toastLabel->setBackgroundColor(background);
    m_toastLabel->setTextAlignment(pf::TextAlignment::Center);
    m_toastLabel->setTextColor(Qt::lightGray);
    m_toastLabel->setHidden(true);
}

void ForumPostsViewController::layoutTable(bool flushWithBar)
{
    const qreal gap = flushWithBar ? 0 : ForumCell::betweenGap();
    // With a bar ending at 64 and a gap of, say, 10, the table starts at 74 and in a view 667 high
    // gets 593, so its lower edge meets the view's.
    const qreal top = m_navigationBar->frame().bottom() + gap;
    m_tableView->setFrame(QRectF(0, top, view()->bounds().width(), view()->bounds().height() - top));
}

void ForumPostsViewController::viewDidLoad()
{
    SharableArticleViewController::viewDidLoad();
    // Guards against registering twice should the view load again: one sent comment would then
    // count as two. Unlike the card notifications, these stay on while the screen is covered, as
    // the changes come from pages above it.
    if (!m_addedObserver) {
        m_addedObserver = true;
        auto &center = pf::NotificationCenter::defaultCenter();
        center.addObserver(this, PostDetailActions::DidDestroyPostNotification, [this](const pf::Notification &note) {
            removePost(std::dynamic_pointer_cast<JurvanPost>(note.object().value<pf::CodingPtr>()));
        });
        center.addObserver(this, PostDetailActions::DidBlockPostUserNotification,
                           [this](const pf::Notification &) { pullTableViewToRefresh(); });
        // The post page counts on a copy of the post: the card follows the comments sent or deleted there.
        center.addObserver(this, kCommentPostedNotification, [this](const pf::Notification &note) {
            countComment(note.userInfo().value(kCommentPostedArticleIdKey).toString(), 1);
        });
        center.addObserver(this, CommentListViewController::DidRemoveCommentNotification, [this](const pf::Notification &note) {
            countComment(note.userInfo().value(CommentListViewController::ArticleIdUserInfoKey).toString(), -1);
        });
    }
    m_navigationBar->setTitle(title());
    // Scrolling waits until the swipe back has failed, so a swipe that leaves the screen does not
    // also move the table.
    if (auto *swipeBack = panGestureRecognizerForPopViewController())
        m_tableView->panGestureRecognizer()->requireGestureRecognizerToFail(swipeBack);
}

void ForumPostsViewController::viewWillAppear(bool animated)
{
    SharableArticleViewController::viewWillAppear(animated);
    // The cards are filled again: their times ("2分钟前") and counts are those of now.
    if (m_tableView && m_list && m_list->count() > 0)
        m_tableView->reloadData();
    // Paired with viewWillDisappear(), which removes the same names. An override of
    // cellNotificationNames() must return the same list both times, or a name stays registered.
    auto &center = pf::NotificationCenter::defaultCenter();
    for (const QString &name : cellNotificationNames())
        center.addObserver(this, name, [this](const pf::Notification &note) { handleCellNotification(note); });
    JurvanTrace::beginLogForum();
}

void ForumPostsViewController::countComment(const QString &postId, int change)
{
    // Reloads only when a listed post had that id; comments on other posts cost nothing here.
    if (m_list && m_list->countComment(postId, change) && m_tableView)
        m_tableView->reloadData();
}

void ForumPostsViewController::viewWillDisappear(bool animated)
{
    SharableArticleViewController::viewWillDisappear(animated);
    for (const QString &name : cellNotificationNames())
        pf::NotificationCenter::defaultCenter().removeObserver(this, name);
    JurvanTrace::endLogForum();
}

QStringList ForumPostsViewController::cellNotificationNames() const
{
    return {kForumCellLike,  kForumCellComment,     kForumCellShare,       kForumCellMore,
            kForumCellImageTapped, kForumCellAvatarTapped};
}

// Only the cards of this list: a card of a list below must not act from here.
void ForumPostsViewController::handleCellNotification(const pf::Notification &note)
{
    // The sender travels as a plain QObject pointer, so a sender that is not a ForumCell gives
    // null and is ignored. A name outside the chain below does nothing, so a subclass that adds
    // names has to handle them in its own override.
    auto *cell = qobject_cast<ForumCell *>(note.object().value<QObject *>());
    if (!cell || !m_tableView->visibleCells().contains(cell))
        return;
    const auto post = cell->post();
    const QString &name = note.name();
    if (name == kForumCellLike)
        m_actions->like(cell, note.userInfo().value(QStringLiteral("isLike")).toBool());
    else if (name == kForumCellComment)
        m_actions->comment(post, note.userInfo().value(kForumCellShowCommentKeyboardKey).toBool());
    else if (name == kForumCellShare)
        m_actions->share(post);
    else if (name == kForumCellMore)
        m_actions->more(post);
    else if (name == kForumCellImageTapped)
        m_actions->openAlbum(post, note.userInfo().value(QStringLiteral("currentIndex")));
    else if (name == kForumCellAvatarTapped)
        m_actions->openAuthorHome(post);
}

void ForumPostsViewController::fetchData()
{
    // Takes away the empty text of an earlier page, which would otherwise stand over the new rows.
    m_toastLabel->setHidden(true);
    // The first page cancels a running next page, whose reply is then dropped. With no answer to
    // come, the footer has to be reset here.
    if (m_paged.isFetchingMore())
        m_paged.resetTableDragFooterView();
    // The toast stays until pageAnswered() removes it, which it does for a first page under the
    // same condition.
    if (const QString busy = firstPageBusyText(); !busy.isEmpty())
        JVSDUtilitiesToast::showToastInView(view(), busy, JVSDUtilitiesToast::kGravityCenter);
    m_list->fetchFirstPage();
}

void ForumPostsViewController::fetchMoreData()
{
    m_list->fetchMore();
    // The list ignores the call when no page is left. Without a running request no reply will
    // settle the footer, so it is done at once.
    if (!m_list->isLoading())
        m_paged.resetTableDragFooterView();
}

// A refresh while one runs gives that one up for a new one: the mode may have changed.
void ForumPostsViewController::pullTableViewToRefresh()
{
    if (m_paged.isRefreshing()) {
        fetchData();
        return;
    }
    m_paged.pullTableViewToRefresh();
}

// The list's own "no more" holds, also after a failure.
void ForumPostsViewController::resetTableRefreshSubview()
{
    m_paged.resetTableRefreshSubview();
    // Set after the reset, so the list's value is the one that remains.
    m_paged.setIsNoMore(m_list->isNoMore());
}

void ForumPostsViewController::toast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

// Only the screen's own busy toast goes: a result toast shown meanwhile (a block, an unblock)
// stays its time.
void ForumPostsViewController::pageAnswered(const ForumPostList::Page &page)
{
    if (page.first && !firstPageBusyText().isEmpty())
        JVSDUtilitiesToast::removeToastFromParentView();
    // An empty page that is being stepped over leaves the footer loading, because the next request
    // already runs. A first page settles the header in either case.
    if (page.first)
        resetTableRefreshSubview();
    else if (!page.loadingMore)
        m_paged.resetTableDragFooterView();
    m_paged.setIsNoMore(m_list->isNoMore());
    // Leaves before the reload, since a failed page changed no rows. The text depends on whether
    // the rows on show are the stored ones.
    if (page.failed) {
        toast(m_list->showsStored() ? StoredShownText : FailedToLoadText);
        return;
    }
    if (page.ended)
        m_paged.setFooterInstalled(false);
    // Comes after the header's reset: a first page without rows whose cursor goes on ends the
    // refresh and shows the footer at work instead, with no empty text.
    if (page.loadingMore)
        m_paged.nextPageOnItsWay();
    if (page.empty) {
        m_toastLabel->setText(ForumListRules::emptyText(m_list->mode()));
        m_toastLabel->setHidden(false);
    }
    // Needed for an empty first page too, as the replaced rows would otherwise stay on show.
    m_tableView->reloadData();
}

void ForumPostsViewController::removePost(const std::shared_ptr<JurvanPost> &post)
{
    if (!post)
        return;
    // Read before the list changes, to learn whether the table was in step with it.
    const int shownRows = m_tableView->numberOfRowsInSection(0);
    const int row = m_list->removePost(post);
    if (row < 0)
        return;
    // A single row may be animated out only if the table showed exactly one row more than the list
    // now has. With 5 shown and 4 left it fades; with 5 shown and 7 left the list had grown
    // unseen, and a full reload brings both together.
    if (shownRows == m_list->count() + 1) {
        m_tableView->beginUpdates();
        m_tableView->deleteRows({pf::IndexPath(0, row)}, pf::TableView::RowAnimation::Fade);
        m_tableView->endUpdates();
    } else {
        m_tableView->reloadData();
    }
}

// The post the list shares, titled and pictured as the post is.
std::shared_ptr<JurvanArticle> ForumPostsViewController::theArticleForShareActionView(pf::View *shareActionView)
{
    // Another kind of share view gives no panel, hence no post and no article.
    auto *panel = qobject_cast<JurvanSAPostView *>(shareActionView);
    const auto post = panel ? panel->post() : nullptr;
    if (!post)
        return nullptr;
    // The size lookup answers nothing for any image, so the article is built without known sizes.
    // Its title and image are then replaced by those the forum rules choose.
    auto article = post->article([](const QString &) { return std::optional<QSizeF>(); }, pf::Screen::main().scale());
    if (!article)
        return nullptr;
    article->title = ForumListRules::shareTitle(*post);
    article->imageId = ForumListRules::shareImageId(*post);
    return article;
}

int ForumPostsViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return m_list->count();
}

pf::TableViewCell *ForumPostsViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                           const pf::IndexPath &indexPath)
{
    // Decided by the row, not by the mode: after a mode change the old rows stay until a page
    // arrives, so block-list mode may still show posts. The height and background methods use the
    // same test and must agree with this one.
    if (const auto user = m_list->userAt(indexPath.row())) {
        auto *row = qobject_cast<BlockListCell *>(tableView->dequeueReusableCell(kBlockListCellIdentifier));
        if (!row)
            row = new BlockListCell(kBlockListCellIdentifier);
        row->setUser(user);
        return row;
    }
    auto *cell = qobject_cast<ForumCell *>(tableView->dequeueReusableCell(PostCellIdentifier));
    if (!cell) {
        // Colour and gesture rules are set once, when the cell is made; a reused cell still has
        // them.
        cell = new ForumCell(0, PostCellIdentifier);
        cell->changeBackgroundColor(Qt::white);
        // A drag that begins on the comment area scrolls the table and does not count as a tap.
        cell->commentTapGesture()->requireGestureRecognizerToFail(tableView->panGestureRecognizer());
    }
    if (const auto post = m_list->postAt(indexPath.row()))
        cell->setPost(post);
    return cell;
}

qreal ForumPostsViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    if (m_list->userAt(indexPath.row()))
        return BlockListCell::height();
    const auto post = m_list->postAt(indexPath.row());
    // A row that is neither user nor post gets no height, matching the cell above that is returned
    // without a post.
    return post ? ForumCell::heightForPost(post) : 0;
}

qreal ForumPostsViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return m_list->mode().kind == ForumListMode::Kind::BlockList ? kBlockListSectionGap : 0;
}

qreal ForumPostsViewController::tableViewHeightForFooterInSection(pf::TableView *tableView, int section)
{
    // Same value as the header, so a block list has the thin gap on both sides and a post list has
    // none.
    return tableViewHeightForHeaderInSection(tableView, section);
}

void ForumPostsViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *cell,
                                                        const pf::IndexPath &indexPath)
{
    // Post rows take the table's colour, so the gap included in their height looks like space
    // between cards; user rows are plain white.
    cell->setBackgroundColor(m_list->userAt(indexPath.row()) ? QColor(Qt::white) : m_tableView->backgroundColor());
    // With the last-row test given in the constructor, this lets m_paged notice that the end of
    // the list is on show.
    m_paged.tableViewWillDisplayCell(indexPath);
}

void ForumPostsViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                               const pf::IndexPath &indexPath)
{
    dismissMenus();
    // Done before the checks below, so a user row, which opens nothing, does not stay highlighted.
    tableView->deselectRowAtIndexPath(indexPath, true);
    const auto post = m_list->postAt(indexPath.row());
    auto *navigation = navigationController();
    if (!post || !navigation)
        return;
    auto page = ScreenByName::makeWithRecord(QStringLiteral("PostDetailViewController"),
                                             ScreenRequest::Initializer::WithArticle, post);
    // No page could be made under that name, so the tap has no further effect.
    if (!page)
        return;
    page->setTitle(QStringLiteral("帖子详情"));
    page->setHidesBottomBarWhenPushed(true);
    // release() gives up ownership here; from this call on the page belongs to the navigation
    // side.
    navigation->pushViewController(page.release(), true);
}

void ForumPostsViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    dismissMenus();
}

void ForumPostsViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    // This screen is the table's delegate, so m_paged learns of scrolling through this call and
    // the one at the end of a drag.
    m_paged.scrollViewDidScroll(scrollView);
}

void ForumPostsViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}

