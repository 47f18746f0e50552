/*
 * Runs the conversation list screen: it shows the application state's stored list at once, asks
 * the server for a newer one and lets PublicTaskListRules turn the reply into rows, which the
 * table reads back through the data source methods. The rows and the application state's list
 * share their task records, so an edit to a record shows in both, while adding or removing a
 * conversation has to be done in each. Notifications from other screens refresh, clear or remove
 * rows. Request callbacks check a QPointer and a number before touching the screen: m_awaitedList
 * for list replies, m_ticket for deletes. resetAllOperations makes both stale when the screen
 * closes.
 */
#include "ViewControllers/Public/PublicTaskListViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Community/JurvanSDLibraryDiscover.h"
#include "Core/API/Community/JurvanSDLibraryPublics.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/API/Uploads/ConversationSending.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Public/PublicTaskListCell.h"
#include "ViewControllers/Public/PublicViewController.h"
#include "ViewControllers/Shared/Chat/JurvanGroupDetailNotifications.h"
#include "ViewControllers/Shared/SettingsRows/SettingsViewSectionView.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

#include <chrono>

JV_REGISTER_VIEW_CONTROLLER(PublicTaskListViewController)

namespace {

using Rules = PublicTaskListRules;

constexpr qreal kSectionViewWidth = 305;
constexpr int kTaskTypeOfficial = 0;

// The slot is weak and does not keep a request alive; for one that is already gone lock gives null
// and nothing happens.
void cancel(const std::weak_ptr<WelmRequestOperation> &slot)
{
    if (const auto running = slot.lock())
        running->cancel();
}

void saveTaskList()
{
    // What is saved is the application state's list, not the rows, so callers first change the
    // shared task records or that list.
    JurvanSDLibraryPublics::savePublicTaskList(JurvanAppStatus::sharedInstance().publicTaskList());
}

void toast(pf::View *over, const QString &text)
{
    JVSDUtilitiesToast::showToastInView(over, text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

// A person's conversation whose id names another user.
bool opensUserHome(const JurvanPublicTask &task)
{
    // An id such as "abc" fails the conversion and "0" fails the range check; "1234" passes unless
    // it is the current user's own id. With no current user the last test is skipped.
    bool isNumber = false;
    const qint64 userId = task.taskId.toLongLong(&isNumber);
    const auto me = JurvanSDLibraryAccount::getCurrentUser();
    return task.type != kTaskTypeOfficial && isNumber && userId >= 1 && (!me || me->userId != task.taskId);
}

} // namespace

PublicTaskListViewController::PublicTaskListViewController(QObject *parent) : JVBaseViewController(QString(), parent) {}

PublicTaskListViewController::~PublicTaskListViewController()
{
    // The observers are lambdas that capture this, so they have to go before the object does. The
    // table may still exist at this point and must not call back into a destroyed data source or
    // delegate.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

pf::CodingPtr PublicTaskListViewController::clipRecord() const
{
    return m_clip;
}

void PublicTaskListViewController::setClipRecord(const pf::CodingPtr &clip)
{
    // A record of another type casts to null, and clip() then falls back to the tab's clip.
    m_clip = std::dynamic_pointer_cast<JurvanClip>(clip);
}

std::shared_ptr<JurvanClip> PublicTaskListViewController::clip() const
{
    return m_clip ? m_clip : tabClip();
}

void PublicTaskListViewController::loadView()
{
    JVBaseViewController::loadView();
    pf::View *root = view();
    root->setBackgroundColor(skinColor(SkinPalette::l));
    // The bar has to exist first: the table's frame is computed from its height and the table is
    // inserted below it. With a root 480 high and a bar of 44, the table starts at 44 and is 436
    // high.
    loadNavigationBar();
    const qreal barHeight = m_navigationBar->frame().height();
    m_tableView = new pf::TableView(QRectF(0, barHeight, root->bounds().width(), root->bounds().height() - barHeight),
                                    pf::TableView::Style::Grouped);
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setSeparatorColor(skinColor(SkinPalette::k));
    m_tableView->setBackgroundColor(skinColor(SkinPalette::l));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    root->insertSubviewBelow(m_tableView, m_navigationBar);
}

void PublicTaskListViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), FrameMetrics::kNavigationBarHeight));
    m_navigationBar->setTitle(title());
    // A tabbed screen asks for type None; a left button is set only when the factory returns one.
    const int leftType = showAsTabbedView() ? int(JVNavigationBar::None) : leftNaviButtonType();
    if (pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftType)) {
        left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { closeButtonTapped(); });
        m_navigationBar->setLeftButton(left);
    }
    m_settingsButton = new pf::Button(kSettingsButtonFrame);
    m_settingsButton->setTitle(SettingsTitle);
    m_settingsButton->setTitleColor(skinColor(SkinPalette::i));
    // Stays hidden until a usable reply arrives, when listAnswered decides from the discovery
    // lists whether to show it.
    m_settingsButton->setHidden(true);
    m_settingsButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    m_navigationBar->setRightButton(m_settingsButton);
    view()->addSubview(m_navigationBar);
}

void PublicTaskListViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    observeListChanges();
    // The stored rows go up before the request starts, so the user has a list to look at while the
    // answer is under way.
    showStoredList();
    fetchListWithSize(firstRequestSize());
}

void PublicTaskListViewController::observeListChanges()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    // markRead posts this same notification, so marking a conversation read on this screen also
    // leads to a new list request. These observers stay until the destructor, so the list keeps
    // following changes while another screen covers it.
    center.addObserver(this, ClipCountsDidChangeNotification, [this](const pf::Notification &) { fetchListWithSize(0); });
    center.addObserver(this, PublicViewController::TaskListUpdatedNotification,
                       [this](const pf::Notification &notification) { taskListUpdated(notification); });
    center.addObserver(this, ConversationSending::ClearSuccessNotification,
                       [this](const pf::Notification &notification) { taskMessageClear(notification); });
    center.addObserver(this, JurvanGroupDetailVisibleStateChangedNotification, [this](const pf::Notification &) { groupVisibleStateChanged(); });
}

void PublicTaskListViewController::viewWillAppear(bool animated)
{
    JVBaseViewController::viewWillAppear(animated);
    // Cells post this under one shared name, whichever list they belong to, so it is observed only
    // between appearing and disappearing. viewWillDisappear removes just this observer and leaves
    // those of observeListChanges in place.
    pf::NotificationCenter::defaultCenter().addObserver(
        this, kCellIconViewTappedNotification,
        [this](const pf::Notification &notification) { cellIconViewTapped(notification); });
}

void PublicTaskListViewController::viewDidAppear(bool animated)
{
    JVBaseViewController::viewDidAppear(animated);
    JurvanTrace::beginLogPublicView();
}

void PublicTaskListViewController::viewWillDisappear(bool animated)
{
    JVBaseViewController::viewWillDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this, kCellIconViewTappedNotification);
    JurvanTrace::endLogPublicView();
}

// The column's badge says how many conversations have news: the first request asks for those.
qint64 PublicTaskListViewController::firstRequestSize() const
{
    const auto column = clip();
    // Without a clip the size is 0, the same value that showTask and the refreshing notifications
    // send.
    return column ? column->badgeCount.toLongLong() : 0;
}

void PublicTaskListViewController::showStoredList()
{
    const auto &stored = JurvanAppStatus::sharedInstance().publicTaskList();
    // With nothing stored the current rows stay as they are instead of being emptied.
    if (stored.isEmpty())
        return;
    m_rules.fillTaskArrays(stored);
    reloadTable();
}

void PublicTaskListViewController::showTask()
{
    if (!isViewLoaded())
        return; // loading shows the list and asks the server
    showStoredList();
    fetchListWithSize(0);
}

