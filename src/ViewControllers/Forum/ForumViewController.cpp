/*
 * Drives the forum's main list, which a menu under the title switches between several kinds of
 * content. A menu choice becomes a ForumListMode set on the list, followed by a refresh, and the
 * answer comes back through pageAnswered, which marks the forum as seen and may hang up the
 * reminder bar. m_selectedRow keeps the last list chosen, so that the menu can mark it again after
 * its activity item has opened a separate screen. When another user signs in or out, menu, title
 * and table layout are reset before startOver loads the list for him.
 */
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/Forum/ForumViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Drafts/PublishedPostWatch.h"
#include "Core/API/Feeds/JurvanSDLibraryLegacyFeeds.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/Support/CodingList.h"
#include "Core/Model/JurvanPostRemind.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "UICommon/Status/JVSDReminderView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JVTab.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Forum/ForumCellNotifications.h"
#include "ViewControllers/Forum/ForumListRules.h"
#include "ViewControllers/Shared/BlockList/BlockListCell.h"
#include "ViewControllers/Shared/BlockList/BlockListUnblocking.h"

#include <QVariant>

JV_REGISTER_VIEW_CONTROLLER(ForumViewController)

namespace {

constexpr int kForumActivityRequestType = 4;
constexpr int kForumPostType = 2;
// Added to the header height in pageAnswered, so that the first card keeps this distance from the
// reminder bar.
constexpr qreal kReminderGap = 5;

pf::Button *imageButton(const QString &image, const QRectF &frame)
{
    auto *button = new pf::Button(frame);
    button->setImage(UIImageThemes::imageWithCurrentThemeNamed(image));
    return button;
}

// Worked out anew at each opening of the menu, so the titles offered follow a change of login or
// VIP state without the sheet being rebuilt.
bool isRestrictedUser()
{
    return ForumListRules::isRestricted(JVSDUtilities::isAnonymouseUser(),
                                        WelmAppInfoManager::defaultManager().loginType(),
                                        JurvanAppStatus::sharedInstance().isVipNow());
}

} // namespace

ForumViewController::ForumViewController(QObject *parent)
    // The column editor, not the board editor: the user picks one of the columns he may post in.
    : ForumPostsViewController({QStringLiteral("JurvanDeliverPostViewController"), 3, true}, parent)
{
    // Observed from construction on, not from viewDidLoad: the handler touches only the tab, whose
    // badge can change before the view is ever loaded.
    pf::NotificationCenter::defaultCenter().addObserver(this, ClipCountsDidChangeNotification,
                                                        [this](const pf::Notification &) { clipCountsDidChange(); });
}

ForumViewController::~ForumViewController()
{
    // A sheet that sits in no superview has no view to delete it, so it goes here. One that is
    // still shown is left to its superview, and the QPointer is null if the sheet has already
    // gone.
    if (m_dropDownSheet && !m_dropDownSheet->superview())
        delete m_dropDownSheet;
}

pf::Image ForumViewController::tabImage() const
{
    return styledTabImage(QStringLiteral("tab_forum.png"));
}

pf::Image ForumViewController::highlightedTabImage() const
{
    return styledTabImage(QStringLiteral("tab_forum_pressed.png"));
}

QString ForumViewController::tabTitle() const
{
    const auto clip = tabClip();
    // Both a missing clip and a clip with an empty text fall back to the fixed title.
    return clip && !clip->htext.isEmpty() ? clip->htext : QStringLiteral("讨论区");
}

void ForumViewController::loadNavigationButtons()
{
    JVNavigationBar *bar = navigationBar();
    // Ties the button's tap to a member function and hands the button back, so that making, wiring
    // and placing it fit in one expression.
    const auto wire = [this](pf::Button *button, void (ForumViewController::*action)()) {
        button->addTarget(this, pf::Control::TouchUpInside, [this, action](pf::Control *) { (this->*action)(); });
        return button;
    };
    // In style 1 the new-post button stands on the left, yet it still calls
    // navigationRightButtonTapped: that handler belongs to the action, not to the side of the bar.
    if (naviButtonStyle() == 1) {
        auto *post = wire(imageButton(QStringLiteral("feed_contribute"), QRectF(10, 0, 45, 44)),
                             &ForumViewController::navigationRightButtonTapped);
        post->setImageEdgeInsets(QMarginsF(-5, 0, 0, 0));
        bar->setLeftButton(post);
        bar->setRightButton(wire(imageButton(QStringLiteral("feed_refresh"), QRectF(274, 0, 37, 44)),
                                    &ForumViewController::navigationRefreshButtonTapped));
        return;
    }
    bar->setLeftButton(wire(JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Close),
                               &ForumViewController::navigationLeftButtonTapped));
    bar->setRightButton(wire(imageButton(QStringLiteral("feed_refresh"), QRectF(271, 0, 45, 44)),
                                &ForumViewController::navigationRefreshButtonTapped));
    // The close button holds the left place here, so the new-post button is added as a plain
    // subview beside refresh: it starts at 234 and is 37 wide, ending at 271, where the refresh
    // button begins. Changing one frame means changing the other.
    auto *post = wire(imageButton(QStringLiteral("feed_contribute"), QRectF(234, 0, 37, 44)),
                         &ForumViewController::navigationRightButtonTapped);
    bar->addSubview(post);
}

