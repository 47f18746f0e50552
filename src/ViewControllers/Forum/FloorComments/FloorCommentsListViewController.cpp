/*
 * Shows a paged list of comments on one subject and lets the user reply to, delete or report them.
 * Each load takes a ticket from m_floorRules, sends a request and hands the reply to a first-page
 * or next-page handler, which ends the ticket and puts the page into m_comments. The table reads
 * its rows straight from m_comments, so a change there must be followed by a table update. The
 * footer depends on the paging state and on whether the last row has been displayed. A subclass
 * supplies the subject's id, which loadView already needs.
 */
#include "ViewControllers/Forum/FloorComments/FloorCommentsListViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Forum/FloorComments/ForumShopAudioCommentCell.h"
#include "ViewControllers/Forum/FloorComments/ForumShopImageTextCommentCell.h"
#include "ViewControllers/Forum/ForumDetail/CommentWithReplyTableViewCell.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleRules.h"
#include "ViewControllers/Forum/ForumDetail/ForumCommentBar.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

namespace {

const QString CommentType = QStringLiteral("0");
// Oldest first, always: the screen keeps no choice of order.
const QString OldestFirst = QStringLiteral("1");

} // namespace

// subjectId() is pure virtual and must not be called from here; its first use is in loadView, once
// the subclass is fully built.
FloorCommentsListViewController::FloorCommentsListViewController(const Subject &subject, QObject *parent)
    : JVBaseViewController(QString(), parent), m_subject(subject)
{
    setTitle(Title);
    setHidesBottomBarWhenPushed(true);
}

FloorCommentsListViewController::~FloorCommentsListViewController()
{
    // The observer added in viewWillAppear captures a bare this, so it has to be gone before the
    // object is.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

// Static and free of state, so the result depends on the two arguments alone: NoFloors gives Empty
// when saysWhenEmpty is true and None when it is false. Loading and Failed leave the switch and
// end as None; the screen reports those two through toasts.
FloorCommentsListViewController::Footer FloorCommentsListViewController::footerFor(ForumFloorsPaging::Footer pagingFooter,
                                                                                  bool saysWhenEmpty)
{
    switch (pagingFooter) {
    case ForumFloorsPaging::Footer::Drag:
        return Footer::Drag;
    case ForumFloorsPaging::Footer::NoMoreFloors:
        return Footer::NoMore;
    case ForumFloorsPaging::Footer::NoFloors:
        return saysWhenEmpty ? Footer::Empty : Footer::None;
    case ForumFloorsPaging::Footer::Loading:
    case ForumFloorsPaging::Footer::Failed:
        break;
    }
    return Footer::None;
}

// m_measurer is built with this same function, so the cells that measure a comment and the cells
// that show it are of the same class. A new kind of cell added here therefore reaches both.
CommentWithReplyTableViewCell *FloorCommentsListViewController::getCellWithComment(const JurvanAudioComment &comment,
                                                                                  const QString &reuseIdentifier)
{
    if (comment.isAudio)
        return new ForumShopAudioCommentCell(reuseIdentifier);
    return new ForumShopImageTextCommentCell(reuseIdentifier);
}

// Building ---------------------------------------------------------------------------------------

void FloorCommentsListViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    root->setClipsToBounds(true);
    // The root must be set before the bars and the table are built, because their builders call
    // view() for the parent and the bounds.
    setView(root);
    loadNavigationBar();
    // The id is read once at this point and passed to the bar, so a subclass must know its subject
    // before the view loads.
    m_commentBar = new ForumCommentBar(this, subjectId(), m_subject.target);
    m_commentBar->setDelegate(this);
    loadTableView();
}

void FloorCommentsListViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    // The table was added after the navigation bar and would be drawn over it where the two
    // overlap; at the back it stays beneath.
    view()->sendSubviewToBack(m_tableView);
    refreshCommentList();
}