void PublicTaskListViewController::fetchListWithSize(qint64 size)
{
    // The request it replaces is cancelled; its answer, the cancellation, lands nowhere.
    cancel(m_listOperation);
    QPointer<PublicTaskListViewController> screen(this);
    // Each request takes a new number and becomes the awaited one. If request 1 is still running
    // when request 2 starts, a late answer to 1 finds 2 awaited and is dropped. A value of 0 means
    // that no answer is awaited.
    const int request = m_awaitedList = ++m_listRequests;
    auto operation = JurvanSDLibraryDiscover::getPublicTaskListWithSize(
        size, [screen, request](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (!screen || screen->m_awaitedList != request)
                return;
            // Cleared before the answer is handled, because listAnswered can reach markRead, whose
            // notification may start the next request. Clearing it afterwards would wipe that
            // request's number and its answer would be dropped.
            screen->m_awaitedList = 0;
            screen->listAnswered(reply, error);
        });
    m_listOperation = operation;
    setActiveOperation(operation);
}

void PublicTaskListViewController::listAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    // An error is turned into a default Answer, which is not usable, so the rules are not asked
    // and the shown rows survive the failure.
    const Rules::Answer answer = error ? Rules::Answer() : m_rules.listAnswered(reply, m_showTaskId);
    if (!answer.usable) {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(reply, error));
        toast(view(), Rules::FailedText);
        return;
    }
    if (m_settingsButton)
        m_settingsButton->setHidden(!m_rules.showsSettingsButton());
    if (answer.tasks) {
        // The id is used up by the first reply that holds conversations, whether or not it was
        // found there; a usable reply without conversations keeps it for the next one. It is
        // cleared before markRead, so a request started from there does not open the conversation
        // a second time.
        m_showTaskId.clear();
        JurvanAppStatus::sharedInstance().setPublicTaskList(*answer.tasks);
        if (const Rules::Task task = answer.taskToShow) {
            markRead(task);
            // The task is captured by value, which keeps its record alive through the delay even
            // if another reply replaces the list meanwhile.
            pf::MainQueue::postAfter(std::chrono::milliseconds(kShowTaskDelayMs), this,
                                     [this, task] { pushToShowTask(task); });
        }
    }
    reloadTable();
}

void PublicTaskListViewController::markRead(const Rules::Task &task)
{
    JurvanNotificationCenter::defaultCenter().setTaskMessageHasRead(task->taskId);
    // Posted after the read mark is set, so that observers which refresh on it, this screen among
    // them, do so with the mark in place.
    pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification);
}

void PublicTaskListViewController::pushToShowTask(const Rules::Task &task)
{
    if (!task)
        return;
    auto conversation = ScreenByName::make(QStringLiteral("PublicViewController"));
    ScreenByName::set(conversation.get(), "taskId", task->taskId);
    ScreenByName::set(conversation.get(), "taskType", task->type);
    // The shared record itself travels along, not a copy, so what the conversation screen writes
    // into it shows in this list after a reload.
    ScreenByName::set(conversation.get(), "task", QVariant::fromValue(pf::CodingPtr(task)));
    ScreenByName::set(conversation.get(), "leftNaviButtonType", int(JVNavigationBar::Back));
    if (conversation)
        conversation->setTitle(task->title);
    FramePresenter::push(std::move(conversation), this);
}

void PublicTaskListViewController::openDiscovery()
{
    auto discovery = ScreenByName::make(QStringLiteral("DiscoverViewController"));
    // The title is set directly on the new screen below, so a failed make has to end here.
    if (!discovery) {
        FramePresenter::sayUnavailable(this);
        return;
    }
    discovery->setTitle(Rules::DiscoverTitle);
    ScreenByName::set(discovery.get(), "discovers", QVariant::fromValue(m_rules.discoverUsers()));
    ScreenByName::set(discovery.get(), "groups", QVariant::fromValue(m_rules.discoverGroups()));
    FramePresenter::push(std::move(discovery), this);
}

