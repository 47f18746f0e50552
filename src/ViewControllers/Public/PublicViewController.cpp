/*
 * Runs one conversation screen: a message table above an input bar, fed by two collaborators. The
 * feed holds the stored messages and reports pages through feedChanged, while the sending object
 * holds the pending ones and reports through hooks; the table shows stored rows first, then
 * pending ones. Taps inside cells arrive as notifications, are turned back into messages and lead
 * to sheets, albums or pushed screens. The feed must exist before the sending object, which works
 * on the feed's pages. Leaving destroys the sending object but keeps the stopped feed, so code
 * that sends checks for null first.
 */
#include "ViewControllers/Public/PublicViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Uploads/ConversationSending.h"
#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Pasteboard.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Touch.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Popover/JurvanPopoverView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Public/JurvanPublicSettingsViewController.h"
#include "ViewControllers/Public/PublicClearAlert.h"
#include "ViewControllers/Public/PublicConversationFeed.h"
#include "ViewControllers/Public/PublicIconActionSheet.h"
#include "ViewControllers/Public/PublicInputBar.h"
#include "ViewControllers/Public/PublicMessageCell.h"
#include "ViewControllers/Public/PublicMessageCellNotifications.h"
#include "ViewControllers/Public/PublicRetrySheet.h"
#include "ViewControllers/Public/PublicTipHeader.h"
#include "ViewControllers/ScreenHandOffs/PortalNotifications.h"
#include "ViewControllers/Shared/Albums/CommonAlbumViewController.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

JV_REGISTER_VIEW_CONTROLLER(PublicViewController)

namespace {

using ConversationRules = PublicConversationRules;

const QColor kConversationBackground(250, 250, 250);
const QRectF kRightButtonFrame(270, 6, 55, 31);

// The notification's object may hold the message under its own pointer type or as a general coding
// pointer. Both forms are tried, and null comes back when neither yields a message.
std::shared_ptr<JurvanPublic> publicFrom(const QVariant &object)
{
    if (object.canConvert<std::shared_ptr<JurvanPublic>>())
        return object.value<std::shared_ptr<JurvanPublic>>();
    return std::dynamic_pointer_cast<JurvanPublic>(object.value<pf::CodingPtr>());
}

} // namespace

PublicViewController::PublicViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController(QString(), parent)
{
    // Set in the constructor because the flag has to be in place before the screen is pushed.
    setHidesBottomBarWhenPushed(true);
}

// The views may be gone already: only the requests are ended here.
PublicViewController::~PublicViewController()
{
    stopRequests();
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    JurvanTrace::endLogPublicView();
}

pf::CodingPtr PublicViewController::taskRecord() const
{
    return m_task;
}

void PublicViewController::setTaskRecord(const pf::CodingPtr &task)
{
    // A record of another class becomes null here, so m_task holds either a JurvanPublicTask or
    // nothing.
    m_task = std::dynamic_pointer_cast<JurvanPublicTask>(task);
}

// Building ---------------------------------------------------------------------------------------

void PublicViewController::loadView()
{
    JurvanNavigationBarBaseViewController::loadView();
    // The order counts: loadTableView takes the table's top from the navigation bar and its bottom
    // from the bar's text view, so both must exist by then.
    loadInputBar();
    loadTableView();
}

void PublicViewController::loadNavigationBar()
{
    JurvanNavigationBarBaseViewController::loadNavigationBar();
    // Conversation types without a right button keep the bar as the base class built it.
    // navigationRightButtonTapped tells the remaining types apart.
    if (!ConversationRules::hasRightButton(m_taskType))
        return;
    auto *more = new pf::Button(kRightButtonFrame);
    more->setImage(UIImageThemes::imageWithCurrentThemeNamed(MoreImage));
    more->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(more);
}

