/*
 * Runs one paged table that can hold liked articles, the user's comments, forum activity or a
 * block list, as the request type decides. A pull or the footer starts a request through
 * startPage; its answer goes to m_list, which keeps the records and paging state, and show passes
 * the outcome on to the table, the footer and a toast. Cells, heights and taps then ask m_list
 * what kind a row is. Set the request type before the view loads, because viewDidLoad reads the
 * kind once to decide on a reply bar. Requests sit in slots whose tickets keep late answers out,
 * and m_busyToastShown records whether the toast on screen is the loading one.
 */
#include "ViewControllers/PersonalDetail/MessagesViewController.h"

#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/API/Community/JurvanSDLibraryUserCentre.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanActivity.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Model/SkinPalette.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Feed/ListMode/JurvanFLSIArticleTableViewCell.h"
#include "ViewControllers/PersonalDetail/MessageReplyBar.h"
#include "ViewControllers/PersonalDetail/MessageReplyFlow.h"
#include "ViewControllers/PersonalDetail/MessagesMyCommentedCell.h"
#include "ViewControllers/PersonalDetail/MessagesViewCell.h"
#include "ViewControllers/Shared/BlockList/BlockListCell.h"
#include "ViewControllers/Shared/BlockList/BlockListNotifications.h"
#include "ViewControllers/Shared/BlockList/BlockListUnblocking.h"

#include <QPointer>

JV_REGISTER_VIEW_CONTROLLER(MessagesViewController)

namespace {

using Kind = MessagesListRules::Kind;
using RowKind = MessagesListRules::RowKind;

// Goes both to the cell and to heightForArticle. Were the two to differ, the row height would be
// worked out for another arrangement than the one drawn.
constexpr quint32 kArticleImageDirection = 1;

// The free cell of the identifier when it is of the class, else a new one.
template <class Cell, class Make> Cell *reusedCell(pf::TableView *table, const QString &identifier, Make make)
{
    // The cast gives null both for an empty queue and for a cell of another class, and either way
    // a new cell is made. The maker is a callable, so nothing is constructed when a cell can be
    // reused.
    if (auto *cell = qobject_cast<Cell *>(table->dequeueReusableCell(identifier)))
        return cell;
    return make();
}

// The three known classes have their own setter because they colour labels or other parts along
// with the row; the rest get the plain row background.
void paintWhite(pf::TableViewCell *cell)
{
    const QColor white(Qt::white);
    if (auto *row = qobject_cast<MessagesViewCell *>(cell))
        row->setCellBackgroundColor(white);
    else if (auto *comment = qobject_cast<MessagesMyCommentedCell *>(cell))
        comment->setCellBackgroundColor(white);
    else if (auto *blocked = qobject_cast<BlockListCell *>(cell))
        blocked->setCellBackgroundColor(white);
    else
        cell->setBackgroundColor(white);
}

} // namespace

// Cancels what is running and moves the ticket on, so an answer already on its way no longer
// matches. If a request was started under ticket 5, a reset makes it 6 and the answer carrying 5
// is dropped. The operation is held weakly: lock() gives null once it has ended, and there is
// nothing to cancel.
void MessagesViewController::RequestSlot::reset()
{
    if (const auto running = operation.lock())
        running->cancel();
    operation.reset();
    ++ticket;
}

MessagesViewController::MessagesViewController(QObject *parent)
    : MessagesViewController(MessagesListRules::Owner::SignedInUser, parent)
{
}

// The list starts with request type 0 until setRequestType replaces it. The owner is kept apart in
// m_owner so that the replacement can be built for the same owner.
MessagesViewController::MessagesViewController(MessagesListRules::Owner owner, QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Grouped, parent), m_owner(owner), m_list(0, owner)
{
}

