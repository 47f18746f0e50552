#include "ViewControllers/LeftNavigationView/LeftDrawerColumnRouter.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/NavigationController.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/BaseViewController/ColumnOpener.h"
#include "ViewControllers/BaseViewController/CommerceColumnScreens.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"
#include "ViewControllers/Shared/UsageTrackRecords.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

#include <chrono>

namespace {

enum ColumnType : qint32 {
    PlugIn = 1,
    Home = 2,
    Liked = 3,
    Forum = 4,
    Search = 5,
    Conversations = 6,
    Post = 10,
    PhotoFeed = 11,
    Settings = 13,
    UserHome = 14,
    Scanner = 16,
    ShopCreation = 17,
    ServiceCategories = 19,
};
enum FeedSource { HomeFeed = 0, LikedArticles = 2 };

constexpr std::chrono::milliseconds kDrawerToggleDelay{1000};
const QString kDidCreateFormNotification = JurvanFormViewControllerDidCreateFormNotification;

QVariant record(const std::shared_ptr<pf::Coding> &value)
{
    return QVariant::fromValue(pf::CodingPtr(value));
}

} // namespace

LeftDrawerColumnRouter::LeftDrawerColumnRouter(ViewController *container) : QObject(container), m_container(container)
{
}

void LeftDrawerColumnRouter::present(std::unique_ptr<pf::ViewController> screen)
{
    FramePresenter::presentModally(std::move(screen), m_container);
}

void LeftDrawerColumnRouter::push(std::unique_ptr<pf::ViewController> screen)
{
    pf::NavigationController *stack = m_container ? m_container->navigationController() : nullptr;
    if (!screen)
        FramePresenter::sayUnavailable(m_container);
    else if (stack)
        stack->pushViewController(screen.release(), true);
}

void LeftDrawerColumnRouter::writeUsageRecords(const QString &clipId)
{
    if (m_lastLogClipId == clipId && !m_lastLogClipId.isNull())
        return;
    if (!m_lastLogClipId.isNull())
        UsageTrackRecords::record(UsageTrackRecords::Column, UsageTrackRecords::Left, m_lastLogClipId);
    m_lastLogClipId = clipId;
    UsageTrackRecords::record(UsageTrackRecords::Column, UsageTrackRecords::Entered, clipId);
}

void LeftDrawerColumnRouter::cellDidSelectedWithClip(const std::shared_ptr<JurvanClip> &clip)
{
    if (!clip || !ColumnOpener::mayOpen(*clip, m_container))
        return;
    writeUsageRecords(clip->clipId);
    const bool hasNew = ColumnOpener::markSeen(*clip);
    if (openBySub(clip))
        return;
    const qint32 type = clip->typeValue();
    if (type >= Forum && type != PhotoFeed)
        openByType(clip, type);
    else
        openInCentre(clip, type, hasNew);
}

bool LeftDrawerColumnRouter::openBySub(const std::shared_ptr<JurvanClip> &clip)
{
    using Init = ScreenRequest::Initializer;
    switch (clip->sub) {
    case 1:
        push(ScreenByName::makeWithRecord(QStringLiteral("ShopListViewController"), Init::WithClip, clip));
        return true;
    case 2: {
        auto providers = ScreenByName::makeWithRecord(QStringLiteral("JurvanServiceProviderListViewController"),
                                                      Init::WithSPCategory, JurvanSPCategory::fromClip(*clip));
        ScreenByName::set(providers.get(), "leftNaviButtonType", JVNavigationBar::Back);
        push(std::move(providers));
        return true;
    }
    case 3:
    case 4:
    case 5:
        push(CommerceColumnScreens::make(clip));
        return true;
    default:
        return false;
    }
}