// A row's reply button is heard only while the screen is on top, and only from its own rows.
void FloorCommentsListViewController::viewWillAppear(bool animated)
{
    JVBaseViewController::viewWillAppear(animated);
    auto &center = pf::NotificationCenter::defaultCenter();
    // This method can run many times in the screen's life. Removing the old registration first
    // keeps a single observer, otherwise one tap on a reply button would be handled once per
    // appearance.
    center.removeObserver(this, CommentWithReplyTableViewCell::CommentMoreButtonTappedNotification);
    center.addObserver(this, CommentWithReplyTableViewCell::CommentMoreButtonTappedNotification,
                       [this](const pf::Notification &notification) { commentMoreButtonTapped(notification); });
}

void FloorCommentsListViewController::viewDidEndPopover()
{
    // Repeats the cleanup of navigationLeftButtonTapped. Running both does no harm, since
    // cancelListRequest finds nothing to cancel the second time.
    JVBaseViewController::viewDidEndPopover();
    JVSDUtilitiesToast::removeToastFromParentView();
    cancelListRequest();
}

void FloorCommentsListViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), kNavigationBarHeight), view());
    m_navigationBar->setAutoresizingMask(pf::View::FlexibleWidth);
    pf::Button *back = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType());
    back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBar->setLeftButton(back);
    m_navigationBar->setTitle(title());
}

// Between the bar and the comment bar, the standard spacing above and below.
void FloorCommentsListViewController::loadTableView()
{
    const QRectF room = view()->bounds();
    const qreal top = kNavigationBarHeight + kStandardSpacing;
    // With a view 480 high, top is 64 + 8 = 72 and the height 480 - 72 - 8 - 44 = 356. The table
    // then ends at 428, 8 above the strip of 44 left for the comment bar.
    const QRectF frame(0, top, room.width(), room.height() - top - kStandardSpacing - kComposerHeight);
    m_tableView = new pf::TableView(frame, pf::TableView::Style::Grouped, view());
    m_tableView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_tableView->setBackgroundColor(skinColor(SkinPalette::l));
    m_tableView->setSectionHeaderHeight(0.01);
    m_tableView->setSectionFooterHeight(0.01);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);

    m_paged.attach(m_tableView, view());
    m_paged.loadFooter(kDragFooterHeight);
}

// Pages ------------------------------------------------------------------------------------------

void FloorCommentsListViewController::refreshCommentList()
{
    busyToast(LoadingText);
    // An empty maxId asks for the beginning of the list. Rows already shown stay in place until
    // the new first page arrives and replaces them.
    requestComments(QString(), m_floorRules.startFirstPage(), true);
}

// Called by the pull footer through the callback given to m_paged. The rules decide from the last
// server id whether another page may be asked for, and the same id then goes into the request.
void FloorCommentsListViewController::getMoreComment()
{
    const auto ticket = m_floorRules.startNextPage(m_comments.maxId());
    if (!ticket) {
        // Without a ticket no request starts and no reply will come to end the pull, so the footer
        // is told here that loading is over.
        m_paged.footer()->refreshScrollViewDataSourceDidFinishedLoading(m_tableView);
        return;
    }
    busyToast(LoadingText);
    requestComments(m_comments.maxId(), *ticket, false);
}