// The observer's handler holds a plain pointer to this screen, so it must be gone before the
// screen is. Removing it here covers a screen destroyed without viewWillDisappear.
MessagesViewController::~MessagesViewController()
{
    resetAllOperations();
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void MessagesViewController::setRequestType(int requestType)
{
    m_requestType = requestType;
    // A new rules object drops the records and paging state of the old one. The table is not
    // reloaded here.
    m_list = MessagesListRules(requestType, m_owner);
}

void MessagesViewController::loadTableView()
{
    view()->setClipsToBounds(true);
    RefreshMoreTableViewController::loadTableView();
    tableView()->setSeparatorStyle(pf::TableView::SeparatorStyle::SingleLine);
    tableView()->setSeparatorInset(QMarginsF());
}

void MessagesViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    // Only the forum list gets a reply flow. In the others m_reply stays null, which is why the
    // tap and menu code tests it.
    if (m_list.kind() == Kind::ForumActivity)
        loadReplyFlow();
    // The first load is a pull as well, so it shares the path of later refreshes.
    pullTableViewToRefresh();
}

void MessagesViewController::loadReplyFlow()
{
    m_reply = new MessageReplyFlow(this, tableView(), MessageReplyFlow::Style::RelatedList, this);
    m_reply->bar()->sendButton()->setTitleColor(skinColor(SkinPalette::a));
}

// Cell actions are heard only while the screen shows.
void MessagesViewController::viewWillAppear(bool animated)
{
    RefreshMoreTableViewController::viewWillAppear(animated);
    // Appearing twice without disappearing in between must not register a second handler, or one
    // tap on a button would start two unblocks.
    if (m_addedObserver)
        return;
    m_addedObserver = true;
    pf::NotificationCenter::defaultCenter().addObserver(
        this, kForumCellUnblock, [this](const pf::Notification &notification) { forumCellUnblock(notification); });
}

void MessagesViewController::viewWillDisappear(bool animated)
{
    RefreshMoreTableViewController::viewWillDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this, kForumCellUnblock);
    m_addedObserver = false;
}

void MessagesViewController::resetAllOperations()
{
    // The unblock slot is included, so leaving the screen also cancels an unblock still running.
    for (RequestSlot *slot : {&m_firstPage, &m_nextPage, &m_unblock})
        slot->reset();
    // The flag limits this to the loading toast; a result toast is left to run its time.
    if (m_busyToastShown)
        JVSDUtilitiesToast::removeToastFromParentView();
    m_busyToastShown = false;
}

void MessagesViewController::navigationLeftButtonTapped()
{
    resetAllOperations();
    RefreshMoreTableViewController::navigationLeftButtonTapped();
}

void MessagesViewController::prepareForPopover()
{
    resetAllOperations();
    RefreshMoreTableViewController::prepareForPopover();
}

std::shared_ptr<WelmRequestOperation> MessagesViewController::requestPage(const QString &argument, bool first,
                                                                          Answer answer) const
{
    // Liked articles ignore the argument and have separate calls for the first and the following
    // pages. The other lists use one call for both and tell pages apart by the argument alone. A
    // list without a kind would be asked as liked articles, but fetchData returns before that for
    // a first page.
    switch (m_list.kind().value_or(Kind::LikedArticles)) {
    case Kind::LikedArticles:
        return first ? JurvanSDLibraryUserCentre::getMyLikedArticlesWithUserInfo({}, std::move(answer))
                     : JurvanSDLibraryUserCentre::getMoreMyLikedArticlesWithUserInfo({}, std::move(answer));
    case Kind::MyComments:
        return JurvanSDLibraryUserCentre::getMyCommentedWithPage(argument, {}, std::move(answer));
    case Kind::ForumActivity:
        return JurvanSDLibraryProfile::getContribActivityWithOffset(argument, {}, std::move(answer));
    case Kind::BlockList:
        return JurvanSDLibraryProfile::getContribBlockListWithOffset(argument, {}, std::move(answer));
    }
    return nullptr;
}

