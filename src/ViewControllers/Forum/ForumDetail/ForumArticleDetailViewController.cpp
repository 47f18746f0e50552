/*
 * Shows a forum post as the header of a table whose rows are its comment floors, with a navigation
 * bar above and a comment bar for replies. Floors come page by page: m_floorRules hands out a
 * ticket, requestFloors sends the request, the reply goes to the first or next page handler,
 * takePage stores it in m_floors and showFooter shows the resulting state. Taps in the body, the
 * floors and the bars are passed on to m_actions, m_linkOpener or m_commentBar. The article may be
 * null, and most paths then do nothing or report a failed load.
 */
#include "ViewControllers/Forum/ForumDetail/ForumArticleDetailViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/API/Community/JurvanSDLibraryAppEvents.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SimpleGroupProduct.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/Notification.h"
#include "ViewControllers/Article/ArticleDetail/ArticleAdBanner.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLinkRouteOpener.h"
#include "ViewControllers/Article/PostDetail/DetailPageTaps.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Forum/ForumDetail/CommentWithReplyTableViewCell.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticlePageActions.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleRules.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleTableHeaderView.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleView.h"
#include "ViewControllers/Shared/UsageTrackRecords.h"


namespace {

using Init = ScreenRequest::Initializer;

// Answers null for a request made with any initializer but these two, so no page opens from
// arguments it can't use. A plain request gives a page without an article.
std::unique_ptr<ForumArticleDetailViewController> makeForumArticleDetail(const ScreenRequest &request)
{
    if (request.initializer != Init::Plain
        && request.initializer != Init::WithArticle)
        return nullptr;
    auto page = std::make_unique<ForumArticleDetailViewController>();
    if (request.initializer == Init::WithArticle)
        page->setArticleRecord(request.record);
    page->setIsTransactionArticle(request.transactionArticle);
    return page;
}

JV_REGISTER_SCREEN_MADE_BY(ForumArticleDetailViewController, makeForumArticleDetail)

constexpr QRectF kMoreButtonFrame{275, 6, 40, 33};

} // namespace

ForumArticleDetailViewController::ForumArticleDetailViewController(QObject *parent)
    : SharableArticleViewController(QString(), parent), m_actions(new ForumArticlePageActions(*this, this))
{
    setLeftNaviButtonType(JVNavigationBar::Back);
    setHidesBottomBarWhenPushed(true);
}

// The leaving record is written only when the view was loaded, because the entering one is written
// in viewDidLoad; a page made but never shown leaves no trace. The observers hold this page in
// their closures and so must go with it.
ForumArticleDetailViewController::~ForumArticleDetailViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    cancelRequests();
    if (isViewLoaded() && m_article)
        UsageTrackRecords::record(UsageTrackRecords::Article, UsageTrackRecords::Left, m_article->articleId);
}

pf::CodingPtr ForumArticleDetailViewController::articleRecord() const
{
    return m_article;
}

// A record of another type casts to null and leaves the page without an article. Set it before the
// view loads: loadView gives the article's id to the comment bar and the article itself to the
// header.
void ForumArticleDetailViewController::setArticleRecord(const pf::CodingPtr &record)
{
    m_article = std::dynamic_pointer_cast<JurvanArticle>(record);
}

std::shared_ptr<JurvanArticle> ForumArticleDetailViewController::theArticleForShareActionView(pf::View *)
{
    return m_article;
}

// The root must be set first, since the bar and the table are both created inside view(). The
// comment bar gets an empty id when there is no article.
void ForumArticleDetailViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(kBackgroundColor);
    root->setClipsToBounds(true);
    setView(root);
    loadNavigationBar();
    loadTableView();
    m_commentBar = new ForumCommentBar(this, m_article ? m_article->articleId : QString());
    m_commentBar->setDelegate(this);
}

