/*
 * Shows the messages of a product in a sectioned table above a reply bar, and lets the user send,
 * like, report and delete them. Server pages go into m_comments; m_sections is the snapshot of it
 * that the table callbacks read, so a change to the list must renew the snapshot before the table
 * is told. Writing runs from the bar through sendText to an upload task, whose result returns as a
 * notification and is matched against m_tasks. Answers to a report or a deletion can land after
 * the screen has gone, so those callbacks hold it through a QPointer.
 */
#include "ViewControllers/Commerce/BuyerProductCommentsViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/Uploads/ProductCommentUploadTask.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductComment.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Input/JurvanReplyTextView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Commerce/BuyerProductCommentsTableViewCell.h"
#include "ViewControllers/Commerce/ProductCommentCellView.h"
#include "ViewControllers/Commerce/ProductCommentRules.h"
#include "ViewControllers/Commerce/ProductCommentSectionHeader.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"


namespace {

using Init = ScreenRequest::Initializer;
using Rules = ProductCommentRules;

std::unique_ptr<BuyerProductCommentsViewController> makeBuyerProductComments(const ScreenRequest &request)
{
    // Any other initializer gets null. The id is set before the screen is handed out because
    // viewDidLoad reads it to decide whether to load.
    if (request.initializer != Init::WithProductId)
        return nullptr;
    auto screen = std::make_unique<BuyerProductCommentsViewController>();
    screen->setProductId(request.argument);
    return screen;
}

JV_REGISTER_SCREEN_MADE_BY(BuyerProductCommentsViewController, makeBuyerProductComments)

// The list's request: every message, the server's order.
const QString AllMessages = QStringLiteral("0");
const QString ServerOrder = QStringLiteral("0");

QString currentUserId()
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    return user ? user->userId : QString();
}

} // namespace

BuyerProductCommentsViewController::BuyerProductCommentsViewController(QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Plain, parent)
{
    setTitle(Rules::Title);
    setHidesBottomBarWhenPushed(true);
}

BuyerProductCommentsViewController::~BuyerProductCommentsViewController()
{
    // The observers added in observeUploads capture this, so they must be gone before the object
    // is.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

bool BuyerProductCommentsViewController::isLoginUser()
{
    return Rules::isLoginUser(WelmAppInfoManager::defaultManager().loginType(),
                              JurvanAppStatus::sharedInstance().isVipNow(), JVSDUtilities::isAnonymouseUser());
}

// Building ---------------------------------------------------------------------------------------

void BuyerProductCommentsViewController::loadView()
{
    // The base runs first: loadTextView resizes the table and loadResignGestures attaches to it,
    // so both need tableView() to be there.
    RefreshMoreTableViewController::loadView();
    loadTextView();
    loadResignGestures();
}

void BuyerProductCommentsViewController::loadTableView()
{
    RefreshMoreTableViewController::loadTableView();
    tableView()->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
}

// The bar takes the bottom of the table's room and keeps to the bottom edge.
void BuyerProductCommentsViewController::loadTextView()
{
    // With a table of height 600 at the top of the view, the table shrinks to 556 and the bar
    // starts at y 556. The bar is placed in view(), not in the table, so it does not scroll with
    // the rows.
    QRectF tableFrame = tableView()->frame();
    tableFrame.setHeight(tableFrame.height() - kReplyBarHeight);
    tableView()->setFrame(tableFrame);
    m_textView = new JurvanReplyTextView(QRectF(0, tableFrame.bottom(), tableFrame.width(), kReplyBarHeight), this,
                                         view());
    m_textView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    m_textView->placeHolderLable()->setText(Rules::Placeholder);
    m_textView->setReturnKeyType(pf::ReturnKeyType::Default);
    m_textView->setAcceptNewLine(true);
    m_textView->showsEmoticonOnly();
}

// A tap or a drag on the list lowers the keyboard; both listen only while it is up.
void BuyerProductCommentsViewController::loadResignGestures()
{
    m_pan = new pf::PanGestureRecognizer;
    m_tap = new pf::TapGestureRecognizer;
    // The casts give both entries one type, which the braced list needs. The recognizers start
    // disabled; textViewWillMoveTo switches them as the bar moves.
    for (pf::GestureRecognizer *recognizer : {static_cast<pf::GestureRecognizer *>(m_pan),
                                              static_cast<pf::GestureRecognizer *>(m_tap)}) {
        recognizer->addAction([this](pf::GestureRecognizer *) { resignTextView(); });
        recognizer->setEnabled(false);
        tableView()->addGestureRecognizer(recognizer);
    }
}

void BuyerProductCommentsViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    // setProductId only stores the id, so it has to be called before this point: an empty id
    // starts no load here, and setting one later does not start it either.
    observeUploads();
    if (!m_productId.isEmpty())
        pullTableViewToRefresh();
}