// The settings and user-home columns open what the drawer's settings button and user line open.
// The other types the drawer has no screen for (7 to 9, 12, 15, 18, 20 and above) say so.
void LeftDrawerColumnRouter::openByType(const std::shared_ptr<JurvanClip> &clip, qint32 type)
{
    switch (type) {
    case Forum: {
        auto forum = ScreenByName::make(QStringLiteral("ForumViewController"));
        if (forum)
            forum->setTitle(clip->name);
        present(std::move(forum));
        break;
    }
    case Search:
        present(ScreenByName::make(QStringLiteral("SearchArticlesViewController")));
        break;
    case Conversations:
        pushToPublicViewControllerWithClip(clip);
        break;
    case Post:
        if (UIViewControllerExtensions::isWeiboBinded(m_container)) {
            auto post = ScreenByName::make(QStringLiteral("JurvanDeliverPostViewController"));
            if (post)
                post->setTitle(clip->name);
            present(std::move(post));
        }
        break;
    case Settings:
        settingsButtonTapped();
        break;
    case UserHome:
        personalTitleViewTapped();
        break;
    case Scanner:
        openScanner(*clip);
        break;
    case ShopCreation:
        if (UIViewControllerExtensions::isWeiboBinded(m_container))
            openShopCreation(*clip);
        break;
    case ServiceCategories: {
        auto categories = ScreenByName::make(QStringLiteral("SPCategoryViewController"));
        ScreenByName::set(categories.get(), "clip", record(clip));
        push(std::move(categories));
        break;
    }
    default:
        FramePresenter::sayUnavailable(m_container);
        break;
    }
}

// Feed columns: the plug-in page, the layouts with screens of their own, else the centre feeds.
void LeftDrawerColumnRouter::openInCentre(const std::shared_ptr<JurvanClip> &clip, qint32 type, bool hasNew)
{
    using Init = ScreenRequest::Initializer;
    if (type == PlugIn) {
        auto plugIn = ScreenByName::make(QStringLiteral("JVSDExternalViewController"));
        if (plugIn)
            plugIn->setTitle(clip->name);
        ScreenByName::set(plugIn.get(), "itemId", clip->clipId);
        ScreenByName::set(plugIn.get(), "clip", record(clip));
        push(std::move(plugIn));
        return;
    }
    if (clip->layout == 64) {
        push(ScreenByName::makeWithRecord(QStringLiteral("JurvanSecondhandViewController"), Init::WithClip, clip));
        return;
    }
    if (clip->layout == 128 || clip->layout == 256) {
        auto forum = ScreenByName::makeWithRecord(QStringLiteral("JurvanFeedForumViewController"), Init::WithClip, clip);
        if (forum)
            forum->setHidesBottomBarWhenPushed(true);
        push(std::move(forum));
        return;
    }
    pf::ViewController *feeds = m_container ? m_container->feedsViewController() : nullptr;
    if (type == 0 || type == PhotoFeed) {
        ScreenByName::set(feeds, "clip", record(clip));
    } else {
        ScreenByName::set(feeds, "sourceType", type == Liked ? LikedArticles : HomeFeed);
        ScreenByName::set(feeds, "layoutType", JurvanAppStatus::sharedInstance().defaultLayoutType());
    }
    ScreenByName::set(feeds, "clipHasNewData", hasNew);
    ScreenByName::invoke(feeds, "reloadData");
    if (m_container)
        m_container->centerViewAnimationReset();
}

void LeftDrawerColumnRouter::openScanner(const JurvanClip &clip)
{
    auto scanner = ScreenByName::make(QStringLiteral("CodeScannerViewController"));
    if (!scanner) {
        FramePresenter::sayUnavailable(m_container);
        return;
    }
    const QString barURL = WelmAppInfoManager::defaultManager().barURL();
    scanner->setTitle(clip.name);
    ScreenByName::set(scanner.get(), "ignoreBarCode", barURL.isEmpty());
    ScreenByName::set(scanner.get(), "prefixDomain", barURL);
    ScreenByName::set(scanner.get(), "resultNavigationController",
                      QVariant::fromValue<QObject *>(m_container ? m_container->navigationController() : nullptr));
    present(std::move(scanner));
}