void ForumArticleDetailViewController::viewDidLoad()
{
    SharableArticleViewController::viewDidLoad();
    recordView();
    // The table was added after the navigation bar and would cover it, so it goes to the back.
    view()->sendSubviewToBack(m_tableView);
    // The stored order has to be read before the first request, which sends it as the sort
    // parameter.
    m_descend = isForumArticleCommentsDescend();
    refreshCommentList();
    m_taps = new DetailPageTaps(view(), m_tableView, panGestureRecognizerForPopViewController(),
                                [this] { navigationLeftButtonTapped(); });
    makeLinkOpener();
}

// A floor's reply button is heard only while the page is on screen, and only from its own rows.
void ForumArticleDetailViewController::viewWillAppear(bool animated)
{
    SharableArticleViewController::viewWillAppear(animated);
    auto &center = pf::NotificationCenter::defaultCenter();
    // Removed first, so that a second appearance without a disappearance between doesn't register
    // twice and answer one tap two times.
    center.removeObserver(this, CommentWithReplyTableViewCell::CommentMoreButtonTappedNotification);
    center.addObserver(this, CommentWithReplyTableViewCell::CommentMoreButtonTappedNotification,
                       [this](const pf::Notification &notification) { commentMoreButtonTapped(notification); });
}

void ForumArticleDetailViewController::viewWillDisappear(bool animated)
{
    SharableArticleViewController::viewWillDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this, CommentWithReplyTableViewCell::CommentMoreButtonTappedNotification);
}

// The notification reaches every page that listens, whichever table the cell sits in. The cell is
// therefore taken only when this page's table is its ancestor; an object of another type casts to
// null and is ignored too.
void ForumArticleDetailViewController::commentMoreButtonTapped(const pf::Notification &notification)
{
    auto *cell = qobject_cast<CommentWithReplyTableViewCell *>(notification.object().value<QObject *>());
    if (!cell || !m_tableView || !m_tableView->isAncestorOf(cell) || !m_commentBar)
        return;
    m_commentBar->replyToComment(cell->comment());
}

// The product id is that of the creator's first group. It stays empty when the creator, the group
// list or its first entry is missing, and the view is reported all the same.
void ForumArticleDetailViewController::recordView()
{
    if (!m_article)
        return;
    UsageTrackRecords::record(UsageTrackRecords::Article, UsageTrackRecords::Entered, m_article->articleId);
    QString productId;
    if (m_article->creator && m_article->creator->groups && !m_article->creator->groups->isEmpty()
        && m_article->creator->groups->first())
        productId = m_article->creator->groups->first()->productId;
    JurvanSDLibraryAppEvents::userViewArticleAction(*m_article, productId);
}

// Needs the root view, whose width the bar takes. Both buttons call back into this page, the left
// one to leave it and the right one through m_actions.
void ForumArticleDetailViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), kNavigationBarHeight), view());
    m_navigationBar->setBackgroundColor(skinColor(SkinPalette::m));
    m_navigationBar->setAlpha(kBarAlpha);
    if (pf::View *line = m_navigationBar->bottomLine())
        line->setBackgroundColor(skinColor(SkinPalette::k));
    pf::Button *back = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType());
    back->setImage(UIImageThemes::imageWithCurrentThemeNamed(BackImageName));
    back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBar->setLeftButton(back);
    auto *more = new pf::Button(kMoreButtonFrame);
    more->setImage(UIImageThemes::imageWithCurrentThemeNamed(MoreImageName));
    more->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { m_actions->navigationRightButtonTapped(); });
    m_navigationBar->setRightButton(more);
    m_navigationBar->setTitle(Title);
    if (pf::Label *title = m_navigationBar->titleLabel())
        title->setTextColor(skinColor(SkinPalette::a));
}