void ForumViewController::viewDidLoad()
{
    // A title given beforehand wins over the clip's name. This has to come before m_originalTitle
    // is taken below, since titleForRow and userDidStore both go back to that value.
    if (title().isEmpty() && tabClip())
        setTitle(tabClip()->name);
    ForumPostsViewController::viewDidLoad();
    m_originalTitle = title();
    const QString theme = WelmAppInfoManager::defaultManager().theme();
    // Either test is enough for icon style 0: a theme beginning with "grey" gets it whatever its
    // ending, and one ending in "blue_square01" whatever its beginning. Other themes get 1.
    const int iconStyle = theme.startsWith(QLatin1String("grey")) || theme.endsWith(QLatin1String("blue_square01")) ? 0 : 1;
    navigationBar()->addCenterButtonWithTarget(this, [this](pf::Control *) { navigationCenterButtonTapped(); }, true,
                                               iconStyle);
    startOver();
    // The editor leaves before its post is sent: the list hears of it from the upload queue.
    new PublishedPostWatch(PublishedPostWatch::isForumPost, [this] { pullTableViewToRefresh(); }, this);
    // The handler resets title, menu and table, so it is handed to the main queue instead of being
    // run straight in the observer's callback.
    pf::NotificationCenter::defaultCenter().addObserver(this, JurvanSDLibraryAccount::NewUserDidStoreNotification,
                                                        [this](const pf::Notification &) {
                                                            pf::MainQueue::post(this, [this] { userDidStore(); });
                                                        });
}

void ForumViewController::startOver()
{
    // Recorded before anything loads: userDidStore compares against this id to tell a change of
    // user from a mere profile update.
    m_listUserId = JurvanSDLibraryAccount::loggedInUserId();
    ForumPostList::Rows rows;
    // A stored copy that cannot be decoded as posts counts as an empty list, and the refresh at
    // the end still runs.
    for (const auto &post : CodingList::fromVariant<JurvanPost>(JurvanSDLibraryLegacyFeeds::getLocalAllPosts())
                                .value_or(QList<std::shared_ptr<JurvanPost>>()))
        rows.append(post);
    list()->showStored(rows);
    // The mode is set before the refresh, so that the request is made for the default list and not
    // for one chosen earlier. The table is reloaded in between to put the stored rows on screen
    // while the request runs.
    list()->setMode(ForumListMode::posts(0, 0));
    tableView()->reloadData();
    pullTableViewToRefresh();
}

// A stored profile change of the same user changes nothing here.
void ForumViewController::userDidStore()
{
    if (JurvanSDLibraryAccount::loggedInUserId() == m_listUserId)
        return;
    dismissMenus();
    // With the row forgotten, the next opening of the menu marks nothing by itself. The sheet
    // outlives the change of user, so its mark has to be moved back to the default row here.
    m_selectedRow.reset();
    if (m_dropDownSheet)
        m_dropDownSheet->selectTitleAtIndexPath(pf::IndexPath(0, ForumListRules::kAllPostsRow), false);
    setTitle(m_originalTitle);
    navigationBar()->setTitle(title());
    // Leaves the block list's layout in case the former user had that list open; startOver shows
    // posts.
    layoutTable(false);
    startOver();
}

void ForumViewController::navigationCenterButtonTapped()
{
    // A tap that finds the centre button unselected is the one that closes the menu. This relies
    // on the button's state being reset whenever the sheet goes away by another route, as
    // dropDownSheetWillDismiss does.
    if (!navigationBar()->centerButtonSelected()) {
        if (m_dropDownSheet)
            m_dropDownSheet->dismiss();
        return;
    }
    const QStringList titles = ForumListRules::menuTitles(isRestrictedUser());
    // Made at the first opening and kept for later ones. It starts out marking the row that
    // matches the mode set by startOver.
    if (!m_dropDownSheet) {
        m_dropDownSheet = new JVSDDropDownSheet(QSizeF(kMenuWidth, titles.size() * kMenuItemHeight), titles);
        m_dropDownSheet->setBackgroundColor(Qt::white);
        m_dropDownSheet->setItemHeight(kMenuItemHeight);
        m_dropDownSheet->setDelegate(this);
        m_dropDownSheet->setScrollEnabled(false);
        m_dropDownSheet->selectTitleAtIndexPath(pf::IndexPath(0, ForumListRules::kAllPostsRow), false);
    }
    // The number of titles can differ from the last opening, so the size is set again: six titles,
    // for example, would need 6 * 45 = 270 in height at a width of 280.
    m_dropDownSheet->setSize(QSizeF(kMenuWidth, titles.size() * kMenuItemHeight));
    m_dropDownSheet->reloadTitles(titles);
    // Marked again after the titles have been reloaded; nothing is marked here until a list has
    // been chosen.
    if (m_selectedRow)
        m_dropDownSheet->selectTitleAtIndexPath(pf::IndexPath(0, *m_selectedRow), false);
    m_dropDownSheet->showInView(view(), navigationBar());
}