void FloorCommentsListViewController::requestComments(const QString &maxId, ForumFloorsPaging::Ticket ticket,
                                                     bool firstPage)
{
    // One list request at a time: the previous one is cancelled before anything else, even when
    // the empty id below prevents a new one.
    cancelListRequest();
    const QString articleId = subjectId();
    if (articleId.isEmpty()) {
        // The ticket has already been issued, so it must still be ended. Reporting a failure with
        // an empty reply does that at once and shows the load-failed toast.
        firstPage ? firstPageArrived(ticket, QJsonValue(), true) : nextPageArrived(ticket, QJsonValue(), true);
        return;
    }
    // The reply may come after the screen is deleted, which the guarded pointer detects.
    QPointer<FloorCommentsListViewController> screen(this);
    auto operation = JurvanSDLibraryEntityComments::getForumArticleCommentsWithArticleId(
        articleId, maxId, CommentType, QString(), OldestFirst,
        [screen, ticket, firstPage](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // A reply whose ticket is no longer current is dropped. If a refresh starts while page
            // two is on its way, the late page two is not appended to the refreshed list.
            if (!screen || !screen->m_floorRules.isCurrent(ticket))
                return;
            if (firstPage)
                screen->firstPageArrived(ticket, reply, error.has_value());
            else
                screen->nextPageArrived(ticket, reply, error.has_value());
        });
    // The member is a weak pointer and does not keep the operation alive; it serves only to cancel
    // a request that still exists.
    m_listOperation = operation;
    setActiveOperation(operation);
}

// Three outcomes are told apart: a failed request shows the error toast, a readable page replaces
// the rows, and a reply without a page only removes the busy toast and leaves the rows as they
// are.
void FloorCommentsListViewController::firstPageArrived(ForumFloorsPaging::Ticket ticket, const QJsonValue &reply,
                                                      bool failed)
{
    const auto page = failed ? std::nullopt : ForumFloorsPaging::pageOfReply(reply);
    // The ticket is ended before takePage, because displaying the rows can lead to showFooter,
    // which asks the rules for the state after this page.
    m_floorRules.firstPageEnded(ticket, page, failed);
    if (failed) {
        toast(LoadFailedText);
        return;
    }
    JVSDUtilitiesToast::removeToastFromParentView();
    if (page)
        takePage(*page, true);
}

void FloorCommentsListViewController::nextPageArrived(ForumFloorsPaging::Ticket ticket, const QJsonValue &reply,
                                                     bool failed)
{
    // A failed request leaves both rows and footer untouched; a reply that yields no page adds no
    // rows but still refreshes the footer below.
    const auto page = failed ? std::nullopt : ForumFloorsPaging::pageOfReply(reply);
    m_floorRules.nextPageEnded(ticket, page, failed);
    if (failed) {
        toast(LoadFailedText);
        return;
    }
    JVSDUtilitiesToast::removeToastFromParentView();
    if (page)
        takePage(*page, false);
    // The last row may already have been displayed, and a page can bring no new rows, so the
    // footer is set here instead of waiting for a row to appear. This is how Drag turns into
    // NoMore after the final page.
    showFooter();
}

void FloorCommentsListViewController::takePage(const ForumFloorsPaging::Page &page, bool firstPage)
{
    m_comments.takeUsers(page.users);
    if (firstPage) {
        m_comments.replaceWithCommentsData(page.items);
        // The flag described the old rows. Left true, it would let showFooter put up a footer
        // before the new last row has been displayed. Appending keeps it, so that the footer can
        // follow at once.
        m_lastRowShown = false;
    } else {
        m_comments.appendCommentsData(page.items);
    }
    m_tableView->reloadData();
    // No row will show to set the footer of an empty list.
    if (m_comments.count() == 0)
        showFooter();
}

// Set when the last row is about to show; a list without rows has at most the empty-list footer.
void FloorCommentsListViewController::showFooter()
{
    const qsizetype rows = m_comments.count();
    // With 20 rows and the last not yet displayed the result is None; once row 19 has been about
    // to show, the paging rules choose. With 0 rows they are asked straight away, as no row can
    // ever set the flag.
    m_footer = m_lastRowShown || rows == 0
        ? footerFor(m_floorRules.footer(rows, m_lastRowShown), m_subject.saysWhenEmpty)
        : Footer::None;
    // Read before the exchange below, since afterwards the table no longer tells which view it
    // held.
    pf::View *old = m_tableView->tableFooterView();
    // Drag is installed by m_paged; for the other states the table gets a text view, or nullptr
    // for None, which empties the place.
    m_paged.setFooterInstalled(m_footer == Footer::Drag);
    if (m_footer != Footer::Drag)
        m_tableView->setTableFooterView(textFooterView());
    // Text footers are built anew each time and must be disposed of, while the pull footer belongs
    // to m_paged and is reused. Deletion is deferred because this can run inside the table's own
    // tableViewWillDisplayCell call.
    if (old && old != m_paged.footer())
        old->deleteLater();
}