void PublicViewController::loadInputBar()
{
    // The hooks read m_sending and m_tableView when they run, not when they are made. That is why
    // the bar can be built before the table and before viewDidLoad creates the sending object, and
    // why sends turn into no-ops once stopRequests has reset it.
    PublicInputBar::Hooks hooks;
    hooks.passesLoginGate = [this] { return UIViewControllerExtensions::isWeiboBinded(this); };
    // The swipe back is off for as long as a recording runs, so a sideways stroke during it does
    // not leave the screen. Both states must be reported, or the gesture stays off.
    hooks.recordingChanged = [this](bool recording) {
        if (recording)
            disablePopGestureRecognizer();
        else
            enablePopGestureRecognizer();
    };
    hooks.pickPicture = [this](int tile) { pickPicture(tile); };
    hooks.sendText = [this](const QString &text) {
        // The field is emptied only when sendText returns true; a text that was not accepted stays
        // in place for the user.
        if (m_sending && m_sending->sendText(text))
            m_inputBar->textView()->setText(QStringLiteral(""));
    };
    hooks.sendSticker = [this](const QString &sticker, const QString &bundleId, const QString &description) {
        if (m_sending)
            m_sending->sendSticker(sticker, bundleId, description);
    };
    hooks.sendVoice = [this](const QUrl &file, const QString &name, float duration) {
        if (m_sending)
            m_sending->sendVoice(file, name, duration);
    };
    hooks.willMove = [this](const QRectF &from, const QRectF &to) { barWillMove(from, to); };
    hooks.didMove = [this] { m_tableView->setContentOffset(contentOffsetAtBottom(), true); };
    m_inputBar = new PublicInputBar(view(), std::move(hooks), this);
}

void PublicViewController::loadTableView()
{
    const qreal top = navigationBar()->frame().bottom();
    const qreal bottom = m_inputBar->textView()->frame().top();
    // The table fills the space between the two bars. With a navigation bar ending at 44 and a
    // text view starting at 420, it starts at 44 and is 376 high.
    m_tableView = new pf::TableView(QRectF(0, top, view()->bounds().width(), bottom - top));
    m_tableView->setBackgroundColor(kConversationBackground);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setContentInset(QMarginsF(0, 0, 0, kMinimumBottomInset));
    // Index 0 puts the table beneath the subviews already there, so the input bar and its panels
    // stay on top of it.
    view()->insertSubview(m_tableView, 0);
}

// Lifecycle --------------------------------------------------------------------------------------

void PublicViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    // An empty id becomes "0" before anything uses it; the first-use check, the feed, the sending
    // object and the list notification all get the same value.
    if (m_taskId.isEmpty())
        m_taskId = QStringLiteral("0");
    // Two sections on the first use: section 0 has no rows and only carries the tip as its header,
    // and the messages sit in section 1. Otherwise the messages are in section 0. The rest of the
    // code therefore addresses them as m_numberOfSections - 1.
    m_numberOfSections = ConversationRules::takeFirstUse(m_taskId) ? 2 : 1;
    m_feed = std::make_unique<PublicConversationFeed>(
        m_taskId, [this](PublicConversationFeed::Change change) { feedChanged(change); });
    // Comes after the feed is made, since loadSending hands over its pages, and before start(), so
    // that feedChanged finds the sending object when the feed reports.
    loadSending();
    m_feed->start();
    // The waiting toast appears only if start() left nothing to show. The flag records that this
    // screen put it up, so feedChanged and stopWork remove that toast and no other.
    if (m_feed->messages().messages().isEmpty()) {
        JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
        m_busyToastShown = true;
    }
    m_tableView->reloadData();
}

void PublicViewController::viewWillAppear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewWillAppear(animated);
    // Pairs with removeObserver in viewWillDisappear, so the text view observes only while this
    // screen is in front.
    m_inputBar->textView()->readdObserver();
}

void PublicViewController::viewDidAppear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewDidAppear(animated);
    addObserveForNotifications();
}

// A screen pushed on top silences this one; only a home going back to the root still reaches it.
void PublicViewController::viewWillDisappear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewWillDisappear(animated);
    m_inputBar->textView()->removeObserver();
    removeMessageObservers();
    m_addedObserver = false;
}