void ForumViewController::dropDownSheetDidSelectTitle(JVSDDropDownSheet *sheet, const QString &,
                                                      const pf::IndexPath &indexPath)
{
    navigationBar()->resetCenterButtonStatus();
    const int row = indexPath.row();
    // A row without a mode is the activity item: it opens the messages screen and leaves list,
    // title and m_selectedRow as they are. The mark then goes back to the list still on screen, if
    // one was chosen from the menu.
    const std::optional<ForumListMode> mode = ForumListRules::modeForRow(row, list()->mode());
    if (!mode) {
        openMessages(ForumListRules::ActivityTitle);
        if (m_selectedRow)
            sheet->selectTitleAtIndexPath(pf::IndexPath(0, *m_selectedRow), false);
        return;
    }
    // The mode must be in place before the refresh, which loads whatever mode the list has.
    m_selectedRow = row;
    list()->setMode(*mode);
    pullTableViewToRefresh();
    // Built from the original title, not the current one, so that repeated choices do not build on
    // a title already changed.
    setTitle(ForumListRules::titleForRow(row, m_originalTitle));
    navigationBar()->setTitle(title());
    layoutTable(mode->kind == ForumListMode::Kind::BlockList);
}

void ForumViewController::dropDownSheetWillDismiss(JVSDDropDownSheet *)
{
    // Without this the button would stay selected after a dismissal that did not come from tapping
    // it, and the next tap would be taken for a closing one.
    navigationBar()->resetCenterButtonStatus();
}

pf::View *ForumViewController::anchorPointViewInDropDownSheet(JVSDDropDownSheet *)
{
    return navigationBar()->titleLabel();
}

void ForumViewController::dismissMenus()
{
    // Reset in any case, as the sheet may not exist yet or may be hidden already.
    navigationBar()->resetCenterButtonStatus();
    if (m_dropDownSheet && m_dropDownSheet->isVisible())
        m_dropDownSheet->dismiss();
}

void ForumViewController::navigationRefreshButtonTapped()
{
    dismissMenus();
    pullTableViewToRefresh();
}

void ForumViewController::navigationLeftButtonTapped()
{
    dismissMenus();
    // The running request is given up before the screen leaves, so that no answer is awaited for a
    // list that is closing.
    list()->cancel();
    FramePresenter::leave(this);
}

void ForumViewController::navigationRightButtonTapped()
{
    dismissMenus();
    const bool anonymous = JVSDUtilities::isAnonymouseUser();
    // With a login type other than 0, an anonymous user is stopped by the login alert unless he is
    // VIP. With login type 0, being anonymous is enough to get the bind alert, VIP or not. A user
    // who is not anonymous reaches the editor in both cases.
    if (WelmAppInfoManager::defaultManager().loginType() != 0) {
        if (!JurvanAppStatus::sharedInstance().isVipNow() && anonymous) {
            JVSDUtilitiesAlerts::showLoginAlertViewWithDelegate(this);
            return;
        }
    } else if (anonymous) {
        JVSDUtilitiesAlerts::showBindWeiboAlertViewWithDelegate(this);
        return;
    }
    auto editor = ScreenByName::make(QStringLiteral("JurvanNoColumnDeliverViewController"));
    if (!editor)
        return;
    editor->setTitle(QStringLiteral("发新贴"));
    editor->setHidesBottomBarWhenPushed(true);
    // The forum clip is held weakly: if it has gone, the editor opens without a preset clip. The
    // properties are set by name and before presenting, while the editor is still owned here.
    if (const auto forum = JurvanAppStatus::sharedInstance().forumClip.lock())
        ScreenByName::set(editor.get(), "postClip", QVariant::fromValue<pf::CodingPtr>(forum));
    ScreenByName::set(editor.get(), "postType", kForumPostType);
    presentViewController(new JurvanNavigationController(editor.release()), true);
}