void ForumArticleDetailViewController::loadTableView()
{
    m_tableView = new pf::TableView(view()->bounds(), pf::TableView::Style::Grouped, view());
    m_tableView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_tableView->setBackgroundColor(kBackgroundColor);
    m_tableView->setSeparatorColor(skinColor(SkinPalette::k));
    // A tenth of a point leaves no visible gap around the single section of floors.
    m_tableView->setSectionHeaderHeight(0.1);
    m_tableView->setSectionFooterHeight(0.1);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The table fills the whole view and runs under the bars. The insets let the first content
    // start below the navigation bar and the last floor scroll clear of the comment bar.
    m_tableView->setContentInset(QMarginsF(0, kNavigationBarHeight, 0, kCommentBarHeight));

    m_headerView = new ForumArticleTableHeaderView;
    m_headerView->articleView()->setDelegate(this);
    // The article goes in before the first layout, because the header's height is taken from the
    // body's content size.
    m_headerView->setArticle(m_article);
    layoutHeaderView();

    m_paged.attach(m_tableView, view());
    m_paged.loadFooter(kDragFooterHeight);
    loadAdBanner();
}

void ForumArticleDetailViewController::loadAdBanner()
{
    // The banner is handed over through the callback, which adds it to the header and lays the
    // header out again.
    m_adBanner = new ArticleAdBanner(this, [this](pf::View *banner) { addAdBannerToArticleHeader(banner); });
    m_adBanner->start();
}

void ForumArticleDetailViewController::addAdBannerToArticleHeader(pf::View *banner)
{
    if (!m_headerView)
        return;
    m_headerView->addAdBanner(banner);
    layoutHeaderView();
}

// Run this after each change to the body or the banner, as the header's height is fixed here and
// doesn't follow its content. A body of 320 x 900 with a banner 50 high gives a header of 320 x
// 950. The header is then set on the table again, so that the rows are placed below the new
// height.
void ForumArticleDetailViewController::layoutHeaderView()
{
    if (!m_headerView || !m_tableView)
        return;
    const QSizeF bodySize = m_headerView->articleView()->contentSize();
    m_headerView->setFrame(QRectF(0, 0, bodySize.width(), bodySize.height() + m_headerView->adHeight()));
    m_headerView->layoutIfNeeded();
    m_tableView->setTableHeaderView(m_headerView);
}

// Floors.

bool ForumArticleDetailViewController::isForumArticleCommentsDescend() const
{
    return m_article
        && pf::UserDefaults::standardUserDefaults().boolForKey(ForumFloorsPaging::descendKey(m_article->articleId));
}

// Each post has its own key. Ascending order is stored as no key at all, so only posts switched to
// descending keep an entry in the defaults. Without an article there is no key to write and the
// choice lasts only as long as the page.
void ForumArticleDetailViewController::setForumArticleCommentsDescend(bool descend)
{
    if (!m_article)
        return;
    auto &defaults = pf::UserDefaults::standardUserDefaults();
    const QString key = ForumFloorsPaging::descendKey(m_article->articleId);
    if (descend)
        defaults.setBool(true, key);
    else
        defaults.removeObjectForKey(key);
    defaults.synchronize();
}

// The end reached under the old filter says nothing about the new list, so it is reset before the
// first page is asked for. Unlike the sort order, this filter isn't stored.
void ForumArticleDetailViewController::setOnlyAuthorComment(bool onlyAuthor)
{
    m_onlyAuthor = onlyAuthor;
    m_floorRules.resetEnd();
    refreshCommentList();
}

void ForumArticleDetailViewController::setDescendSortComment(bool descend)
{
    m_descend = descend;
    m_floorRules.resetEnd();
    setForumArticleCommentsDescend(descend);
    refreshCommentList();
}

// Starts the list anew, but the floors already shown stay until the reply replaces them. The new
// ticket comes first because it voids a next page still on its way; the drag footer is then
// released from that load, and showFooter already sees the loading state.
void ForumArticleDetailViewController::refreshCommentList()
{
    const ForumFloorsPaging::Ticket ticket = m_floorRules.startFirstPage();
    m_paged.footer()->refreshScrollViewDataSourceDidFinishedLoading(m_tableView);
    showFooter();
    requestFloors(QString(), ticket, true);
}