void PublicViewController::addObserveForNotifications()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    // Two flags for two lifetimes. The pop-to-root observer is added once and stays until the
    // destructor, because it has to work while another screen covers this one. The cell observers
    // are added at each appearance and dropped at each disappearance.
    if (!m_observesPopToRoot) {
        m_observesPopToRoot = true;
        center.addObserver(this, OtherUserHomeViewControllerWillPopToRootNotification,
                           [this](const pf::Notification &) { userDetailViewWillPopToRoot(); });
    }
    if (m_addedObserver)
        return;
    m_addedObserver = true;
    using Handler = void (PublicViewController::*)(const pf::Notification &);
    // Keep this table in step with the names in removeMessageObservers. A name listed only here
    // would be registered again at every appearance, and one tap would then run its handler
    // several times.
    const QList<QPair<QString, Handler>> handlers = {
        {PublicMessageCellImageTappedNotification, &PublicViewController::messageImageTapped},
        {PublicMessageCellLinkTappedNotification, &PublicViewController::messageLinkTapped},
        {PublicMessageCellTelTappedNotification, &PublicViewController::messageTelTapped},
        {PublicCellDeleteMenuTappedNotification, &PublicViewController::cellDeleteMenuTapped},
        {PublicCellCopyMenuTappedNotification, &PublicViewController::cellCopyMenuTapped},
        {PublicCellRetryTappedNotification, &PublicViewController::cellRetryTapped},
        {kPublicCellAvatarTappedNotification, &PublicViewController::cellAvatarTapped},
    };
    for (const auto &entry : handlers) {
        const Handler handler = entry.second;
        center.addObserver(this, entry.first, [this, handler](const pf::Notification &note) { (this->*handler)(note); });
    }
}

void PublicViewController::removeMessageObservers()
{
    // Removes by name instead of dropping the observer as a whole, which would also end the
    // pop-to-root observer that must survive a covered screen.
    auto &center = pf::NotificationCenter::defaultCenter();
    for (const QString &name :
         {PublicMessageCellImageTappedNotification, PublicMessageCellLinkTappedNotification,
          PublicMessageCellTelTappedNotification, PublicCellDeleteMenuTappedNotification,
          PublicCellCopyMenuTappedNotification, PublicCellRetryTappedNotification, kPublicCellAvatarTappedNotification})
        center.removeObserver(this, name);
}

void PublicViewController::navigationLeftButtonTapped()
{
    // The notice goes out and the work stops before the base class handles the tap, so nothing
    // here depends on the screen still being on the stack afterwards.
    postWillLeave();
    stopWork();
    JurvanNavigationBarBaseViewController::navigationLeftButtonTapped();
}

void PublicViewController::viewDidEndPopover()
{
    JurvanNavigationBarBaseViewController::viewDidEndPopover();
    stopWork();
    postWillLeave();
}

void PublicViewController::userDetailViewWillPopToRoot()
{
    stopWork();
}

void PublicViewController::stopWork()
{
    // Requests end first, so no late answer changes the table or the toast while the rest is put
    // away. The null check on the bar below covers a screen whose view was not loaded.
    stopRequests();
    if (m_busyToastShown)
        JVSDUtilitiesToast::removeToastFromParentView();
    m_busyToastShown = false;
    if (m_inputBar)
        m_inputBar->textView()->resignFirstResponder();
}

void PublicViewController::stopRequests()
{
    if (m_feed)
        m_feed->stop();
    // Destroying the object makes every later send, retry, delete or clear a no-op through the
    // null checks. The feed is only stopped and not reset, because the table may still ask for its
    // stored rows.
    m_sending.reset();
    // A request may have been stored as a null operation, hence the check. Clearing the map
    // afterwards also drops the marks that fetchUserName uses to avoid asking twice.
    for (const auto &operation : std::as_const(m_userInfoRequests))
        if (operation)
            operation->cancel();
    m_userInfoRequests.clear();
}

void PublicViewController::postWillLeave()
{
    pf::NotificationCenter::defaultCenter().post(WillLeaveNotification, QStringLiteral("PublicViewController"));
}