// Each call builds a new view without a parent, so the caller has to hand the result to the table.
pf::View *FloorCommentsListViewController::textFooterView() const
{
    switch (m_footer) {
    case Footer::NoMore:
        return footerViewWithText(NoMoreText, false);
    case Footer::Empty:
        return footerViewWithText(NoCommentsText, true);
    case Footer::None:
    case Footer::Drag:
        break;
    }
    return nullptr;
}

pf::View *FloorCommentsListViewController::footerViewWithText(const QString &text, bool hasTopLine) const
{
    const qreal width = pf::Screen::main().applicationFrame().width();
    auto *footer = new pf::View(QRectF(0, 0, width, kTextFooterHeight));
    auto *label = new pf::Label(footer);
    label->setFont(pf::Font::boldSystem(14));
    label->setTextColor(skinColor(SkinPalette::c));
    label->setBackgroundColor(Qt::transparent);
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setText(text);
    // The order matters: text and font determine the fitted size, and centring needs that size. On
    // a frame 320 wide the centre is (160, 22.5).
    label->sizeToFit();
    label->setCenter(QPointF(width / 2, kTextFooterHeight / 2));
    if (hasTopLine) {
        auto *line = new pf::View(QRectF(0, 0, width, 0.5), footer);
        line->setBackgroundColor(skinColor(SkinPalette::k));
    }
    return footer;
}

// Can be called at any time: with no request, or one that is already gone, lock() yields null and
// nothing is cancelled.
void FloorCommentsListViewController::cancelListRequest()
{
    if (auto running = m_listOperation.lock())
        running->cancel();
    m_listOperation.reset();
}

void FloorCommentsListViewController::navigationLeftButtonTapped()
{
    JVSDUtilitiesToast::removeToastFromParentView();
    cancelListRequest();
    if (auto *navigation = navigationController())
        navigation->popViewController(true);
}

// Rows -------------------------------------------------------------------------------------------

int FloorCommentsListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    // The section is ignored because the table is used with section 0 alone, the one
    // commentDeleted names when it removes a row.
    return int(m_comments.count());
}

pf::TableViewCell *FloorCommentsListViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                  const pf::IndexPath &indexPath)
{
    // at() relies on the table's row numbers matching m_comments, which is why each change to the
    // list is paired with a reload or a row deletion.
    const auto &comment = m_comments.comments().at(indexPath.row());
    const QString identifier = CommentCellMeasurer::cellReuseIdentifierWithComment(*comment);
    // The identifier is derived from the comment, so a recycled cell suits its kind. Such a cell
    // already has its delegate and needs only the new comment.
    auto *cell = qobject_cast<CommentWithReplyTableViewCell *>(tableView->dequeueReusableCell(identifier));
    if (!cell) {
        cell = getCellWithComment(*comment, identifier);
        cell->setDelegate(this);
    }
    cell->setComment(comment);
    return cell;
}

// One measuring cell per kind, kept for the screen's life; each comment is measured once.
qreal FloorCommentsListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView,
                                                                       const pf::IndexPath &indexPath)
{
    return m_measurer.heightForComment(m_comments.comments().at(indexPath.row()), tableView->bounds().width());
}

void FloorCommentsListViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *cell,
                                                              const pf::IndexPath &indexPath)
{
    cell->setBackgroundColor(skinColor(SkinPalette::m));
    // Rows count from 0: in a list of 20 only row 19 passes, since 19 + 1 equals the count.
    if (indexPath.row() + 1 != m_comments.count())
        return;
    m_lastRowShown = true;
    showFooter();
}

void FloorCommentsListViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    // Scroll events are passed on to m_paged, which works the pull footer and through it
    // getMoreComment; the next page depends on this forwarding.
    m_paged.scrollViewDidScroll(scrollView);
}

void FloorCommentsListViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}

// Acting on a comment ----------------------------------------------------------------------------

void FloorCommentsListViewController::commentMoreButtonTapped(const pf::Notification &notification)
{
    // The notification carries the cell as its object, and its name is shared by all cells of this
    // class. Anything that is not such a cell inside this table is ignored.
    auto *cell = qobject_cast<CommentWithReplyTableViewCell *>(notification.object().value<QObject *>());
    if (cell && m_tableView && m_tableView->isAncestorOf(cell))
        replyToComment(cell->comment());
}

void FloorCommentsListViewController::replyToComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    if (m_commentBar && comment)
        m_commentBar->replyToComment(comment);
}

void FloorCommentsListViewController::commentListCellDidTapImageAtIndex(CommentWithReplyTableViewCell *cell, int index)
{
    const auto comment = cell ? cell->comment() : nullptr;
    auto *navigation = navigationController();
    // images is a pointer and may be null, so it is tested before its size is read. With 3
    // pictures, indexes 0 to 2 pass.
    if (!comment || !navigation || index < 0 || !comment->images || index >= comment->images->size())
        return;
    auto album = ScreenByName::make(QStringLiteral("CommentAlbumViewController"));
    if (!album)
        return;
    // The property and the method below are found by name at run time, so a renaming in the album
    // screen would not stop the build here. The value is wrapped as pf::CodingPtr, not as a
    // pointer to the comment class.
    ScreenByName::set(album.get(), "comment", QVariant::fromValue<pf::CodingPtr>(comment));
    QMetaObject::invokeMethod(album.get(), "setCurrentPageIndex", Q_ARG(int, index), Q_ARG(bool, false));
    navigation->pushViewController(album.release(), true);
}

void FloorCommentsListViewController::commentListCellDidTapAvatar(CommentWithReplyTableViewCell *cell)
{
    const auto comment = cell ? cell->comment() : nullptr;
    auto *navigation = navigationController();
    const auto reader = JurvanSDLibraryAccount::getCurrentUser();
    // Whether the home opens depends on the commenter's id and the current user; a tap the rules
    // turn down has no effect.
    if (!comment || !navigation || !ForumArticleRules::opensUserHome(comment->commentUserId, reader.get()))
        return;
    auto home = UserHomeOpener::otherUserHome(comment->commentUserId);
    if (!home)
        return;
    navigation->pushViewController(home.release(), true);
}

void FloorCommentsListViewController::commentListCellLongPressed(CommentWithReplyTableViewCell *cell)
{
    // The comment is taken from the cell now and kept for the sheet, because the cell may be
    // showing another comment by the time a button is chosen.
    const auto comment = cell ? cell->comment() : nullptr;
    if (!comment)
        return;
    const auto reader = JurvanSDLibraryAccount::getCurrentUser();
    const bool deletes = ForumArticleRules::floorAction(reader.get(), *comment) == ForumArticleRules::FloorAction::Delete;
    // Removes the sheet of an earlier long press, so one at most exists. Deleting null is
    // harmless, and the guarded pointer clears itself.
    delete m_sheet;
    m_sheet = new pf::ActionSheet(QString(), nullptr, QStringLiteral("取消"),
                                  deletes ? QStringLiteral("删除") : QStringLiteral("举报"));
    QPointer<FloorCommentsListViewController> screen(this);
    // The handler compares against the sheet it belongs to; m_sheet could point to a later one by
    // then.
    pf::ActionSheet *sheet = m_sheet;
    m_sheet->setDismissHandler([screen, sheet, comment, deletes](int index) {
        // Only the destructive button acts; cancelling or dismissing the sheet in another way
        // changes nothing.
        if (!screen || index != sheet->destructiveButtonIndex())
            return;
        if (deletes)
            screen->deleteComment(comment);
        else
            screen->informComment(comment);
    });
    m_sheet->showInView(view());
}