// Starts a page in the slot and leads the answer to the given member function, unless the screen
// has gone or the slot was reset meanwhile. A second pull therefore replaces the first instead of
// showing two answers.
void MessagesViewController::startPage(RequestSlot &slot, const QString &argument, bool first, Answered answered)
{
    slot.reset();
    QPointer<MessagesViewController> screen(this);
    RequestSlot *held = &slot;
    // Read after the reset, which has just raised it; the number from before would make the slot
    // refuse its own answer.
    const int ticket = slot.ticket;
    slot.operation = requestPage(argument, first, [screen, held, ticket, answered](const QVariantMap &result) {
        // The screen is tested first because the slot is a member of it: once the screen is
        // destroyed, held points to nothing valid.
        if (!screen || held->ticket != ticket)
            return;
        held->operation.reset();
        (screen->*answered)(result);
    });
}

void MessagesViewController::refreshSubviewDidTriggerRefresh()
{
    fetchData();
}

// The first page of every list is asked with an empty argument.
void MessagesViewController::fetchData()
{
    // Without a kind there is nothing to ask for, so the refresh header is put back and no toast
    // appears.
    if (!m_list.kind()) {
        resetTableRefreshSubview();
        return;
    }
    showBusyToast();
    startPage(m_firstPage, QStringLiteral(""), true, &MessagesViewController::firstPageAnswered);
}

void MessagesViewController::footerViewDidTriggerMore()
{
    fetchMoreData();
}

void MessagesViewController::fetchMoreData()
{
    const QString argument = m_list.nextPageArgument();
    // A null argument means there is no further page: the list is marked as ended and show carries
    // that to the base. The test is for null, not for empty, so an empty argument still sends a
    // request.
    if (argument.isNull()) {
        m_list.setNoMore();
        resetTableDragFooterView();
        show({});
        return;
    }
    startPage(m_nextPage, argument, false, &MessagesViewController::nextPageAnswered);
}

void MessagesViewController::footerViewDidCancelMore()
{
    // Moving the ticket on as well as cancelling keeps a page that arrives late from being added
    // after the user let go.
    m_nextPage.reset();
}

void MessagesViewController::firstPageAnswered(const QVariantMap &result)
{
    // The loading toast goes before show runs, since show may put up the failure toast and a
    // removal after that could take it away.
    if (m_busyToastShown)
        JVSDUtilitiesToast::removeToastFromParentView();
    m_busyToastShown = false;
    resetTableRefreshSubview();
    show(m_list.firstPageAnswered(result));
}

void MessagesViewController::nextPageAnswered(const QVariantMap &result)
{
    resetTableDragFooterView();
    show(m_list.nextPageAnswered(result));
}

// The base's paging flags follow the list's: an ended list takes the footer away.
void MessagesViewController::show(MessagesListRules::Outcome outcome)
{
    // Cleared on every answer, so a refresh after the end of the list makes paging possible again;
    // an ended list then sets its mark anew.
    setIsNoMore(false);
    if (m_list.isNoMore())
        setNext(NoMoreNext);
    if (outcome.reload)
        tableView()->reloadData();
    if (outcome.failed)
        showToast(MessagesListRules::FailedText);
}

void MessagesViewController::showBusyToast()
{
    JVSDUtilitiesToast::showToastInView(view(), BusyText, JVSDUtilitiesToast::kGravityCenter);
    // No duration is passed, unlike in showToast. The flag lets the first answer or
    // resetAllOperations take this toast away.
    m_busyToastShown = true;
}

void MessagesViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
    // The toast now on screen is a message, so a later answer or reset must not remove it as if it
    // were the loading one.
    m_busyToastShown = false;
}

// Only a row of this list: another list on the stack may hold block-list rows too.
void MessagesViewController::forumCellUnblock(const pf::Notification &notification)
{
    // The notification's object is the row whose button was tapped. Anything that is not a
    // block-list row gives null and is ignored.
    auto *row = qobject_cast<BlockListCell *>(notification.object().value<QObject *>());
    if (!row || !tableView()->visibleCells().contains(row))
        return;
    // A running unblock is left to end: the server may have taken it already.
    m_busyToastShown = false;
    QPointer<MessagesViewController> screen(this);
    // The callback tests only that the screen still exists and uses no ticket, unlike startPage.
    // It pulls the list again rather than removing the row itself, so the rows follow the server's
    // answer.
    m_unblock.operation = BlockListUnblocking::unblock(row->user(), view(), [screen] {
        if (!screen)
            return;
        screen->pullTableViewToRefresh();
        // The result toast takes the refresh's busy toast's place and stays its time.
        screen->m_busyToastShown = false;
    });
}

int MessagesViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return m_list.count();
}

pf::TableViewCell *MessagesViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                          const pf::IndexPath &indexPath)
{
    const int row = indexPath.row();
    const RowKind kind = m_list.rowKind(row);
    // The identifier depends on the row kind, which matters for MessagesViewCell: its style is
    // fixed at creation, and a cell of the wrong style would ignore the record given to it below.
    const QString identifier = MessagesListRules::reuseIdentifier(kind, m_list.owner());
    switch (kind) {
    case RowKind::LikedArticle: {
        auto *cell = reusedCell<JurvanFLSIArticleTableViewCell>(
            table, identifier, [&] { return new JurvanFLSIArticleTableViewCell(identifier); });
        cell->setDirection(kArticleImageDirection);
        cell->setArticle(m_list.articleAt(row));
        return cell;
    }
    case RowKind::MyComment: {
        auto *cell = reusedCell<MessagesMyCommentedCell>(table, identifier,
                                                         [&] { return new MessagesMyCommentedCell(identifier); });
        cell->setComment(m_list.commentAt(row));
        return cell;
    }
    case RowKind::ActivityLike:
    case RowKind::ActivityReply:
    case RowKind::ActivityComment: {
        // Replies and comments share the comment style; the setter chosen below decides the
        // wording of the source line.
        const qint32 style = kind == RowKind::ActivityLike ? MessagesViewCell::ActivityLikeStyle
                                                           : MessagesViewCell::CommentStyle;
        auto *cell = reusedCell<MessagesViewCell>(table, identifier,
                                                  [&] { return new MessagesViewCell(style, identifier); });
        const auto activity = m_list.activityAt(row);
        if (kind == RowKind::ActivityLike)
            cell->setActivity(activity);
        else if (kind == RowKind::ActivityReply)
            cell->setReplyActivity(activity);
        else
            cell->setCommentActivity(activity);
        return cell;
    }
    case RowKind::BlockedUser: {
        // A new row every time: the list is short and its rows hold their user for the button.
        auto *cell = new BlockListCell(identifier);
        cell->setUser(m_list.userAt(row));
        return cell;
    }
    case RowKind::None:
        break;
    }
    return RefreshMoreTableViewController::tableViewCellForRowAtIndexPath(table, indexPath);
}

qreal MessagesViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const int row = indexPath.row();
    switch (m_list.rowKind(row)) {
    case RowKind::LikedArticle:
        // The record is dereferenced without a test, here and for the activities below, so m_list
        // must report these kinds only for rows that have a record.
        return JurvanFLSIArticleTableViewCell::heightForArticle(
            *m_list.articleAt(row), kArticleImageDirection, JurvanFLSIArticleTableViewCell::defaultContentInset());
    case RowKind::MyComment:
        return MessagesMyCommentedCell::heightWithComment(m_list.commentAt(row));
    case RowKind::ActivityLike:
        return MessagesViewCell::heightForActivity(m_list.activityAt(row));
    case RowKind::ActivityReply:
    case RowKind::ActivityComment:
        return MessagesViewCell::heightForComment(m_list.activityAt(row)->comment);
    case RowKind::BlockedUser:
        return BlockListCell::height();
    case RowKind::None:
        break;
    }
    return 0;
}

qreal MessagesViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kSectionGap;
}

qreal MessagesViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kSectionGap;
}