// The largest id held marks where the next page goes on. When the rules give no ticket, no request
// is sent and the drag footer must be released here, since no reply will come to do it.
void ForumArticleDetailViewController::getMoreComments()
{
    const auto ticket = m_floorRules.startNextPage(m_floors.maxId());
    if (!ticket) {
        m_paged.footer()->refreshScrollViewDataSourceDidFinishedLoading(m_tableView);
        return;
    }
    requestFloors(m_floors.maxId(), *ticket, false);
}

// One request at a time: the paging voids the reply of the one this replaces, and the page
// cancels it.
void ForumArticleDetailViewController::requestFloors(const QString &maxId, ForumFloorsPaging::Ticket ticket,
                                                     bool firstPage)
{
    cancelRequests();
    // Without an article the handlers are called at once as for a failed request, so the ticket is
    // still closed.
    if (!m_article) {
        firstPage ? firstPageArrived(ticket, QJsonValue(), true) : nextPageArrived(ticket, QJsonValue(), true);
        return;
    }
    const QString author = m_onlyAuthor ? ForumArticleRules::creatorId(*m_article) : QString();
    // The reply may come after the page is gone, so the closure holds a guarded pointer. A reply
    // whose ticket is no longer current is dropped here, before it can touch the floors or the
    // footer; cancelling alone wouldn't cover a reply already under way.
    QPointer<ForumArticleDetailViewController> page(this);
    m_floorsOperation = JurvanSDLibraryEntityComments::getForumArticleCommentsWithArticleId(
        m_article->articleId, maxId, QStringLiteral("0"), author, ForumFloorsPaging::sortParameter(m_descend),
        [page, ticket, firstPage](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (!page || !page->m_floorRules.isCurrent(ticket))
                return;
            if (firstPage)
                page->firstPageArrived(ticket, reply, error.has_value());
            else
                page->nextPageArrived(ticket, reply, error.has_value());
        });
}

// A request can succeed and still bring no readable page; the rules are told of both, and the old
// floors then stay. The rules must be closed before showFooter, which asks them what to show.
void ForumArticleDetailViewController::firstPageArrived(ForumFloorsPaging::Ticket ticket, const QJsonValue &reply,
                                                        bool failed)
{
    const auto page = failed ? std::nullopt : ForumFloorsPaging::pageOfReply(reply);
    m_floorRules.firstPageEnded(ticket, page, failed);
    if (!failed)
        JVSDUtilitiesToast::removeToastFromParentView();
    // Counted before takePage replaces the floors. Only a list that was already there scrolls to
    // its first floor, as after a change of order or filter; on the first load the count is 0 and
    // the reader stays at the post.
    const qsizetype rowsBefore = m_floors.count();
    if (page)
        takePage(*page, true);
    showFooter();
    if (page && rowsBefore > 0 && m_floors.count() > 0)
        m_tableView->scrollToRowAtIndexPath(pf::IndexPath(0, 0), pf::TableView::ScrollPosition::Bottom, false);
}