void BuyerProductCommentsViewController::viewDidAppear(bool animated)
{
    RefreshMoreTableViewController::viewDidAppear(animated);
    if (!m_shouldShowKeyboard || !m_textView)
        return;
    // The flag is cleared before the keyboard is asked for, so a later return to the screen does
    // not raise it again.
    m_shouldShowKeyboard = false;
    m_textView->becomeFirstResponder();
}

// The sends outlive a hidden screen: a result that lands under another screen is still taken.
void BuyerProductCommentsViewController::observeUploads()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, ProductCommentUploadTask::SucceedNotification,
                       [this](const pf::Notification &notification) { taskUploadSucceed(notification); });
    center.addObserver(this, ProductCommentUploadTask::FailedNotification,
                       [this](const pf::Notification &notification) { taskUploadFailed(notification); });
}

void BuyerProductCommentsViewController::prepareForPopover()
{
    m_requests.leave();
    JVSDUtilitiesToast::removeToastFromParentView();
    RefreshMoreTableViewController::prepareForPopover();
}

// Loading ----------------------------------------------------------------------------------------

void BuyerProductCommentsViewController::refreshSubviewDidTriggerRefresh()
{
    fetchData();
}

void BuyerProductCommentsViewController::footerViewDidTriggerMore()
{
    fetchMoreData();
}

void BuyerProductCommentsViewController::footerViewDidCancelMore()
{
    m_requests.cancelNextPage();
}

void BuyerProductCommentsViewController::fetchData()
{
    // An empty cursor asks for the first page. The toast and the refresh header are reset before
    // the page is judged, so a failed load ends the busy state too. The old messages are cleared
    // only once a usable page is in hand.
    m_requests.startFirstPage(BusyText, page(QStringLiteral("")), [this](const Page &page, const ReplyVerdict &verdict) {
        JVSDUtilitiesToast::removeToastFromParentView();
        resetTableRefreshSubview();
        if (!isUsablePage(page, verdict))
            return;
        m_comments.clear();
        takePage(*page);
    });
}

void BuyerProductCommentsViewController::fetchMoreData()
{
    m_requests.startNextPage(page(next()), [this](const Page &page, const ReplyVerdict &verdict) {
        resetTableDragFooterView();
        if (isUsablePage(page, verdict))
            takePage(*page);
    });
}

BuyerProductCommentsViewController::Requests::Start BuyerProductCommentsViewController::page(const QString &maxId) const
{
    // Builds the call without making it: the request goes out when the returned function is run
    // with a completion. Product id and cursor are captured by value, so a later setProductId does
    // not affect it.
    return [productId = m_productId, maxId](Requests::Completion completion) {
        return JurvanSDLibraryEntityComments::getProductComments(productId, maxId, AllMessages, ServerOrder,
                                                                 std::move(completion));
    };
}

// Only a page changes the list; a refusal shows its message.
bool BuyerProductCommentsViewController::isUsablePage(const Page &page, const ReplyVerdict &verdict)
{
    if (page)
        return true;
    PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
    // An error shows the fixed text; without one the server's own message is preferred.
    toast(verdict.error() ? Rules::LoadFailedText : verdict.messageOr(Rules::LoadFailedText));
    return false;
}

void BuyerProductCommentsViewController::takePage(const ProductCommentsReply::Page &page)
{
    // Serves first and further pages alike, adding to what the list holds. List and cursor are
    // updated before the reload, because the snapshot and the footer check both read m_comments.
    m_comments.addComments(page.comments);
    setNext(page.next);
    updateTitleWithCount(page.total);
    reloadTableView();
}