void ForumViewController::clickedButtonAtIndex(pf::AlertView *, int index)
{
    // Button 0 ends the matter; another index opens the login screen. Both alerts raised by
    // navigationRightButtonTapped answer here.
    if (index == 0)
        return;
    auto login = ScreenByName::make(JVSDUtilitiesAlerts::JurvanNewLoginViewController);
    if (login)
        presentViewController(new JurvanNavigationController(login.release()), true);
}

void ForumViewController::clipCountsDidChange()
{
    auto &counts = JurvanNotificationCenter::defaultCenter();
    if (counts.hasNewContentWithClip(ForumContributionsClip))
        tab()->setBadgeValue(QString::number(counts.badgeNumberOfClip(ForumContributionsClip)));
    else
        tab()->setBadgeValue(QString());
}

void ForumViewController::reminderDidSelect(JVSDReminderView *)
{
    // Takes back the room that pageAnswered made for the bar. The header is detached from the
    // table first and deleted later, from the event loop, so the table never holds a deleted view.
    if (pf::View *room = tableView()->tableHeaderView()) {
        tableView()->setTableHeaderView(nullptr);
        room->deleteLater();
    }
    // The clip is marked as seen before the notification goes out, because clipCountsDidChange
    // reads the counts on receiving it. In the other order the badge would be set from the old
    // ones.
    JurvanNotificationCenter::defaultCenter().setClipToLatest(ForumContributionsClip);
    pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification);
    openMessages(QStringLiteral("新动态"));
}

void ForumViewController::openMessages(const QString &title)
{
    auto messages = ScreenByName::make(QStringLiteral("MessagesViewController"));
    // Pushing needs a navigation controller. Without one the screen just made is dropped and
    // nothing opens.
    auto *navigation = navigationController();
    if (!messages || !navigation)
        return;
    messages->setTitle(title);
    messages->setHidesBottomBarWhenPushed(true);
    ScreenByName::set(messages.get(), "requestType", kForumActivityRequestType);
    navigation->pushViewController(messages.release(), true);
}

void ForumViewController::pageAnswered(const ForumPostList::Page &page)
{
    ForumPostsViewController::pageAnswered(page);
    // Failed pages and later pages neither mark the forum as seen nor bring a reminder.
    if (page.failed || !page.first)
        return;
    const ForumListMode &mode = list()->mode();
    // Only a posts list that really has rows counts as seen; an empty answer or another kind of
    // list leaves the clip's state alone.
    if (mode.kind == ForumListMode::Kind::Posts && list()->count() > 0)
        JurvanNotificationCenter::defaultCenter().setClipToLatest(ForumContributionsClip);
    // One bar at a time. The QPointer empties itself when the bar is destroyed, after which a
    // later first page may bring a new one.
    if (m_reminder || !ForumListRules::showsReminder(mode, page.remind.get()))
        return;
    if ((m_reminder = JVSDReminderView::withRemind(page.remind))) {
        m_reminder->setDelegate(this);
        m_reminder->showInView(view());
        // Under the bar, so that the menu, shown above the bar, covers it.
        view()->insertSubviewBelow(m_reminder, navigationBar());
        // The tab stays until it is tapped: the first card starts below it, not under it.
        const qreal covered = JVSDReminderView::TopOffset + JVSDReminderView::Height + kReminderGap - tableView()->frame().top();
        // The empty header is as high as the part of the table that the bar covers, plus the gap.
        // If the bar ended at 80 and the table began at 44, it would be 80 + 5 - 44 = 41 high.
        // reminderDidSelect removes it again.
        tableView()->setTableHeaderView(new pf::View(QRectF(0, 0, tableView()->bounds().width(), covered)));
    }
}

QStringList ForumViewController::cellNotificationNames() const
{
    return ForumPostsViewController::cellNotificationNames() << kForumCellUnblock;
}

void ForumViewController::handleCellNotification(const pf::Notification &notification)
{
    // Only rows of the block list are handled here. Any other sender, or none, makes the cast null
    // and goes to the base class.
    auto *row = qobject_cast<BlockListCell *>(notification.object().value<QObject *>());
    if (!row) {
        ForumPostsViewController::handleCellNotification(notification);
        return;
    }
    // Notifications reach every observer of the name, so a row belonging to another screen's table
    // can arrive here too; only rows visible in this table are acted on.
    if (!tableView()->visibleCells().contains(row))
        return;
    if (notification.name() == kForumCellUnblock)
        unblock(row->user());
    else if (notification.name() == kForumCellAvatarTapped)
        actions()->openUserHome(row->user());
}

void ForumViewController::unblock(const std::shared_ptr<JurvanUser> &user)
{
    // The answer may come after the screen has been closed. The callback therefore holds a
    // QPointer, which is null by then, and not a bare this.
    QPointer<ForumViewController> screen(this);
    BlockListUnblocking::unblock(user, view(), [screen] {
        if (screen)
            screen->pullTableViewToRefresh();
    });
}