void PublicTaskListViewController::navigationRightButtonTapped()
{
    auto settings = ScreenByName::make(QStringLiteral("DiscoverSettingsViewController"));
    if (settings)
        settings->setTitle(PrivacyTitle);
    FramePresenter::push(std::move(settings), this);
}

void PublicTaskListViewController::closeButtonTapped()
{
    // Only visible cells need closing; a cell that is reused later is reset in
    // tableViewCellForRowAtIndexPath.
    if (m_tableView) {
        for (pf::TableViewCell *cell : m_tableView->visibleCells()) {
            if (auto *row = qobject_cast<PublicTaskListCell *>(cell))
                row->setShowsDeleteConfirmation(false);
        }
    }
    resetAllOperations();
    pf::NotificationCenter::defaultCenter().post(WillLeaveNotification,
                                                 QString::fromLatin1(metaObject()->className()));
    JVSDUtilitiesToast::removeToastFromParentView();
    FramePresenter::leave(this);
}

void PublicTaskListViewController::viewDidEndPopover()
{
    JVBaseViewController::viewDidEndPopover();
    resetAllOperations();
}

bool PublicTaskListViewController::gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer)
{
    pf::PanGestureRecognizer *swipeBack = panGestureRecognizerForPopViewController();
    // A leftward drag belongs to the cells, where it uncovers the delete button. With a horizontal
    // translation of -12 the pop gesture is refused; at 0 or more the base class decides.
    if (recognizer == swipeBack && swipeBack->translationInView(view()).x() < 0)
        return false;
    return JVBaseViewController::gestureRecognizerShouldBegin(recognizer);
}

void PublicTaskListViewController::resetAllOperations()
{
    // The ticket and the awaited number change before anything is cancelled, so a cancellation
    // that is reported at once already counts as stale. A delete sent with ticket 3 is ignored
    // once the ticket is 4: its answer neither restores a row nor shows a toast.
    ++m_ticket;
    m_awaitedList = 0;
    cancel(m_listOperation);
    for (const auto &operation : std::as_const(m_deleteOperations))
        cancel(operation);
    m_deleteOperations.clear();
}

void PublicTaskListViewController::reloadTable()
{
    if (m_tableView)
        m_tableView->reloadData();
}

int PublicTaskListViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return Rules::kSectionCount;
}

int PublicTaskListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return m_rules.numberOfRowsInSection(section);
}

pf::TableViewCell *PublicTaskListViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                               const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<PublicTaskListCell *>(table->dequeueReusableCell(PublicTaskListCell::ReuseIdentifier));
    // The signal is connected only when a cell is created. Connecting on reuse as well would make
    // one tap on the button run deleteConfirmed several times.
    if (!cell) {
        cell = new PublicTaskListCell;
        connect(cell, &PublicTaskListCell::deleteConfirmed, this, &PublicTaskListViewController::deleteConfirmed);
    }
    // A reused cell may still show the confirmation of the row it stood for before.
    cell->setShowsDeleteConfirmation(false);
    if (indexPath.section() == Rules::DiscoverSection) {
        cell->setEntry(Rules::DiscoverTitle, Rules::DiscoverMessage,
                       UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_discover.png")));
        cell->setAccessoryType(pf::TableViewCell::AccessoryType::DisclosureIndicator);
        cell->setDeleteTitle(QString());
        return cell;
    }
    const Rules::Task task = m_rules.taskAt(indexPath);
    cell->setTask(task, task && task->isNew());
    cell->setAccessoryType(pf::TableViewCell::AccessoryType::None);
    // Worked out anew for each cell, so a change of sign-in or VIP state takes effect when the
    // rows are next reloaded.
    const bool mayDelete = Rules::mayDelete(JVSDUtilities::isAnonymouseUser(),
                                            WelmAppInfoManager::defaultManager().loginType(),
                                            JurvanAppStatus::sharedInstance().isVipNow());
    cell->setDeleteTitle(mayDelete ? m_rules.deleteTitle(indexPath.section()) : QString());
    return cell;
}