void BuyerProductCommentsViewController::updateTitleWithCount(qint32 count)
{
    // The stored count does not go below zero: with 0 held, a deletion passes -1 and 0 is kept.
    m_commentsCount = qMax(count, 0);
    setTitle(Rules::title(count));
}

void BuyerProductCommentsViewController::reloadTableView()
{
    // Row counts, heights and cells are all read from m_sections, so it must be renewed before
    // reloadData.
    m_sections = m_comments.sections();
    tableView()->reloadData();
}

// Only the latest messages' last row brings the footer: the most useful ones are no page end.
bool BuyerProductCommentsViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    // The emptiness check comes first because last() must not be called on an empty list. Messages
    // are compared by pointer, so this asks whether the row shows the very object that ends the
    // list.
    const auto &latest = m_comments.data();
    return !latest.isEmpty() && commentAt(indexPath) == latest.last();
}

// Table ------------------------------------------------------------------------------------------

std::shared_ptr<ProductComment> BuyerProductCommentsViewController::commentAt(const pf::IndexPath &indexPath) const
{
    // The section is checked by hand because at() requires a valid index, while value() gives a
    // null pointer for a row out of range. Null means there is no such row.
    if (indexPath.section() < 0 || indexPath.section() >= m_sections.size())
        return nullptr;
    return m_sections.at(indexPath.section()).comments.value(indexPath.row());
}

pf::IndexPath BuyerProductCommentsViewController::indexPathOfComment(const std::shared_ptr<ProductComment> &comment) const
{
    // Searches the current snapshot by pointer and returns the first match in section order. A
    // negative section stands for not found, which removeProductComment tests.
    for (int section = 0; section < m_sections.size(); ++section) {
        const int row = int(m_sections.at(section).comments.indexOf(comment));
        if (row >= 0)
            return pf::IndexPath(section, row);
    }
    return pf::IndexPath(-1, -1);
}

int BuyerProductCommentsViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return int(m_sections.size());
}

int BuyerProductCommentsViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return section < m_sections.size() ? int(m_sections.at(section).comments.size()) : 0;
}

pf::TableViewCell *BuyerProductCommentsViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                      const pf::IndexPath &indexPath)
{
    const QString identifier = BuyerProductCommentsTableViewCell::ClassName;
    // The cast gives null both for an empty dequeue and for a cell of another class, so one check
    // covers both. The delegate is set once, on creation; the message is set on each pass, since a
    // reused cell may still hold an earlier row's.
    auto *cell = qobject_cast<BuyerProductCommentsTableViewCell *>(table->dequeueReusableCell(identifier));
    if (!cell) {
        cell = new BuyerProductCommentsTableViewCell(identifier);
        cell->setDelegate(this);
    }
    cell->setProductComment(commentAt(indexPath));
    return cell;
}

qreal BuyerProductCommentsViewController::tableViewHeightForRowAtIndexPath(pf::TableView *,
                                                                           const pf::IndexPath &indexPath)
{
    const auto comment = commentAt(indexPath);
    return comment ? BuyerProductCommentsTableViewCell::heightOfProductComment(comment) : 0;
}

qreal BuyerProductCommentsViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    if (section >= m_sections.size())
        return 0;
    return ProductCommentSectionHeader::height(m_sections.at(section).title);
}

pf::View *BuyerProductCommentsViewController::tableViewViewForHeaderInSection(pf::TableView *table, int section)
{
    if (section >= m_sections.size())
        return nullptr;
    return new ProductCommentSectionHeader(m_sections.at(section).title, table->backgroundColor());
}

void BuyerProductCommentsViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *table,
                                                                          const pf::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, false);
    if (const auto comment = commentAt(indexPath))
        showCommentSheet(comment, indexPath);
}

// The sheet of a row ---------------------------------------------------------------------------