void ForumArticleDetailViewController::nextPageArrived(ForumFloorsPaging::Ticket ticket, const QJsonValue &reply,
                                                       bool failed)
{
    const auto page = failed ? std::nullopt : ForumFloorsPaging::pageOfReply(reply);
    m_floorRules.nextPageEnded(ticket, page, failed);
    // The floors and their largest id stay as they were, and the failure is told by a toast
    // instead of a footer text.
    if (!page) {
        JVSDUtilitiesToast::showToastInView(view(), ForumFloorsPaging::NextPageFailedText, 2,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    JVSDUtilitiesToast::removeToastFromParentView();
    takePage(*page, false);
    showFooter();
}

void ForumArticleDetailViewController::takePage(const ForumFloorsPaging::Page &page, bool firstPage)
{
    m_floors.takeUsers(page.users);
    if (firstPage) {
        m_floors.replaceWithCommentsData(page.items);
        // The new list's last row hasn't been on screen yet. An appended page leaves the flag as
        // it is.
        m_lastRowShown = false;
    } else {
        m_floors.appendCommentsData(page.items);
    }
    m_tableView->reloadData();
}

// The footer is chosen from the state of the paging, the number of floors and whether the last row
// has been on screen, so call this after any of them changes. The drag footer belongs to m_paged
// and is reused, while a text footer is built anew each time.
void ForumArticleDetailViewController::showFooter()
{
    const ForumFloorsPaging::Footer footer = m_floorRules.footer(m_floors.count(), m_lastRowShown);
    if (footer == ForumFloorsPaging::Footer::Drag) {
        m_paged.setFooterInstalled(true);
        return;
    }
    using Footer = ForumFloorsPaging::Footer;
    const bool topLine = footer != Footer::NoMoreFloors;
    pf::View *text = footerViewWithText(ForumFloorsPaging::footerText(footer), topLine, footer == Footer::Loading);
    if (footer == Footer::Failed) {
        auto *retry = new pf::TapGestureRecognizer(text);
        retry->addAction([this](pf::GestureRecognizer *) { refreshCommentList(); });
        text->addGestureRecognizer(retry);
    }
    m_paged.setFooterInstalled(false);
    pf::View *old = m_tableView->tableFooterView();
    m_tableView->setTableFooterView(text);
    // Deleted later and not at once, because the tap that retries comes from a recognizer on this
    // very footer: its action runs refreshCommentList, which leads back here while the recognizer
    // is still at work.
    if (old)
        old->deleteLater();
}

pf::View *ForumArticleDetailViewController::footerViewWithText(const QString &text, bool hasTopLine,
                                                               bool showActivityView)
{
    const qreal width = pf::Screen::main().applicationFrame().width();
    auto *footer = new pf::View(QRectF(0, 0, width, kTextFooterHeight));
    auto *label = new pf::Label(footer);
    label->setFont(pf::Font::boldSystem(14));
    label->setTextColor(kFooterTextColor);
    label->setBackgroundColor(Qt::transparent);
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setText(text);
    // Sized before it is centred, and the spinner below is placed from the final frame. For a
    // label 100 wide in a width of 320 the left edge is at 110, so the spinner's centre is at 94
    // and 8 points stay free between them.
    label->sizeToFit();
    label->setCenter(QPointF(width / 2, kTextFooterHeight / 2));
    if (showActivityView) {
        auto *spinner = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray, footer);
        spinner->setFrame(QRectF(0, 0, 16, 16));
        spinner->startAnimating();
        spinner->setCenter(QPointF(label->frame().left() - 16, label->center().y()));
    }
    if (hasTopLine) {
        auto *line = new pf::View(QRectF(0, 0, width, 0.5), footer);
        line->setBackgroundColor(skinColor(SkinPalette::k));
    }
    return footer;
}

// The order goes along so that the list can place the floor to suit the sorting on screen.
void ForumArticleDetailViewController::insertComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    m_floors.insertComment(comment, m_descend);
    m_tableView->reloadData();
}

void ForumArticleDetailViewController::removeComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    const qsizetype row = m_floors.removeComment(comment);
    // A negative row means that the floor isn't in the list, and the table is left alone.
    // Otherwise the floor is already out of m_floors, as it must be: the table's row count has to
    // agree with the deleted row when the updates end.
    if (row < 0)
        return;
    m_tableView->beginUpdates();
    m_tableView->deleteRows({pf::IndexPath(0, int(row))}, pf::TableView::RowAnimation::Automatic);
    m_tableView->endUpdates();
}