qreal PublicTaskListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return Rules::kRowHeight;
}

qreal PublicTaskListViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return m_rules.headerHeight(section);
}

qreal PublicTaskListViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return m_rules.footerHeight(section);
}

pf::View *PublicTaskListViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    // Built for sections without a title too: their header is only the 0.1 gap and the text is a
    // null string.
    auto *header = new SettingsViewSectionView(QRectF(0, 0, kSectionViewWidth, m_rules.headerHeight(section)));
    header->setBackgroundColor(view()->backgroundColor());
    header->titleLabel()->setText(m_rules.headerTitle(section));
    return header;
}

void PublicTaskListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, false);
    auto *cell = qobject_cast<PublicTaskListCell *>(table->cellForRowAtIndexPath(indexPath));
    // While the delete button is showing, a tap on the row only puts it away; it takes another tap
    // to open the conversation.
    if (cell && cell->isShowingDeleteConfirmation()) {
        cell->setShowsDeleteConfirmation(false);
        return;
    }
    if (indexPath.section() == Rules::DiscoverSection) {
        openDiscovery();
        return;
    }
    // Held as a shared pointer of its own, so the task outlives a change of the rows that
    // markRead's notification may set off.
    const Rules::Task task = m_rules.taskAt(indexPath);
    if (!task)
        return;
    if (task->isNew()) {
        // Saving and redrawing follow markRead so that both pick up the read state.
        markRead(task);
        saveTaskList();
        table->reloadRows({indexPath}, pf::TableView::RowAnimation::None);
    }
    pushToShowTask(task);
}

// The row goes at once; the conversation's stored messages only once the server has let it go.
void PublicTaskListViewController::deleteConfirmed(PublicTaskListCell *cell)
{
    if (!m_tableView)
        return;
    const pf::IndexPath indexPath = m_tableView->indexPathForCell(cell);
    // Removing the task from the rules comes before the request and the table update. A path that
    // names no task, such as the discovery row, yields nothing and the method ends here.
    const std::optional<Rules::Removal> removal = m_rules.removeTaskAt(indexPath);
    if (!removal)
        return;
    QPointer<PublicTaskListViewController> screen(this);
    const int ticket = m_ticket;
    // The callback keeps its own copy of the removal, because the local one is gone by the time
    // the server answers. It holds the task, section and row that restore needs.
    auto answered = [screen, ticket, removal = *removal](bool succeeded, const std::optional<pf::Error> &) {
        if (screen && screen->m_ticket == ticket)
            screen->deleteAnswered(removal, succeeded);
    };
    // A reference into the task record, valid here because removal holds the task until the method
    // returns.
    const QString &taskId = removal->task->taskId;
    auto operation = removal->section == Rules::GroupSection ? JurvanSDLibraryDiscover::deleteGroupTask(taskId, answered)
                                                             : JurvanSDLibraryDiscover::deletePublicTask(taskId, answered);
    // Slots of finished requests have expired; dropping them keeps the list from growing with each
    // delete.
    m_deleteOperations.removeIf([](const auto &slot) { return slot.expired(); });
    m_deleteOperations.append(operation);
    // The data source already answers with one row less when the table is told of the deletion.
    // The full reload after it refreshes the headers as well: when a section's last row goes, its
    // header shrinks from 30 to 0.1 and loses its title.
    m_tableView->deleteRows({indexPath}, pf::TableView::RowAnimation::Automatic);
    reloadTable();
}

void PublicTaskListViewController::deleteAnswered(const Rules::Removal &removal, bool succeeded)
{
    if (!succeeded) {
        // Only the rows need undoing, since the application state's list is not touched until the
        // delete has succeeded.
        m_rules.restore(removal);
        reloadTable();
        toast(view(), Rules::DeleteFailedText);
        return;
    }
    JurvanSDLibraryPublics::removeLocalMessagesWithTaskId(removal.task->taskId);
    auto &status = JurvanAppStatus::sharedInstance();
    auto tasks = status.publicTaskList();
    // Matched by id rather than by pointer: a list reply that came in during the delete may have
    // put a new record of the same conversation into the list.
    tasks.removeIf([&removal](const auto &task) { return task && task->taskId == removal.task->taskId; });
    status.setPublicTaskList(tasks);
}