bool PublicViewController::gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *, const pf::Touch &touch)
{
    // The touch is in window coordinates, so it is converted before the hit test. The walk then
    // goes from the touched view up through its ancestors, because a tap on an image inside a
    // button hits the image; a button anywhere on the way keeps the touch from the gesture.
    pf::View *touched = view()->hitTest(view()->convertPointFrom(touch.windowPosition, nullptr));
    for (pf::View *ancestor = touched; ancestor; ancestor = ancestor->superview()) {
        if (qobject_cast<pf::Button *>(ancestor))
            return false;
    }
    return true;
}

// Messages ---------------------------------------------------------------------------------------

PublicConversationRules::PublicList PublicViewController::storedMessages() const
{
    return m_feed ? m_feed->messages().messages() : ConversationRules::PublicList();
}

PublicConversationRules::PublicList PublicViewController::pendingMessages() const
{
    return m_sending ? m_sending->pendingMessages() : ConversationRules::PublicList();
}

std::shared_ptr<JurvanPublic> PublicViewController::publicForIndexPath(const pf::IndexPath &indexPath) const
{
    // Only the last section holds messages; in a two-section table the tip's section 0 yields null
    // here. Rows count through the stored messages and then the pending ones.
    if (indexPath.section() != m_numberOfSections - 1)
        return nullptr;
    return ConversationRules::messageAt(storedMessages(), pendingMessages(), indexPath.row());
}

void PublicViewController::feedChanged(ConversationPages::Change change)
{
    using Change = ConversationPages::Change;
    switch (change) {
    case Change::FirstPage:
    case Change::FirstFailed:
        if (m_busyToastShown)
            JVSDUtilitiesToast::removeToastFromParentView();
        m_busyToastShown = false;
        // A failed first page leaves the rows as they are and only says so, while a loaded one
        // redraws and jumps to the newest message.
        if (change == Change::FirstFailed) {
            showToast(FetchFailedText);
            return;
        }
        m_tableView->reloadData();
        scrollToBottom(true);
        return;
    case Change::EarlierPage:
        // The height is read as an argument, before the method reloads the table. Reading it after
        // the reload would make the difference zero and let the view jump to the new rows.
        keepPositionAfterEarlierPage(m_tableView->contentSize().height());
        return;
    case Change::NoMoreEarlier:
        showToast(NoEarlierText);
        return;
    case Change::NewerMessages:
        // Pending messages are matched with the stored ones before the reload, since the row count
        // is the sum of both lists and has to describe the final state.
        if (m_sending)
            m_sending->reconcile();
        m_tableView->reloadData();
        scrollToBottom(true);
        return;
    }
}

void PublicViewController::scrollToBottom(bool animated)
{
    // The row count is taken from the table, so the reload has to come first for new rows to be
    // reached. An empty section is skipped, as row -1 does not exist.
    const int rows = m_tableView->numberOfRowsInSection(m_numberOfSections - 1);
    if (rows > 0)
        m_tableView->scrollToRowAtIndexPath(pf::IndexPath(m_numberOfSections - 1, rows - 1),
                                            pf::TableView::ScrollPosition::Bottom, animated);
}

// The same messages stay in view while an earlier page goes in above them.
void PublicViewController::keepPositionAfterEarlierPage(qreal oldContentHeight)
{
    m_tableView->reloadData();
    // The offset grows by exactly the height added above. If the content goes from 1000 to 1600 at
    // offset -20, the new offset is 580 and the same messages stay put. The move is not animated,
    // so the shift does not show.
    const QPointF offset = m_tableView->contentOffset();
    m_tableView->setContentOffset(
        QPointF(offset.x(), offset.y() + m_tableView->contentSize().height() - oldContentHeight), false);
}

void PublicViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

// Sending ----------------------------------------------------------------------------------------

