#include "ViewControllers/BaseViewController/ColumnOpener.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ViewController.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "ViewControllers/BaseViewController/CommerceColumnScreens.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

namespace {

enum ColumnType : qint32 { PlugIn = 1, Post = 10, UserHome = 14, PostWithClip = 15, Scanner = 16, ShopCreation = 17 };
enum FeedSource { ColumnFeed = 1 };
const QString kFeedsScreen = QStringLiteral("FeedsViewController");
constexpr quint32 kDismissByPop = 1;

bool needsSignedInUser(qint32 type)
{
    return type == Post || type == UserHome || type == PostWithClip || type == ShopCreation;
}

QVariant record(const std::shared_ptr<pf::Coding> &value)
{
    return QVariant::fromValue(pf::CodingPtr(value));
}

std::unique_ptr<pf::ViewController> screenBySub(const std::shared_ptr<JurvanClip> &clip)
{
    using Init = ScreenRequest::Initializer;
    if (clip->sub == 1)
        return ScreenByName::makeWithRecord(QStringLiteral("ShopListViewController"), Init::WithClip, clip);
    if (clip->sub == 2) {
        auto providers = ScreenByName::makeWithRecord(QStringLiteral("JurvanServiceProviderListViewController"),
                                                      Init::WithSPCategory, JurvanSPCategory::fromClip(*clip));
        ScreenByName::set(providers.get(), "leftNaviButtonType", JVNavigationBar::Back);
        return providers;
    }
    return CommerceColumnScreens::make(clip);
}

// Each screen takes the settings it declares: the column, the feed's source and layout, the
// plug-in page's column id, the scanner's prefix and result stack.
void configure(pf::ViewController *screen, const JurvanClip &clip, const std::shared_ptr<JurvanClip> &shared,
               pf::ViewController *asking)
{
    screen->setTitle(clip.name);
    ScreenByName::set(screen, "leftNaviButtonType", JVNavigationBar::Back);
    ScreenByName::set(screen, "clip", record(shared));
    ScreenByName::set(screen, "sourceType", ColumnFeed);
    ScreenByName::set(screen, "layoutType", clip.layout);
    if (clip.typeValue() == PlugIn)
        ScreenByName::set(screen, "itemId", clip.clipId);
    if (clip.typeValue() == Scanner) {
        const QString barURL = WelmAppInfoManager::defaultManager().barURL();
        ScreenByName::set(screen, "prefixDomain", barURL);
        ScreenByName::set(screen, "ignoreBarCode", barURL.isEmpty());
        ScreenByName::set(screen, "resultNavigationController",
                          QVariant::fromValue<QObject *>(FramePresenter::rootStack(asking)));
    }
}

} // namespace

bool ColumnOpener::mayOpen(const JurvanClip &clip, pf::ViewController *asking)
{
    const bool anonymous = JVSDUtilities::isAnonymouseUser();
    const bool refused = (clip.role == QStringLiteral("1") && anonymous)
        || (clip.role == QStringLiteral("2") && !JurvanAppStatus::sharedInstance().isVipNow());
    if (refused)
        JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(asking);
    return !refused;
}

bool ColumnOpener::markSeen(const JurvanClip &clip)
{
    auto &counts = JurvanNotificationCenter::defaultCenter();
    const bool hasNew = counts.hasNewContentWithClip(clip.clipId);
    if (hasNew && clip.clipId != JurvanNotificationCenter::ContribNoticesClipId) {
        counts.setClipToLatest(clip.clipId);
        pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification);
    }
    return hasNew;
}

std::unique_ptr<pf::ViewController> ColumnOpener::wrappedInBar(std::unique_ptr<pf::ViewController> feeds,
                                                              int leftButtonType, bool pushed)
{
    auto wrapper = ScreenByName::make(QStringLiteral("JVNavigationBarViewController"));
    if (!wrapper || !feeds)
        return nullptr;
    wrapper->setTitle(feeds->title());
    ScreenByName::set(wrapper.get(), "leftNaviButtonType", leftButtonType);
    if (pushed)
        ScreenByName::set(wrapper.get(), "dismissType", kDismissByPop);
    pf::ViewController *child = feeds.release();
    if (!ScreenByName::set(wrapper.get(), "viewController", QVariant::fromValue<QObject *>(child))) {
        delete child;
        return nullptr;
    }
    wrapper->view(); // the wrapper's bar is made with its view
    ScreenByName::set(child, "navigationBar", wrapper->property("navigationBar"));
    return wrapper;
}

std::unique_ptr<pf::ViewController> ColumnOpener::screenForColumn(const std::shared_ptr<JurvanClip> &clip,
                                                                  pf::ViewController *asking)
{
    if (!clip)
        return nullptr;
    std::unique_ptr<pf::ViewController> screen;
    const QString name = clip->viewControllerName();
    if (clip->sub >= 1 && clip->sub <= 5) {
        screen = screenBySub(clip);
    } else if ((screen = ScreenByName::make(name))) {
        configure(screen.get(), *clip, clip, asking);
        if (name == kFeedsScreen)
            screen = wrappedInBar(std::move(screen), JVNavigationBar::Back, true);
    }
    if (screen)
        screen->setHidesBottomBarWhenPushed(true);
    return screen;
}

void ColumnOpener::open(const std::shared_ptr<JurvanClip> &asked, pf::ViewController *asking)
{
    // Observers of the counts' change may replace the list the caller's clip lives in.
    const std::shared_ptr<JurvanClip> clip = asked;
    if (!clip || clip->viewControllerName().isNull() || !mayOpen(*clip, asking))
        return;
    if (needsSignedInUser(clip->typeValue()) && JVSDUtilities::isAnonymouseUser()) {
        JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(asking);
        return;
    }
    markSeen(*clip);
    FramePresenter::pushOnRootStack(screenForColumn(clip, asking), asking);
}