void PublicTaskListViewController::cellIconViewTapped(const pf::Notification &notification)
{
    // The cell that was tapped travels as the notification's object; anything else casts to null
    // and is ignored.
    auto *cell = qobject_cast<PublicTaskListCell *>(notification.object().value<QObject *>());
    if (!cell || !m_tableView)
        return;
    const pf::IndexPath indexPath = m_tableView->indexPathForCell(cell);
    const Rules::Task task = m_rules.taskAt(indexPath);
    if (!task)
        return;
    if (indexPath.section() == Rules::GroupSection) {
        // Remembered for groupVisibleStateChanged, which gets no group from its notification and
        // takes this one as the group to remove.
        m_openedGroup = task;
        auto detail = ScreenByName::make(QStringLiteral("JurvanGroupDetailViewController"));
        ScreenByName::set(detail.get(), "taskId", task->taskId);
        ScreenByName::set(detail.get(), "leftNaviButtonType", int(JVNavigationBar::Back));
        if (detail)
            detail->setTitle(GroupDetailTitle);
        // For the other conversations a tap on the icon may do nothing: opensUserHome turns down
        // type 0, ids that are not positive numbers and the user's own id.
        FramePresenter::push(std::move(detail), this);
    } else if (opensUserHome(*task)) {
        FramePresenter::push(UserHomeOpener::otherUserHome(task->taskId), this);
    }
}

void PublicTaskListViewController::groupVisibleStateChanged()
{
    // When a list request is running nothing is changed here, and m_openedGroup stays set for the
    // next notification.
    if (isListRequestRunning())
        return;
    // Taken and cleared in one step, so a second notification does not remove the same group again
    // but asks for the list instead.
    const Rules::Task group = std::exchange(m_openedGroup, nullptr);
    if (!group) {
        fetchListWithSize(-1);
        return;
    }
    // The group is taken out of the rows and of the application state's list separately. Both
    // compare pointers, which works because the two hold the same record.
    m_rules.removeGroup(group);
    auto &status = JurvanAppStatus::sharedInstance();
    auto tasks = status.publicTaskList();
    tasks.removeAll(group);
    status.setPublicTaskList(tasks);
    reloadTable();
}

// The rows show what the conversation screen wrote into the application's list; a conversation
// the list does not hold yet (the first message to someone) comes with the server's list.
void PublicTaskListViewController::taskListUpdated(const pf::Notification &notification)
{
    const QString taskId = notification.userInfo().value(QStringLiteral("taskId")).toString();
    // A notification without a task id only redraws the rows, and so does one whose conversation
    // is already among them; a request is sent just for an unknown id.
    if (!taskId.isEmpty() && !m_rules.indexPathOfTask(taskId).isValid())
        fetchListWithSize(0);
    reloadTable();
}

void PublicTaskListViewController::taskMessageClear(const pf::Notification &notification)
{
    const QString taskId = notification.object().toString();
    const pf::IndexPath indexPath = m_rules.indexPathOfTask(taskId);
    // An id that is in neither section gives an invalid path, for which taskAt returns null, so
    // the method ends without saving anything.
    const Rules::Task task = m_rules.taskAt(indexPath);
    if (!task)
        return;
    // The record is shared with the application state's list, so this one assignment changes the
    // row and what saveTaskList stores.
    task->message = QStringLiteral("");
    // Set directly instead of through markRead, so this method does not post the count
    // notification that would make the screen fetch the list again.
    JurvanNotificationCenter::defaultCenter().setTaskMessageHasRead(taskId);
    saveTaskList();
    if (m_tableView)
        m_tableView->reloadRows({indexPath}, pf::TableView::RowAnimation::None);
}