void PublicViewController::loadSending()
{
    ConversationSending::Hooks hooks;
    // Only a change in the pending messages scrolls down, as they form the end of the table.
    // Changes to stored messages and a clear redraw in place.
    hooks.pendingChanged = [this] {
        m_tableView->reloadData();
        scrollToBottom(true);
    };
    hooks.storedChanged = [this] { m_tableView->reloadData(); };
    hooks.confirmed = [this](const std::shared_ptr<JurvanPublic> &) {
        // The feed is told first, then the conversation list. The notification carries this screen
        // as its object and the conversation's id, by which a listener finds the row to update.
        m_feed->sendConfirmed();
        pf::NotificationCenter::defaultCenter().post(TaskListUpdatedNotification, QVariant::fromValue<QObject *>(this),
                                                     {{TaskIdKey, m_taskId}});
    };
    hooks.progress = [this](const QString &localId, double fraction) { showUploadProgress(localId, fraction); };
    hooks.toast = [this](const ConversationSending::Toast &toast) {
        JVSDUtilitiesToast::showToastInView(view(), toast.text, toast.duration, toast.gravity);
    };
    hooks.cleared = [this] { m_tableView->reloadData(); };
    m_sending = std::make_unique<ConversationSending>(m_taskId, m_feed->pages(), std::move(hooks));
}

void PublicViewController::showUploadProgress(const QString &localId, double fraction)
{
    // The local id is looked up across stored and pending messages, and a negative row means that
    // the message is gone. If no cell is on screen for the row, nothing is lost:
    // tableViewCellForRowAtIndexPath asks for the current progress when it builds one.
    const qsizetype row = ConversationRules::rowOf(storedMessages(), pendingMessages(), localId);
    if (row < 0)
        return;
    const pf::IndexPath path(m_numberOfSections - 1, int(row));
    if (auto *cell = qobject_cast<PublicMessageCell *>(m_tableView->cellForRowAtIndexPath(path)))
        cell->setUploadProgress(fraction);
}

void PublicViewController::cellDeleteMenuTapped(const pf::Notification &notification)
{
    if (const auto message = messageOfCell(notification); message && m_sending)
        m_sending->remove(message);
}

void PublicViewController::cellRetryTapped(const pf::Notification &notification)
{
    const auto message = messageOfCell(notification);
    if (!message || !m_sending)
        return;
    // The sheet can outlast this screen or its work, so the answer checks both the screen and
    // m_sending. The message is held by shared pointer, so a reload meanwhile does not change
    // which one is retried.
    QPointer<PublicViewController> self(this);
    PublicRetrySheet::show(view(), [self, message](PublicRetrySheet::Choice choice) {
        if (self && self->m_sending)
            PublicRetrySheet::apply(choice, *self->m_sending, message);
    });
}

void PublicViewController::performCleanup()
{
    // Both ways to clear end here, the settings screen and the group menu, so the confirmation is
    // asked in one place. Like the retry sheet, the alert may answer after the screen has gone.
    QPointer<PublicViewController> self(this);
    PublicClearAlert::show([self] {
        if (self && self->m_sending)
            self->m_sending->clear();
    });
}

// The input bar ----------------------------------------------------------------------------------

void PublicViewController::barWillMove(const QRectF &from, const QRectF &to)
{
    QMarginsF inset = m_tableView->contentInset();
    // The inset changes by as much as the bar's top moves. A bar going from 420 up to 204 adds
    // 216, and the way back subtracts it again. The lower bound keeps the resting gap even if the
    // moves do not add up to zero.
    inset.setBottom(qMax(kMinimumBottomInset, inset.bottom() + from.top() - to.top()));
    m_tableView->setContentInset(inset);
}

QPointF PublicViewController::contentOffsetAtBottom() const
{
    // The visible height is measured to the bar's top, not to the table's end, because a raised
    // bar covers part of the table. Content of 1000 with the table at 44 and the bar at 204 gives
    // 1000 - 160 = 840, plus the minimum inset. Content too short to fill the space gives a
    // negative value, which becomes 0.
    const qreal barTop = m_inputBar->textView()->frame().top();
    const qreal y = m_tableView->contentSize().height() - (barTop - m_tableView->frame().top()) + kMinimumBottomInset;
    return QPointF(m_tableView->contentOffset().x(), y > 0 ? y : 0);
}

void PublicViewController::pickPicture(int tile)
{
    using Source = pf::ImagePickerController::SourceType;
    // Any tile other than Camera opens the photo library. Availability is checked before the
    // picker is made, so a device without the source gets only a toast.
    const Source source = tile == PublicIconActionSheet::Camera ? Source::Camera : Source::PhotoLibrary;
    if (!pf::ImagePickerController::isSourceTypeAvailable(source)) {
        showToast(NoDeviceText);
        return;
    }
    auto *picker = new pf::ImagePickerController(source);
    picker->setDelegate(this);
    presentViewController(picker, true);
}