// Needs a loaded view. The link opener was built with the old article and is made again, and the
// header is laid out before the table reloads because the new body may have another height.
void ForumArticleDetailViewController::reloadArticle(const std::shared_ptr<JurvanArticle> &article)
{
    m_article = article;
    m_headerView->setArticle(article);
    makeLinkOpener();
    layoutHeaderView();
    m_tableView->reloadData();
}

ForumArticleView *ForumArticleDetailViewController::articleView() const
{
    return m_headerView ? m_headerView->articleView() : nullptr;
}

// Brings the body's like state and counts in line with the record without setting the article
// again, so change the record first.
void ForumArticleDetailViewController::refreshArticleCounts()
{
    ForumArticleView *body = articleView();
    if (!body || !m_article)
        return;
    body->setArticleOpinion(m_article->userOpinion);
    body->setLikeCount(ForumArticleRules::shownCount(m_article->likesCount));
    body->resetCommentCount();
}

void ForumArticleDetailViewController::cancelRequests()
{
    // The operation is held weakly, so one that has already ended and gone is simply skipped.
    if (auto running = m_floorsOperation.lock())
        running->cancel();
    m_floorsOperation.reset();
}

// Requests and observers are dropped before the pop, so that neither reaches the page while it
// slides away. Outside a navigation controller only this clean-up happens.
void ForumArticleDetailViewController::dismiss()
{
    cancelRequests();
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (auto *navigation = navigationController())
        navigation->popViewController(true);
}

// Rows.

int ForumArticleDetailViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_floors.count());
}

pf::TableViewCell *ForumArticleDetailViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                    const pf::IndexPath &indexPath)
{
    const auto &comment = m_floors.comments().at(indexPath.row());
    // The identifier depends on the comment, so a reused cell is of the kind that can draw it. The
    // delegate is set once, on creation, and stays with the cell through its reuse.
    const QString identifier = CommentCellMeasurer::cellReuseIdentifierWithComment(*comment);
    auto *cell = qobject_cast<CommentWithReplyTableViewCell *>(tableView->dequeueReusableCell(identifier));
    if (!cell) {
        cell = CommentCellMeasurer::getCellWithComment(*comment, identifier);
        cell->setDelegate(this);
    }
    // The author flag is passed for every row, true or false; a reused cell would otherwise keep
    // the badge of its former floor.
    cell->setComment(comment, m_article && ForumArticleRules::isAuthorFloor(*comment, *m_article));
    return cell;
}

// One measuring cell per kind, kept for the page's life.
qreal ForumArticleDetailViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView,
                                                                         const pf::IndexPath &indexPath)
{
    return m_measurer.heightForComment(m_floors.comments().at(indexPath.row()), tableView->bounds().width());
}

void ForumArticleDetailViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *cell,
                                                                const pf::IndexPath &indexPath)
{
    cell->setBackgroundColor(kCellBackgroundColor);
    // With 20 floors only row 19 passes. Having shown the last row is one of the things the footer
    // is chosen by, so it is chosen again here.
    if (indexPath.row() + 1 != m_floors.count())
        return;
    m_lastRowShown = true;
    showFooter();
}

void ForumArticleDetailViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    // The body is told how far the scrolling has gone in its own coordinates: with the body at 120
    // in the header, an offset of 500 gives 380.
    if (ForumArticleView *body = articleView())
        body->moveBodyWindow(scrollView->contentOffset().y() - body->frame().y());
    m_paged.scrollViewDidScroll(scrollView);
}

void ForumArticleDetailViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}

// The body's and the floors' reports.

void ForumArticleDetailViewController::forumArticleViewDidTapAvatar(ForumArticleView *)
{
    if (m_article)
        m_actions->openUserHome(ForumArticleRules::creatorId(*m_article));
}

void ForumArticleDetailViewController::forumArticleViewDidTapLikeIcon(ForumArticleView *)
{
    m_actions->likeArticle();
}

void ForumArticleDetailViewController::forumArticleViewDidTapShareIcon(ForumArticleView *)
{
    m_actions->shareArticle();
}