void FloorCommentsListViewController::deleteComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // An id stays in m_deleting while its request runs, so a second delete of the same comment is
    // ignored until the first is answered.
    if (!comment || m_deleting.contains(comment->commentId))
        return;
    busyToast(DeletingText);
    // A refresh may have replaced the rows while the sheet was open. A comment the list no longer
    // holds is not sent to the server.
    if (m_comments.rowOf(comment) < 0) {
        toast(DeleteFailedText);
        return;
    }
    // Marked only after the row check: an id left behind by that early return would block later
    // attempts to delete the comment.
    m_deleting.insert(comment->commentId);
    QPointer<FloorCommentsListViewController> screen(this);
    JurvanSDLibrarySettings::removeCommentWithId(
        comment->commentId, ReplyVerdict::judging([screen, comment](const ReplyVerdict &verdict) {
            if (!screen)
                return;
            // Cleared before the verdict is examined, so that a refused or failed delete can be
            // tried again.
            screen->m_deleting.remove(comment->commentId);
            if (!verdict.accepted()) {
                // An error gets the general failure text; a refusal without one gets the wording
                // ForumArticleRules derives from the verdict.
                screen->toast(verdict.error() ? DeleteFailedText : ForumArticleRules::refusalText(verdict));
                return;
            }
            screen->commentDeleted(comment);
        }));
}

// The row is looked for now, not when the request started: pages may have come, and other
// deletes gone, while it ran.
void FloorCommentsListViewController::commentDeleted(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // The list loses the comment before the table loses the row, because the table's row count is
    // read from the list. Removing row 3 of 10 leaves 9 comments for the table to count. A
    // negative row means the comment has already left the list, and only the toast remains to be
    // shown.
    const qsizetype row = m_comments.removeComment(comment);
    if (row >= 0) {
        m_tableView->beginUpdates();
        m_tableView->deleteRows({pf::IndexPath(0, int(row))}, pf::TableView::RowAnimation::Automatic);
        m_tableView->endUpdates();
    }
    toast(DeletedText);
}

void FloorCommentsListViewController::informComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    if (!comment)
        return;
    busyToast(ReportingText);
    QPointer<FloorCommentsListViewController> screen(this);
    JurvanSDLibrarySession::informCommentId(comment->commentId,
                                            [screen](bool succeeded, const std::optional<pf::Error> &error) {
                                                // Success needs both the flag and the absence of an
                                                // error. The rows are not touched: a reported
                                                // comment stays in the list.
                                                if (screen)
                                                    screen->toast(succeeded && !error ? ReportedText : ReportFailedText);
                                            });
}

void FloorCommentsListViewController::forumCommentBarDidPostComment(ForumCommentBar *,
                                                                   const std::shared_ptr<JurvanAudioComment> &comment)
{
    if (!comment)
        return;
    // The list decides where the new comment goes, so the whole table is reloaded instead of
    // inserting a row at an assumed position.
    m_comments.insertComment(comment, false);
    m_tableView->reloadData();
    // Posted after the list has taken the comment, so an observer that reads comments() already
    // finds it there.
    pf::NotificationCenter::defaultCenter().post(m_subject.didCommentNotification,
                                                 QVariant::fromValue(pf::CodingPtr(comment)));
}

// Toasts -----------------------------------------------------------------------------------------

void FloorCommentsListViewController::toast(const QString &text)
{
    // The callers include public methods that can run before the view exists; the message is then
    // dropped.
    if (isViewLoaded())
        JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
}

// Passes no duration, unlike toast(). The code that finishes the work replaces this message with a
// result or removes it.
void FloorCommentsListViewController::busyToast(const QString &text)
{
    if (isViewLoaded())
        JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kGravityCenter);
}