void PublicViewController::imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker,
                                                                 const QImage &picture)
{
    m_inputBar->closePanels();
    // A null picture is not sent, and neither is one chosen after the work was stopped; the picker
    // is dismissed in both cases.
    if (m_sending && !picture.isNull())
        m_sending->sendPicture(pf::Image(picture));
    if (picker)
        picker->dismissViewController(true);
}

void PublicViewController::imagePickerControllerDidCancel(pf::ImagePickerController *picker)
{
    if (picker)
        picker->dismissViewController(true);
}

// Navigation -------------------------------------------------------------------------------------

void PublicViewController::navigationRightButtonTapped()
{
    // A type that is neither Person nor Group does nothing here.
    if (m_taskType == ConversationRules::Person)
        pushSettings();
    else if (m_taskType == ConversationRules::Group)
        toggleGroupMenu();
}

void PublicViewController::pushSettings()
{
    // The result replaces m_task, so the settings screen and this one work on the same record, and
    // a second visit starts from it.
    m_task = ConversationRules::settingsTask(m_task, m_taskId, m_taskType, title(),
                                             JurvanAppStatus::sharedInstance().publicTaskList());
    auto settings = std::make_unique<JurvanPublicSettingsViewController>(m_task);
    settings->setDelegate(this);
    FramePresenter::push(std::move(settings), this);
}

void PublicViewController::publicSettingsViewControllerPerformedCleanup(JurvanPublicSettingsViewController *controller)
{
    // Pops only while the settings screen is on top, so a report that arrives later cannot remove
    // some other screen. The confirmation then appears over the conversation.
    if (pf::NavigationController *stack = navigationController(); stack && stack->topViewController() == controller)
        stack->popViewController(true);
    performCleanup();
}

void PublicViewController::toggleGroupMenu()
{
    // The tag is the only trace of an open menu: a second tap on the button finds the popover by
    // it and closes it, where a missing tag would stack another one on top.
    if (auto *shown = qobject_cast<JurvanPopoverView *>(view()->viewWithTag(kGroupMenuTag))) {
        shown->dismissPopover();
        return;
    }
    auto *menu = new JurvanPopoverView(kGroupMenuSize, {MembersTitle, ClearTitle});
    menu->setBackgroundColor(QColor::fromRgbF(0, 0, 0, 0.8));
    menu->setDelegate(this);
    menu->setTag(kGroupMenuTag);
    menu->setScrollEnabled(false);
    pf::Button *more = navigationBar()->rightButton();
    // The button's centre is converted from its parent's coordinates to the view's, so the menu
    // points at the button wherever the bar places it. Without a button x is 0.
    const qreal x = more ? more->superview()->convertPointTo(more->frame().center(), view()).x() : 0;
    menu->showPopoverAtPoint(QPointF(x, navigationBar()->bounds().bottom() - 5), view());
}

void PublicViewController::jurvanPopoverViewDidSelectRowAtIndexPath(JurvanPopoverView *popover,
                                                                    const pf::IndexPath &indexPath)
{
    // Row numbers follow the order of the titles given in toggleGroupMenu: 0 is the members'
    // entry, the other one clears. Reordering them there needs a change here.
    if (indexPath.row() == 0)
        pushMembers();
    else
        performCleanup();
    popover->dismissPopover();
}

void PublicViewController::pushMembers()
{
    auto members = ScreenByName::make(QStringLiteral("JurvanGroupMemberListViewController"));
    ScreenByName::set(members.get(), "groupId", m_taskId);
    if (members)
        members->setTitle(title());
    FramePresenter::push(std::move(members), this);
}

// The table --------------------------------------------------------------------------------------

int PublicViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return m_numberOfSections;
}

int PublicViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    // The tip's section reports no rows, so only its header is seen.
    if (section != m_numberOfSections - 1)
        return 0;
    return int(ConversationRules::rowCount(storedMessages(), pendingMessages()));
}