void LeftDrawerColumnRouter::openShopCreation(const JurvanClip &clip)
{
    QPointer<LeftDrawerColumnRouter> self(this);
    const QString title = clip.name;
    JVSDUtilitiesPhoneBinding::alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(
        m_container ? m_container->navigationController() : nullptr, [self, title](pf::ViewController *editor) {
            editor->setTitle(title);
            ScreenByName::set(editor, "flowType", 32);
            editor->setHidesBottomBarWhenPushed(true);
            if (!self || self->m_observesFormCreation)
                return;
            self->m_observesFormCreation = true;
            pf::NotificationCenter::defaultCenter().addObserver(self, kDidCreateFormNotification, [self](const auto &) {
                pf::ViewController *container = self ? self->m_container.data() : nullptr;
                if (container && container->navigationController())
                    container->navigationController()->popToViewController(container, true);
            });
        });
}

void LeftDrawerColumnRouter::startupFeedCompleted()
{
    QPointer<LeftDrawerColumnRouter> self(this);
    pf::MainQueue::post(this, [self] {
        const auto &columns = JurvanAppStatus::sharedInstance().userColumns;
        if (!self || columns.isEmpty() || !columns.first())
            return;
        const auto first = columns.first();
        auto &counts = JurvanNotificationCenter::defaultCenter();
        if (counts.hasNewContentWithClip(first->clipId))
            counts.setClipToLatest(first->clipId);
        self->cellDidSelectedWithClip(first);
    });
}

void LeftDrawerColumnRouter::pushToPublicViewControllerWithClip(const std::shared_ptr<JurvanClip> &clip)
{
    const bool list = WelmAppInfoManager::defaultManager().showTasksListInPublic();
    auto conversations = ScreenByName::make(list ? QStringLiteral("PublicTaskListViewController")
                                                 : QStringLiteral("PublicViewController"));
    if (!conversations) {
        FramePresenter::sayUnavailable(m_container);
        return;
    }
    conversations->setTitle(clip ? clip->name : QString());
    if (!list) {
        ScreenByName::set(conversations.get(), "taskId", QStringLiteral("0"));
        // Presented as the root of its own stack: its left button closes it.
        ScreenByName::set(conversations.get(), "leftNaviButtonType", 0);
    }
    present(std::move(conversations));
    JurvanTrace::beginLogPublicView();
}

void LeftDrawerColumnRouter::showTask(const QString &taskId)
{
    auto list = ScreenByName::make(QStringLiteral("PublicTaskListViewController"));
    if (!list)
        return;
    list->setTitle(JurvanAppStatus::sharedInstance().getDialogColumnName());
    ScreenByName::set(list.get(), "showTaskId", taskId);
    present(std::move(list));
    JurvanTrace::beginLogPublicView();
}

void LeftDrawerColumnRouter::openUserHome(const char *homeOperation)
{
    pf::ViewController *home = pushToUserHomeWithUser(JurvanSDLibraryAccount::getCurrentUser());
    ScreenByName::invoke(home, homeOperation);
    QPointer<ViewController> container = m_container;
    pf::MainQueue::postAfter(kDrawerToggleDelay, this, [container] {
        if (container)
            container->leftNavigationButtonTapped();
    });
}

pf::ViewController *LeftDrawerColumnRouter::pushToUserHomeWithUser(const std::shared_ptr<JurvanUser> &user)
{
    auto home = UserHomeOpener::ownHome(user);
    if (!home)
        return nullptr;
    pf::ViewController *shown = home.get();
    present(std::move(home));
    if (m_container && m_container->columnView())
        m_container->columnView()->userBadgeDot()->setHidden(true);
    return shown;
}

void LeftDrawerColumnRouter::personalTitleViewTapped()
{
    const bool vipApp = WelmAppInfoManager::defaultManager().loginType() != 0;
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    if (vipApp && JurvanAppStatus::sharedInstance().isVipNow())
        pushToUserHomeWithUser(user);
    else if (!user || user->isAnoymous)
        presentLoginViewController();
    else
        pushToUserHomeWithUser(user);
}

void LeftDrawerColumnRouter::settingsButtonTapped()
{
    present(ScreenByName::make(QStringLiteral("SettingsViewController")));
    JurvanTrace::beginLogSettingView();
}

pf::ViewController *LeftDrawerColumnRouter::presentLoginViewController()
{
    auto login = ScreenByName::make(JVSDUtilitiesAlerts::JurvanNewLoginViewController);
    pf::ViewController *shown = login.get();
    present(std::move(login));
    return shown;
}