void BuyerProductCommentsViewController::showCommentSheet(const std::shared_ptr<ProductComment> &comment,
                                                          const pf::IndexPath &indexPath)
{
    // The action is chosen once and captured by the handler, so the button's title and what the
    // button does agree even if the user changes while the sheet is open.
    const auto action = Rules::sheetAction(comment->userId, currentUserId());
    delete m_sheet;
    m_sheet = new pf::ActionSheet(QStringLiteral("回复 %1:").arg(comment->userName), nullptr, CancelTitle,
                                  Rules::sheetActionTitle(action), {ReplyTitle});
    // The handler may run after the screen has gone, so it holds the screen weakly. The message is
    // held strongly and stays valid even if a refresh drops it from the list.
    QPointer<BuyerProductCommentsViewController> screen(this);
    pf::ActionSheet *sheet = m_sheet;
    m_sheet->setDismissHandler([screen, sheet, comment, action, indexPath](int index) {
        if (!screen)
            return;
        if (index == sheet->destructiveButtonIndex()) {
            if (action == Rules::SheetAction::Delete)
                screen->deleteWithProductComment(comment);
            else
                screen->informWithProductCommentId(comment->commentId);
            return;
        }
        // Reached by reply and cancel alike, so closing the sheet without a choice also drops an
        // earlier reply target and the draft. It must come before replyToComment, whose new target
        // it would otherwise wipe.
        screen->cancelReplyToComment();
        if (index != sheet->firstOtherButtonIndex())
            return;
        screen->replyToComment(comment);
        screen->tableView()->scrollToRowAtIndexPath(indexPath, pf::TableView::ScrollPosition::Top, true);
    });
    m_sheet->showInView(view());
}

void BuyerProductCommentsViewController::informWithProductCommentId(const QString &commentId)
{
    busyToast(ReportingText);
    QPointer<BuyerProductCommentsViewController> screen(this);
    JurvanSDLibrarySession::informCommentId(commentId, [screen](bool succeeded, const std::optional<pf::Error> &error) {
        if (!screen)
            return;
        JVSDUtilitiesToast::removeToastFromParentView();
        // Success needs both the flag and the absence of an error.
        screen->toast(succeeded && !error ? ReportedText : ReportFailedText);
    });
}

void BuyerProductCommentsViewController::deleteWithProductComment(const std::shared_ptr<ProductComment> &comment)
{
    if (!comment)
        return;
    busyToast(DeletingText);
    QPointer<BuyerProductCommentsViewController> screen(this);
    // Nothing leaves the list until the server accepts. The strong capture keeps the same object
    // at hand, to be searched for and posted when the answer lands.
    JurvanSDLibrarySettings::removeCommentWithId(
        comment->commentId, ReplyVerdict::judging([screen, comment](const ReplyVerdict &verdict) {
            if (!screen)
                return;
            JVSDUtilitiesToast::removeToastFromParentView();
            if (!verdict.accepted()) {
                screen->toast(verdict.error() ? Rules::DeleteFailedText : verdict.messageOr(Rules::DeleteFailedText));
                return;
            }
            // Row and count are updated before the notification goes out, so an observer that
            // reads comments() or commentsCount() finds the new state. The count falls even if the
            // message has meanwhile left the list, as removeProductComment then simply returns.
            screen->removeProductComment(comment);
            screen->updateTitleWithCount(screen->m_commentsCount - 1);
            pf::NotificationCenter::defaultCenter().post(BuyerProductCommentsViewControllerDidDeleteCommentNotification,
                                                         QVariant::fromValue(pf::CodingPtr(comment)));
        }));
}

// The row is looked for when the answer lands: pages may have come meanwhile.
void BuyerProductCommentsViewController::removeProductComment(const std::shared_ptr<ProductComment> &comment)
{
    // The position comes from the old snapshot, which the table still shows. remove() stands first
    // in the condition, so the list is changed even when no row is found.
    const pf::IndexPath indexPath = indexPathOfComment(comment);
    if (!m_comments.remove(comment) || indexPath.section() < 0)
        return;
    // Read from the old snapshot: a section that held one row goes as a whole, header included,
    // while one with three rows loses just the row. m_sections is replaced ahead of the update
    // block, so counts the table asks for during it match the rows that are left.
    const bool lastOfSection = m_sections.at(indexPath.section()).comments.size() == 1;
    m_sections = m_comments.sections();
    tableView()->beginUpdates();
    if (lastOfSection)
        tableView()->deleteSections({indexPath.section()}, pf::TableView::RowAnimation::Automatic);
    else
        tableView()->deleteRows({indexPath}, pf::TableView::RowAnimation::Automatic);
    tableView()->endUpdates();
}

// Rows -------------------------------------------------------------------------------------------

void BuyerProductCommentsViewController::tableViewCellDidTapImageAtIndex(BuyerProductCommentsTableViewCell *, int)
{
}