qreal PublicViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return m_numberOfSections == 2 && section == 0 ? PublicTipHeader::kHeight : 0;
}

pf::View *PublicViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    return m_numberOfSections == 2 && section == 0 ? PublicTipHeader::tipView() : nullptr;
}

bool PublicViewController::separatorShownAt(int row) const
{
    // The row is split at the stored count. With 20 stored messages, row 19 asks the feed, and row
    // 21 becomes index 1 among the pending ones.
    const qsizetype stored = storedMessages().size();
    return row < stored ? m_feed->messages().separatorShown(row)
                        : ConversationRules::pendingSeparatorShown(pendingMessages(), row - stored);
}

pf::TableViewCell *PublicViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                       const pf::IndexPath &indexPath)
{
    const auto message = publicForIndexPath(indexPath);
    const int direction = message && message->dir ? int(*message->dir) : 0;
    // The direction is part of the reuse identifier because a cell gets it only when built; a
    // shared identifier would hand an incoming message a cell made for an outgoing one. A missing
    // direction counts as 0.
    const QString identifier = QStringLiteral("cell_%1").arg(direction);
    auto *cell = qobject_cast<PublicMessageCell *>(tableView->dequeueReusableCell(identifier));
    if (!cell) {
        cell = new PublicMessageCell(direction, identifier);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    }
    if (!message)
        return cell;
    const bool separator = separatorShownAt(indexPath.row());
    if (ConversationRules::showsSenderName(m_taskType, *message))
        cell->setPublicMessage(message, separator, senderNameFor(*message));
    else
        cell->setPublicMessage(message, separator);
    // Set after the message, so that a reused cell first takes on its new content and then the
    // progress that belongs to it.
    if (const auto progress = m_sending ? m_sending->progressOf(message->publicId) : std::nullopt)
        cell->setUploadProgress(*progress);
    return cell;
}

qreal PublicViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const auto message = publicForIndexPath(indexPath);
    if (!message)
        return 0;
    // The separator and sender-name flags must be worked out as in tableViewCellForRowAtIndexPath,
    // or the height would not fit what the cell draws.
    return PublicMessageCell::heightForPublicMessage(*message, separatorShownAt(indexPath.row()),
                                                     ConversationRules::showsSenderName(m_taskType, *message));
}

void PublicViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    m_inputBar->closePanels();
    m_inputBar->textView()->resignFirstResponder();
    tableView->deselectRowAtIndexPath(indexPath, false);
}

void PublicViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    m_inputBar->closePanels();
    // Without focus in the field the drag goes on untouched. Otherwise scrolling is off just while
    // the field gives up its focus, and it must be switched on again afterwards or the table stays
    // fixed.
    if (!m_inputBar->textView()->isFirstResponder())
        return;
    m_tableView->setScrollEnabled(false);
    m_inputBar->textView()->resignFirstResponder();
    m_tableView->setScrollEnabled(true);
}

void PublicViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    // The top inset is 0, so a negative offset means the list was pulled down past its first row.
    // This runs for every scroll step, and a stopped feed is not asked.
    if (m_feed && !m_feed->isStopped() && scrollView->contentOffset().y() < 0)
        m_feed->loadEarlier();
}

QString PublicViewController::senderNameFor(const JurvanPublic &message)
{
    const auto &users = JurvanAppStatus::sharedInstance().userInfos;
    // A known user answers at once from the shared table. For an unknown one the blank stands in
    // while the request runs, so drawing a cell never waits for the network.
    if (const auto user = users.value(message.publicUserId))
        return user->userName;
    fetchUserName(message.publicUserId);
    return QStringLiteral(" ");
}