void MessagesViewController::tableViewWillDisplayCell(pf::TableView *table, pf::TableViewCell *cell,
                                                      const pf::IndexPath &indexPath)
{
    // Painted before the base runs, so a background the base sets would stand.
    paintWhite(cell);
    RefreshMoreTableViewController::tableViewWillDisplayCell(table, cell, indexPath);
}

bool MessagesViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    // With 20 rows this is true for row 19. In an empty list the comparison is with -1, which no
    // row has.
    return indexPath.row() == m_list.count() - 1;
}

// The row stays selected: the screen never deselects it. A tap that puts the reply bar away does
// only that.
void MessagesViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    // rowTapped returning true means the tap was used up by the reply bar, so nothing is opened.
    if (m_reply && m_reply->rowTapped())
        return;
    openRow(indexPath.row());
}

void MessagesViewController::openRow(int row)
{
    using Tap = MessagesListRules::TapAction;
    switch (m_list.tapAction(row)) {
    case Tap::OpenArticle: {
        std::unique_ptr<QObject> made = JurvanArticleUIViewController::controller(m_list.articleAt(row));
        // Ownership is released only once the object is known to be a view controller, which also
        // makes the static cast valid. Anything else stays with made and is deleted at the end of
        // the case.
        if (qobject_cast<pf::ViewController *>(made.get()))
            push(std::unique_ptr<pf::ViewController>(static_cast<pf::ViewController *>(made.release())));
        break;
    }
    case Tap::OpenArticleRecord:
        push(ScreenByName::makeWithRecord(QStringLiteral("ArticleDetailViewController"),
                                          ScreenRequest::Initializer::WithArticle, m_list.articleAt(row)));
        break;
    case Tap::OpenCommentedArticle: {
        auto page = ScreenByName::make(QStringLiteral("ArticleDetailViewController"));
        // The comment supplies only the article's id, not a record, so the page is made by name
        // and given the id as a property.
        ScreenByName::set(page.get(), "articleId", m_list.commentAt(row)->articleId);
        push(std::move(page));
        break;
    }
    case Tap::OpenPost:
        openPost(m_list.activityAt(row));
        break;
    case Tap::ShowMenu:
        showRowMenu(m_list.activityAt(row));
        break;
    case Tap::Nothing:
        break;
    }
}

void MessagesViewController::showRowMenu(const std::shared_ptr<JurvanActivity> &activity)
{
    // The index constants used in the handler have to match the order of the two titles given
    // here.
    auto *sheet = new pf::ActionSheet(QString(), nullptr, CancelTitle, QString(), {ReplyTitle, SourceTitle});
    QPointer<MessagesViewController> screen(this);
    // The activity is captured as a shared pointer, so the record outlives a refresh that empties
    // the list while the sheet is open. The screen is held weakly, as it may close first.
    sheet->setDismissHandler([screen, activity](int index) {
        if (!screen)
            return;
        // The old target is cleared whichever button was chosen, cancel included. This has to come
        // before replyToComment, or it would wipe the target just set.
        if (screen->m_reply)
            screen->m_reply->clearTarget();
        if (index == kReplyButtonIndex && screen->m_reply)
            screen->m_reply->replyToComment(activity->comment);
        else if (index == kSourceButtonIndex)
            screen->openPost(activity);
    });
    sheet->showInView(view());
}

void MessagesViewController::openPost(const std::shared_ptr<JurvanActivity> &activity)
{
    if (!activity || !activity->post)
        return;
    auto page = ScreenByName::makeWithRecord(QStringLiteral("PostDetailViewController"),
                                             ScreenRequest::Initializer::WithArticle, activity->post);
    // The page can be null when the name yields no screen; push then does nothing with it.
    if (page)
        page->setTitle(PostTitle);
    push(std::move(page));
}

void MessagesViewController::push(std::unique_ptr<pf::ViewController> screen)
{
    pf::NavigationController *stack = navigationController();
    // With no navigation stack the unique_ptr deletes the screen on return. Otherwise release
    // hands it to the stack, after the bottom bar setting is in place.
    if (!screen || !stack)
        return;
    screen->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(screen.release(), true);
}