void BuyerProductCommentsViewController::tableViewCellDidTapAvatar(BuyerProductCommentsTableViewCell *cell)
{
    const auto comment = cell ? cell->productComment() : nullptr;
    auto *navigation = navigationController();
    if (!comment || !navigation || !Rules::opensAuthorHome(comment->userId, currentUserId()))
        return;
    auto home = UserHomeOpener::otherUserHome(comment->userId);
    if (!home)
        return;
    // Navigation and message are checked before the screen is built; release() then gives up the
    // unique_ptr's ownership as the screen is handed over.
    navigation->pushViewController(home.release(), true);
}

// The row shows the new state at once; the server's answer changes nothing.
void BuyerProductCommentsViewController::tableViewCellDidClickLikeButton(BuyerProductCommentsTableViewCell *cell)
{
    const auto comment = cell ? cell->productComment() : nullptr;
    if (!comment)
        return;
    // The new count is worked out from the old state, so this must run before liked is flipped
    // below.
    const qint32 count = Rules::toggledLikeCount(comment->liked, comment->likedCount);
    if (comment->liked) {
        cell->cellView()->setLike(false, count);
        JurvanSDLibraryEntityComments::unlikeComment(comment->commentId, nullptr);
    } else {
        cell->cellView()->increaseLikeCount();
        JurvanSDLibraryEntityComments::likeComment(comment->commentId, nullptr);
    }
    // The message object is shared with the list, so writing the state back makes the next tap
    // take the other branch, whichever cell then shows the row.
    comment->liked = !comment->liked;
    comment->likedCount = count;
}

// Writing ----------------------------------------------------------------------------------------

void BuyerProductCommentsViewController::replyToComment(const std::shared_ptr<ProductComment> &comment)
{
    // A null comment means a new message rather than a reply: sendText then finds no target, and
    // the placeholder is built without a name.
    m_replyingComment = comment;
    m_textView->placeHolderLable()->setText(Rules::placeholder(comment ? comment->userName : QString(), bool(comment)));
    m_textView->becomeFirstResponder();
}

void BuyerProductCommentsViewController::cancelReplyToComment()
{
    // Target, draft and placeholder go together. A target left behind would turn the next plain
    // message into a reply.
    m_replyingComment.reset();
    m_textView->setText(QString());
    m_textView->placeHolderLable()->setText(Rules::Placeholder);
}

void BuyerProductCommentsViewController::resignTextView()
{
    m_textView->setRevertToInitWhenResigned(true);
    m_textView->resignFirstResponder();
}

bool BuyerProductCommentsViewController::textViewShouldBeginEditing(JurvanReplyTextView *)
{
    if (isLoginUser())
        return true;
    JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(navigationController());
    return false;
}

void BuyerProductCommentsViewController::textViewDidClickSendButton(JurvanReplyTextView *bar)
{
    sendText(bar->text());
}

void BuyerProductCommentsViewController::sendText(const QString &text)
{
    // The limit applies to the typed text, before it is made into a reply. Returning here keeps
    // the draft and the reply target, so the user can shorten the text and send again.
    if (Rules::isTooLong(text)) {
        toast(Rules::TooLongText);
        return;
    }
    auto task = std::make_shared<ProductCommentUploadTask>();
    task->productId = m_productId;
    // The task takes its own copy of the id and text, which has to happen before
    // cancelReplyToComment resets the target.
    if (m_replyingComment) {
        task->commentId = m_replyingComment->commentId;
        task->text = Rules::replyText(m_replyingComment->userName, text);
    } else {
        task->text = text;
    }
    // Entries whose task has been destroyed are pruned, so the list does not grow with each send.
    // The new task is listed before start(), so that even a result posted at once is recognised by
    // ownTask.
    m_tasks.removeIf([](const std::weak_ptr<JurvanUploadDataTask> &sent) { return sent.expired(); });
    m_tasks.append(task);
    task->start();
    resignTextView();
    cancelReplyToComment();
}