// The name comes back through the notification, which the member's cell listens for.
void PublicViewController::fetchUserName(const QString &userId)
{
    // One request per user at a time, however many of that user's messages are drawn. After the
    // screen's work has stopped, no new one starts.
    if (m_userInfoRequests.contains(userId) || (m_feed && m_feed->isStopped()))
        return;
    QPointer<PublicViewController> self(this);
    m_userInfoRequests.insert(
        userId, JurvanSDLibraryProfile::getUserInfoWithUserId(userId, QVariant(), [self, userId](const QVariantMap &result) {
            if (!self)
                return;
            // The mark is removed before the result is judged, so a failed lookup can be repeated
            // the next time one of the user's cells is drawn.
            self->m_userInfoRequests.remove(userId);
            const auto user = result.value(JurvanSDLibraryProfile::DataKey).value<std::shared_ptr<JurvanUser>>();
            if (result.contains(JurvanSDLibraryProfile::ErrorKey) || !user)
                return;
            // Stored before the notification goes out, so a cell drawn from now on finds the name
            // itself and does not ask again.
            JurvanAppStatus::sharedInstance().userInfos.insert(userId, user);
            pf::NotificationCenter::defaultCenter().post(PublicCellRefreshUserNameNotification, userId,
                                                         {{QStringLiteral("user"), QVariant::fromValue(pf::CodingPtr(user))}});
        }));
}

// Touches on messages ----------------------------------------------------------------------------

std::shared_ptr<JurvanPublic> PublicViewController::messageOfCell(const pf::Notification &notification) const
{
    auto *cell = qobject_cast<pf::TableViewCell *>(notification.object().value<QObject *>());
    if (!cell)
        return nullptr;
    // Goes from the cell to its current row and from there to the message, so the result follows
    // reloads. A cell that is not in the table has no valid path and gives null, which callers
    // must expect.
    const pf::IndexPath path = m_tableView->indexPathForCell(cell);
    return path.isValid() ? publicForIndexPath(path) : nullptr;
}

void PublicViewController::messageImageTapped(const pf::Notification &notification)
{
    const auto message = publicFrom(notification.object());
    if (!message)
        return;
    QList<CommonAlbumViewController::Picture> pictures;
    // Pages follow the order of the table: stored pictures first, then pending ones, whose message
    // field serves as the picture's id. The opening page is found by looking up the tapped message
    // in that same list, so both must be built from ids.
    QStringList ids = m_feed->messages().imageIds();
    for (const auto &pending : pendingMessages())
        if (pending->type == 1)
            ids.append(pending->message);
    for (const QString &id : std::as_const(ids))
        pictures.append(id);
    auto album = std::make_unique<CommonAlbumViewController>(pictures);
    album->setCurrentPageIndex(ConversationRules::albumIndexOf(ids, message->message), false);
    FramePresenter::push(std::move(album), this);
}

void PublicViewController::messageLinkTapped(const pf::Notification &notification)
{
    const QUrl url = notification.object().toUrl();
    // Links that are not meant for the web page are dropped without a word to the user.
    if (!ConversationRules::opensInWebPage(url))
        return;
    auto page = ScreenByName::make(QStringLiteral("WebViewController"));
    // The property is set by its name as text, so the spelling has to match the one on the web
    // screen exactly; the compiler does not check it.
    ScreenByName::set(page.get(), "orginURL", url.toString());
    FramePresenter::push(std::move(page), this);
}

void PublicViewController::messageTelTapped(const pf::Notification &notification)
{
    if (pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(notification.object().toString(), {}))
        sheet->showInView(view());
}

void PublicViewController::cellCopyMenuTapped(const pf::Notification &notification)
{
    // Copying passes the same gate as the input bar; when it does not let the user through, the
    // pasteboard stays unchanged.
    if (!UIViewControllerExtensions::isWeiboBinded(this))
        return;
    const auto message = messageOfCell(notification);
    if (!message)
        return;
    pf::Pasteboard::general().setString(message->message);
    showToast(CopiedText);
}

void PublicViewController::cellAvatarTapped(const pf::Notification &notification)
{
    const auto message = messageOfCell(notification);
    // The sender's id is weighed against the logged-in user's to decide whether a home opens at
    // all. The conversation's type goes along to the opened home as a message type.
    if (!message || !ConversationRules::opensHomeOf(message->publicUserId, JurvanSDLibraryAccount::loggedInUserId()))
        return;
    FramePresenter::push(
        UserHomeOpener::otherUserHome(message->publicUserId, int(ConversationRules::sendMessageTypeFor(m_taskType))), this);
}