void ForumArticleDetailViewController::forumArticleViewDidTapCommentIcon(ForumArticleView *)
{
    if (m_commentBar)
        m_commentBar->commentOnPost();
}

void ForumArticleDetailViewController::forumArticleViewDidTapImageId(ForumArticleView *, const QString &imageId)
{
    m_actions->showImageView(imageId);
}

// Native links are neither recorded nor routed to screens: a web link opens the in-app page.
void ForumArticleDetailViewController::forumArticleViewDidTapURL(ForumArticleView *, const QString &url)
{
    if (m_linkOpener)
        m_linkOpener->open({ArticleLinkRoute::Kind::WebPage, linkRouter().webAddress(QUrl(url))});
}

void ForumArticleDetailViewController::forumArticleViewDidTapTel(ForumArticleView *, const QString &tel)
{
    if (m_linkOpener)
        m_linkOpener->open({ArticleLinkRoute::Kind::Phone, tel});
}

// The body's size is final only once it has loaded, so the header takes its new height first and
// the rows follow.
void ForumArticleDetailViewController::forumArticleViewDidFinishLoad(ForumArticleView *)
{
    layoutHeaderView();
    m_tableView->reloadData();
}

void ForumArticleDetailViewController::forumArticleViewDidTapGroupProductView(ForumArticleView *,
                                                                            const QString &productId)
{
    if (m_linkOpener)
        m_linkOpener->openGroupProduct(productId);
}

void ForumArticleDetailViewController::forumArticleViewDidTapWebLink(ForumArticleView *, const QUrl &url)
{
    // Unlike a native link, this one goes through the router's choice of route, so it needn't end
    // in the in-app page. The address is passed fully encoded to keep its escapes intact.
    if (m_linkOpener)
        m_linkOpener->open(linkRouter().route(url.toString(QUrl::FullyEncoded)));
}

// The forum's links name the application's default host; the in-app page opens them on the
// current main host.
ArticleLinkRouter ForumArticleDetailViewController::linkRouter() const
{
    // Built anew on each call, so a main host changed while the page is open counts from the next
    // tap on.
    return ArticleLinkRouter(WelmAppHostInfo::DefaultMainHost, WelmAppHostInfo::info().mainHost(),
                             WelmAppInfoManager::defaultManager().appId(), ArticleLinkRouter::Table::Forum);
}

void ForumArticleDetailViewController::makeLinkOpener()
{
    delete m_linkOpener;
    m_linkOpener = new ArticleLinkRouteOpener(this, m_article, ArticleLinkRouter::Table::Forum);
}

void ForumArticleDetailViewController::commentListCellDidTapImageAtIndex(CommentWithReplyTableViewCell *cell, int index)
{
    m_actions->showFloorImage(cell->comment(), index);
}

void ForumArticleDetailViewController::commentListCellLongPressed(CommentWithReplyTableViewCell *cell)
{
    m_actions->showFloorMenu(cell->comment());
}

void ForumArticleDetailViewController::commentListCellDidTapAvatar(CommentWithReplyTableViewCell *cell)
{
    if (cell->comment())
        m_actions->openUserHome(cell->comment()->commentUserId);
}

// A posted floor shows at once (until the next page brings it from the server) and counts.
void ForumArticleDetailViewController::forumCommentBarDidPostComment(ForumCommentBar *,
                                                                   const std::shared_ptr<JurvanAudioComment> &comment)
{
    insertComment(comment);
    if (m_article) {
        // The record is raised before the header refreshes. The notification goes out last, even
        // without an article, when table and counts already show the new floor.
        m_article->commentsCount = ForumArticleRules::shownCount(m_article->commentsCount) + 1;
        refreshArticleCounts();
    }
    pf::NotificationCenter::defaultCenter().post(DidCommentArticleNotification, QVariant::fromValue<QObject *>(this));
}