std::shared_ptr<ProductCommentUploadTask> BuyerProductCommentsViewController::ownTask(
    const pf::Notification &notification) const
{
    // The variant gives null when the object is of another type. Testing task matters because an
    // expired entry also locks to null, and the two nulls would compare equal. The static cast
    // holds because sendText alone adds to m_tasks, and what it adds are ProductCommentUploadTask
    // objects.
    const auto task = notification.object().value<std::shared_ptr<JurvanUploadDataTask>>();
    for (const auto &sent : m_tasks) {
        if (task && sent.lock() == task)
            return std::static_pointer_cast<ProductCommentUploadTask>(task);
    }
    return nullptr;
}

void BuyerProductCommentsViewController::taskUploadSucceed(const pf::Notification &notification)
{
    if (!ownTask(notification))
        return;
    const QVariantMap data = notification.userInfo().value(JurvanUploadDataTaskDataUserInfoKey).toMap();
    const QJsonValue count = QJsonValue::fromVariant(data.value(QStringLiteral("count")));
    updateTitleWithCount(ProductCommentsReply::countOf(count));
    const auto comment = std::dynamic_pointer_cast<ProductComment>(
        data.value(ProductCommentUploadTask::CommentKey).value<pf::CodingPtr>());
    // A reply without a readable message changes the title but not the rows, and observers are
    // still told. insertNew changes m_comments alone; the reload brings the row to the table.
    if (comment) {
        m_comments.insertNew(comment);
        reloadTableView();
    }
    pf::NotificationCenter::defaultCenter().post(BuyerProductCommentsViewControllerDidCommentNotification,
                                                 comment ? QVariant::fromValue(pf::CodingPtr(comment)) : QVariant());
}

void BuyerProductCommentsViewController::taskUploadFailed(const pf::Notification &notification)
{
    const auto task = ownTask(notification);
    if (!task)
        return;
    const QString message = notification.userInfo().value(JurvanUploadDataTaskMessageUserInfoKey).toString();
    auto *alert = new pf::AlertView(QString(), message, nullptr, CancelTitle, {RetryTitle});
    // Holding the task strongly keeps it alive while the alert waits, so its weak entry in m_tasks
    // stays valid and the result of a retry is recognised too. The same task starts again with its
    // text and reply target unchanged. The handler does not use the screen, so a retry can start
    // after it has closed.
    alert->setDismissHandler([alert, task](int index) {
        if (index == alert->firstOtherButtonIndex())
            task->start();
    });
    alert->show();
}

// The list stays clear of the bar as the keyboard moves it; the gestures listen while it is up.
void BuyerProductCommentsViewController::textViewWillMoveTo(JurvanReplyTextView *bar, const QRectF &frame,
                                                            double duration)
{
    const QRectF current = bar->frame();
    if (frame == current)
        return;
    QMarginsF inset = tableView()->contentInset();
    // If the bar rises from y 600 to 350, the difference is 250 and a bottom inset of 0 becomes
    // 250; moving back takes the same 250 off. An inset above zero then counts as the keyboard
    // being up.
    inset.setBottom(qMax<qreal>(0, inset.bottom() + current.y() - frame.y()));
    setResignGesturesEnabled(inset.bottom() > 0);
    QPointer<pf::TableView> table(tableView());
    pf::ViewAnimation::animate(duration, [table, inset] {
        if (table)
            table->setContentInset(inset);
    });
}

void BuyerProductCommentsViewController::setResignGesturesEnabled(bool enabled)
{
    if (m_pan)
        m_pan->setEnabled(enabled);
    if (m_tap)
        m_tap->setEnabled(enabled);
}

// Only the send button sends; the bar takes line breaks and has no voice.
void BuyerProductCommentsViewController::textViewDidReturn(JurvanReplyTextView *)
{
}

void BuyerProductCommentsViewController::textViewDidStartAudioRecord(JurvanReplyTextView *)
{
}

void BuyerProductCommentsViewController::textViewDidCancelAudioRecord(JurvanReplyTextView *)
{
}

void BuyerProductCommentsViewController::textViewDidStopWithAudioFileURL(JurvanReplyTextView *, const QUrl &,
                                                                         const QString &, float)
{
}

// Toasts -----------------------------------------------------------------------------------------

void BuyerProductCommentsViewController::toast(const QString &text)
{
    if (isViewLoaded())
        JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
}

void BuyerProductCommentsViewController::busyToast(const QString &text)
{
    // No duration is passed; the callers take this toast down in their completions before they
    // show the outcome.
    if (isViewLoaded())
        JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kGravityCenter);
}
