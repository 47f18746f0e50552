/*
 * Drives the application from launch to termination. The launch installs the shared services,
 * sends the start-up call early and meanwhile builds a window and a first root from the archived
 * columns. When the start-up finishes, a notification replaces that root, and startupHandled does
 * the work that follows a reply. Switching to another application id saves the old id's state,
 * sets the new id and goes through the same start-up call again. Moving to the background saves
 * and pauses what returning to the foreground loads and resumes.
 */
#include "App/Shell/JurvanAppDelegateBase.h"

#include "App/Bridges/AppBridges.h"
#include "App/Bridges/Payment/OnlinePayChannels.h"
#include "App/Shell/AppVersionCheck.h"
#include "App/Shell/CachedColumns.h"
#include "App/Shell/ConfigurationDefaults.h"
#include "App/Shell/FirstFrameWatch.h"
#include "App/Shell/ShellDelegateServices.h"
#include "App/Shell/SplashAdvertisement.h"
#include "App/Shell/StaleTemporarySweep.h"
#include "App/Shell/StartupReply.h"
#include "App/Shell/StartupStatusView.h"
#include "App/Shell/UpdateTasks.h"
#include "App/Shell/UserTrackManager.h"
#include "Core/API/Archives/JurvanSDLibraryArchives.h"
#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/API/Hosts/WelmHostDiscovery.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Application/DraftUploadQueueHooks.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/PerAppSettings.h"
#include "Core/Config/StartupNotifications.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/NetworkReachability.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesSystem.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Vendors/Analytics/AnalyticsStandIn.h"
#include "Vendors/DeviceFingerprint/DeviceFingerprintStandIn.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/RootInterface/RootInterfaceBuilder.h"
#include "ViewControllers/RootInterface/SplashView.h"
#include "ViewControllers/Settings/SettingsNotifications.h"
#include "ViewControllers/Shared/UsageTrackRecords.h"

#include <QRegularExpression>

namespace {

constexpr quint16 kImageCacheDays = 30;
const QString kAppSwitcherNotification = JurvanAppSwitcherViewControllerDidSetAppIdNotification;
const QString kRegionChooserClass = QStringLiteral("JurvanRegionsListViewController");

// The stored configuration's "MAINNAVISTYLE" as the configuration reads it: "1" to "4", else 0.
qint32 storedNaviStyle(const QVariantMap &stored)
{
    static const QStringList styles = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                       QStringLiteral("4")};
    // indexOf gives -1 for a missing or unlisted text, which becomes 0; "3" stands at index 2 and
    // becomes 3.
    return qint32(styles.indexOf(stored.value(QStringLiteral("MAINNAVISTYLE")).toString()) + 1);
}

// Takes one of the queue's methods as the step to run; with no queue installed the step is
// skipped, so callers need no test of their own.
void withDraftQueue(void (DraftUploadQueueHooks::*step)())
{
    if (const auto queue = DraftUploadQueueHooks::current())
        (queue.get()->*step)();
}

} // namespace

JurvanAppDelegateBase::JurvanAppDelegateBase(QObject *parent)
    : QObject(parent), m_services(std::make_shared<ShellDelegateServices>())
{
    // Services and bridges are only made here. They become the process-wide current ones in
    // launchSteps, so constructing a delegate changes nothing for other code that asks for them.
    m_bridges = std::make_shared<AppBridges>(m_pushService, m_rootRequests, m_sounds);
    m_services->setRegionsListDelegate(this);
}

JurvanAppDelegateBase::~JurvanAppDelegateBase()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    UsageTrackRecords::setRecorder({});
    // Uninstalls only what is still this delegate's own, so that bridges or services installed
    // since by another one stay in place.
    if (JurvanAppDelegateBridges::current() == m_bridges)
        JurvanAppDelegateBridges::install(nullptr);
    if (JurvanAppDelegateServices::current() == m_services)
        JurvanAppDelegateServices::install(nullptr);
}

pf::Window *JurvanAppDelegateBase::window() const
{
    return m_window.get();
}

JurvanNavigationController *JurvanAppDelegateBase::rootNavigationController() const
{
    return m_rootNavigationController;
}

// Accepts 1 to 64 ASCII letters, digits, underscores and hyphens. An empty id or one with a slash
// or a dot does not match. Both ways of switching the application ask this before they save or
// change anything.
bool JurvanAppDelegateBase::isUsableAppId(const QString &appId)
{
    static const QRegularExpression usable(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return usable.match(appId).hasMatch();
}

// Sets the fingerprint library before the other steps, because those already send the start-up
// call. The notification is the one the application was launched with and is empty for an ordinary
// launch.
void JurvanAppDelegateBase::didFinishLaunching(const QJsonObject &launchNotification)
{
    // The base's own launch: the device fingerprint of sensitive requests, and reachability.
    m_trace.step(QStringLiteral("fingerprint"), [] {
        JurvanHttpClient::sharedClient().setFingerprintLibrary(std::make_shared<DeviceFingerprintStandIn>());
    });
    // Must come before the watch below, which needs the window made in there.
    launchSteps(launchNotification);
    // The system's reachability backend takes a while to load and nothing on the first frame
    // needs it; whoever asks sooner is told the network is reachable, as without a backend.
    m_afterFirstFrame = std::make_unique<FirstFrameWatch>(m_window.get(),
                                                          [] { pf::NetworkReachability::shared().followSystem(); });
}

// The order of the steps carries their dependencies: shared objects first, then the start-up call,
// the window, the columns, the root that is built from them, and what is laid over the root. Each
// step runs through the trace under its name. When a step is moved, check which members and shared
// state it reads.
void JurvanAppDelegateBase::launchSteps(const QJsonObject &launchNotification)
{
    m_trace.step(QStringLiteral("configuration"), [this] {
        // The results of these two calls are dropped; they bring the configuration and the
        // application state up before the steps that rely on them.
        WelmAppInfoManager::defaultManager();
        JurvanAppStatus::sharedInstance();
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        JurvanAppDelegateServices::install(m_services);
        JurvanAppDelegateBridges::install(m_bridges);
        UsageTrackRecords::setRecorder(
            [](const QString &record) { UserTrackManager::sharedInstance().addTrackRecord(record); });
        // The observers are in place before the start-up call is sent, so that its finish
        // notification can't be missed.
        observeNotifications();
        prepareMode();
    });
    m_trace.step(QStringLiteral("stale-temporaries"), [] { StaleTemporarySweep::start(); });
    // Sent before any window exists, so the request is under way while the screen is built. The
    // status view doesn't exist yet, and runStartupCall allows for that.
    m_trace.step(QStringLiteral("startup-call"), [this] { getStartupInfo(); });
    m_trace.step(QStringLiteral("splash-picture"), [] {
        // The same test decides in showSplash whether the first-run picture is shown, and the flag
        // is set only there, later in this launch.
        if (!PerAppSettings::hasUsedApp())
            SplashView::prefetchFirstRunImage();
    });
    m_trace.step(QStringLiteral("first-screen-pictures"), [] { RootInterfaceBuilder::prefetchFirstScreenPictures(); });
    m_trace.step(QStringLiteral("window"), [this] { makeWindow(); });
    // A first launch writes the tag and waits for the disk; nothing on screen needs it.
    m_trace.step(QStringLiteral("cache-backup-exclusion"), [] {
        // The path is worked out here and moved into the job, which therefore uses nothing of the
        // delegate on the background queue.
        pf::BackgroundQueue::run([caches = pf::AppFolders::cachesPath()] {
            JurvanSDLibraryArchives::addSkipBackupAttributeToCacheFolder(caches);
        });
    });
    m_trace.step(QStringLiteral("host-discovery"), [this] { prepareHttpClient(); });
    m_trace.step(QStringLiteral("platforms-and-push"), [this] { registerPlatforms(); });
    m_trace.step(QStringLiteral("configuration-defaults"), [] { ConfigurationDefaults::apply(); });
    m_trace.step(QStringLiteral("drafts"), [this] { loadDrafts(); });
    m_trace.step(QStringLiteral("image-cache-clean-up"),
                 [] { ImageCacheAccess::clearImageCacheForDayInterval(kImageCacheDays); });
    // Has to precede the root: the columns and the navigation style settled here decide what
    // chooseRoot builds.
    m_trace.step(QStringLiteral("cached-columns"), [this] { loadCachedColumns(); });
    m_trace.step(QStringLiteral("root-stack"), [this] { installRootStack(); });
    // Routed once the root stack is installed, as m_rootRequests has no navigation controller
    // before that.
    m_trace.step(QStringLiteral("launch-push"), [this, launchNotification] {
        if (!launchNotification.isEmpty())
            m_bridges->push().routeLaunchNotification(launchNotification);
    });
    m_trace.step(QStringLiteral("draft-queue"), [this] { startDraftQueue(); });
    // Laid over the root before the window is shown, so the root doesn't flash up ahead of the
    // splash.
    m_trace.step(QStringLiteral("splash"), [this] { showSplash(); });
    m_trace.step(QStringLiteral("update-tasks"), [this] { addUpdateTasks(); });
    m_trace.step(QStringLiteral("show-window"), [this] { m_window->makeKeyAndVisible(); });
}

// The observers belong to this object and are taken off together in the destructor. Call it once,
// or each notification would be handled twice.
void JurvanAppDelegateBase::observeNotifications()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, JurvanAppDelegateDidFinishStartupNotification,
                       [this](const pf::Notification &) { appDelegateDidFinishStartup(); });
    center.addObserver(this, PortalAppWillChangeAppIDNotification,
                       [this](const pf::Notification &) { portalAppWillChangeAppId(); });
    // Only a switcher application outside the portal build listens for an id chosen in the
    // switcher screen.
    if (WelmAppInfoManager::isSwitcherApp() && !BuildSettings::isPortalBuild())
        center.addObserver(this, kAppSwitcherNotification, [this](const pf::Notification &notification) {
            // The notification's object is the chosen id, still an untyped value that the handler
            // checks.
            appSwitcherDidSetAppId(notification.object());
        });
}

// m_window owns the window; the services and the toasts are handed a plain pointer to it. It has
// to run before the root stack and the splash, which both use the window.
void JurvanAppDelegateBase::makeWindow()
{
    m_window = std::make_unique<pf::Window>();
    m_window->setWindowTitle(UtilHelper::currentAppSoftName());
    m_services->setWindow(m_window.get());
    m_toasts.setWindow(m_window.get());
}

// Runs at launch and again at each return to the foreground.
void JurvanAppDelegateBase::prepareHttpClient()
{
    WelmHostDiscovery::prepareHttpClient();
}

// Analytics when the configuration has its key; the chat platforms' keys and the URL schemes the
// app answers; the stored microblog sign-in comes back with the microblog client; push when the
// configuration asks for it.
void JurvanAppDelegateBase::registerPlatforms()
{
    // Without a key the service is set to null explicitly, so the trace has no analytics to report
    // to.
    const bool analytics = !WelmAppInfoManager::defaultManager().umengId().isEmpty();
    JurvanTrace::setAnalyticsService(analytics ? std::make_shared<AnalyticsStandIn>() : nullptr);
    m_bridges->registerPlatforms();
    m_services->sinaweibo();
    m_bridges->push().registerIfConfigured();
}

void JurvanAppDelegateBase::loadDrafts()
{
    // When this hook says no, the drafts are still loaded once a start-up has succeeded, in
    // startupHandled.
    if (loadsDraftsAtLaunch())
        JurvanAppStatus::sharedInstance().loadAllDrafts();
}

// A tab-bar style without tab columns would show an empty bar: this run is the drawer's, and
// the columns that come are placed for it.
void JurvanAppDelegateBase::loadCachedColumns()
{
    CachedColumns::load();
    fallBackToDrawerWithoutTabs();
}

// Changes the running style only for a tab bar with an empty tab list; one tab column is enough to
// keep it. adoptStoredNaviStyle can bring the stored style back once columns have arrived.
void JurvanAppDelegateBase::fallBackToDrawerWithoutTabs()
{
    WelmAppInfoManager &configuration = WelmAppInfoManager::defaultManager();
    if (configuration.naviStyle() == RootInterfaceBuilder::TabBar
        && JurvanAppStatus::sharedInstance().userTabColumns.isEmpty())
        configuration.setNaviStyle(RootInterfaceBuilder::LeftDrawer);
}

void JurvanAppDelegateBase::installRootStack()
{
    // release gives the root up to the navigation controller, so nothing here may delete it.
    auto *stack = new JurvanNavigationController(chooseRoot().release());
    m_rootNavigationController = stack;
    // The services and the root requests get the same stack, and it stays the same object for
    // later start-ups: appDelegateDidFinishStartup replaces its contents and not the stack itself.
    m_services->setRootNavigationController(stack);
    m_rootRequests.setRootNavigationController(stack);
    m_window->setRootViewController(stack);
    JVSDUtilitiesSystem::decideStatusBarStyleForIos7Later();
    // Comes after the root is set, so that the status view is added on top of it.
    showStatusIfNothingToShow();
}

// Asked at launch and after each finished start-up. A screen from screenInsteadOfRoot takes
// precedence, and as it is asked anew each time, the answer may differ once the start-up has
// brought its data.
std::unique_ptr<pf::ViewController> JurvanAppDelegateBase::chooseRoot()
{
    if (auto screen = screenInsteadOfRoot())
        return screen;
    return RootInterfaceBuilder::rootViewControllerForManager(WelmAppInfoManager::defaultManager());
}

// Builds the chooser from its name, so this code doesn't depend on its class, and passes the
// properties by name as well. This object becomes the chooser's delegate, which brings the choice
// to regionsListViewControllerDidSelectRegion. If the name gives no screen, the caller receives
// null.
std::unique_ptr<pf::ViewController> JurvanAppDelegateBase::makeRegionChooser()
{
    auto chooser = ScreenByName::make(kRegionChooserClass);
    if (chooser) {
        ScreenByName::set(chooser.get(), "leftNaviButtonType", JVNavigationBar::None);
        ScreenByName::set(chooser.get(), "delegate", QVariant::fromValue<QObject *>(this));
    }
    return chooser;
}

// One column in any of the three lists is enough. The status view is shown and removed by this
// same test.
bool JurvanAppDelegateBase::hasColumns()
{
    const JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    return !status.userColumns.isEmpty() || !status.userTabColumns.isEmpty() || !status.userTabMoreColumns.isEmpty();
}

void JurvanAppDelegateBase::showStatusIfNothingToShow()
{
    // Does nothing when there is something to show, when the view is already up, or before the
    // window exists.
    if (hasColumns() || m_statusView || !m_window)
        return;
    m_statusView = new StartupStatusView(pf::Screen::main().applicationFrame());
    m_window->addSubview(m_statusView);
}

void JurvanAppDelegateBase::removeStatusView()
{
    // A start-up that finished without bringing columns leaves the view in place, as the root
    // below would be empty.
    if (!m_statusView || !hasColumns())
        return;
    // Taken off the screen at once, but destroyed only when control is back in the event loop, so
    // a call that came from the view can still return.
    m_statusView->removeFromSuperview();
    m_statusView->deleteLater();
}

void JurvanAppDelegateBase::startDraftQueue()
{
    withDraftQueue(&DraftUploadQueueHooks::start);
}

// The first run shows the app's own picture; later runs the advertisement whose picture is
// already here. The drafts toast waits until the splash has gone.
void JurvanAppDelegateBase::showSplash()
{
    // The splash ends after this method has returned, possibly after the delegate has gone, so the
    // callback holds a guarded pointer.
    QPointer<JurvanAppDelegateBase> self(this);
    const auto splashHidden = [self] {
        if (self)
            self->m_toasts.showDraftsWaitingIfAny();
    };
    if (!PerAppSettings::hasUsedApp()) {
        SplashView::showFirstRunSplash(window(), splashHidden);
        // Set as soon as the first-run splash has been started, so the next launch takes the
        // advertisement path even if this run ends early.
        PerAppSettings::setHasUsedApp();
        return;
    }
    const QString imageId = SplashAdvertisement::imageIdForLaunch();
    // The showing is recorded only if the picture was really put up. Otherwise no splash will end
    // later, so the drafts toast is shown right away.
    if (SplashView::showCachedSplash(window(), imageId, splashHidden))
        JurvanSDLibrarySettings::recordSplashShow(imageId);
    else
        m_toasts.showDraftsWaitingIfAny();
}

void JurvanAppDelegateBase::addUpdateTasks()
{
    UpdateTasks::addUpdateTasks();
}

// Serves the launch, the retry of the status view and a switch of application; each asks for the
// same parts.
void JurvanAppDelegateBase::getStartupInfo()
{
    runStartupCall(StartupReply::launchParts());
}

// Puts the status view, if there is one, back to loading, which matters for a retry after a
// failure. The first callback takes the configuration part of the reply, the second the outcome of
// the whole call, be it success or failure.
void JurvanAppDelegateBase::runStartupCall(const QStringList &parts)
{
    if (m_statusView)
        m_statusView->showLoading();
    m_startup.start(
        parts, [this](const QJsonValue &buildParam, const QString &qr) { didGetBuildInfo(buildParam, qr); },
        [this](const StartupReply &reply) { startupHandled(reply); });
}

void JurvanAppDelegateBase::didGetBuildInfo(const QJsonValue &buildParam, const QString &qr)
{
    WelmAppInfoManager &configuration = WelmAppInfoManager::defaultManager();
    // Set by startSwitchedApp. It is cleared as it is used, so only the first configuration after
    // a switch is synchronised and later ones take the ordinary update.
    if (m_shouldSyncAppInfo) {
        m_shouldSyncAppInfo = false;
        configuration.syncUpdateAppInfo(buildParam);
    } else {
        configuration.updateAppInfo(buildParam);
    }
    JurvanAppStatus::sharedInstance().buildQRImageId = qr;
}

// Work that follows any start-up comes first, then failure leaves early, and the rest needs a
// successful reply. The root itself is replaced in appDelegateDidFinishStartup, not here.
void JurvanAppDelegateBase::startupHandled(const StartupReply &reply)
{
    // The toast and the region name are taken out before the outcome is tested. After a failed
    // switch they would otherwise still be set and turn up with the next start-up.
    if (std::exchange(m_showsSwitchToast, false))
        JVSDUtilitiesToast::removeToastFromParentView();
    const QString region = std::exchange(m_switchingToRegion, QString());
    if (!reply.succeeded()) {
        showStartupFailure(reply);
        return;
    }
    // Empty for a launch, a retry and a switch by bare id; only a region picked by name is
    // announced.
    if (!region.isEmpty())
        JVSDUtilitiesToast::showToastInView(window(), RegionChangedText.arg(region),
            JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
    // Goes before the other steps because it may change the navigation style and sort the columns
    // anew, and it needs the reply's columns for that.
    adoptStoredNaviStyle(reply.columns);
    fetchPaymentChannels();
    JurvanAppStatus::sharedInstance().loadAllDrafts();
    ConfigurationDefaults::applyTheme();
    JVSDUtilitiesSystem::decideStatusBarStyleForIos7Later();
    AppVersionCheck::offerUpdate(reply.version);
}

// The launch falls back to the drawer while there are no tab columns, and the server's style
// reaches only the stored configuration; once the start-up has brought the columns the root is
// rebuilt in the stored style, so a first run looks like every later one.
void JurvanAppDelegateBase::adoptStoredNaviStyle(const QJsonValue &columns)
{
    // Reads the configuration stored on disk, whose style can differ from the one in use.
    const auto stored = WelmAppInfoManager::appInfoPlistFromCache();
    WelmAppInfoManager &configuration = WelmAppInfoManager::defaultManager();
    // Without new columns the style stays as it is, since there would be nothing to place for
    // another one.
    if (!stored || columns.isUndefined())
        return;
    const qint32 style = storedNaviStyle(*stored);
    if (style == configuration.naviStyle())
        return;
    // The style is changed first and the columns are read again after it. With "2" stored and 1 in
    // use, the style becomes 2 and the same columns are sorted once more for it.
    configuration.setNaviStyle(style);
    JurvanSDLibraryColumns::clipsWithColumnsData(columns, false);
    // A stored tab bar may still end up without tab columns, and then this run returns to the
    // drawer.
    fallBackToDrawerWithoutTabs();
}

// Chooses between two ways to tell the user. With the status view up there is no content, so it
// shows the server, the reason and a retry; otherwise the saved content stays usable and a toast
// is enough.
void JurvanAppDelegateBase::showStartupFailure(const StartupReply &reply)
{
    const QString server = JurvanHttpClient::sharedClient().baseURL().authority();
    // Relies on an unsuccessful reply carrying its failure; call this only after succeeded has
    // answered false.
    const QString reason = reply.failure->localizedDescription();
    if (m_statusView) {
        m_statusView->showFailure(QStringLiteral("服务器 %1\n%2").arg(server, reason), [this] { getStartupInfo(); });
        return;
    }
    JVSDUtilitiesToast::showToastInView(window(), QStringLiteral("无法连接服务器\n显示的是上次保存的内容"),
        JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

void JurvanAppDelegateBase::fetchPaymentChannels()
{
    JurvanSDLibraryOrders::getOnlinePaymentChannelWithCompletionBlock(
        [](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // On an error nothing is applied, and the user is not told.
            if (!error)
                OnlinePayChannels::applyChannels(reply);
        });
}

// Replaces the root after each finished start-up, be it the launch's own, a retry's or that of a
// switch.
void JurvanAppDelegateBase::appDelegateDidFinishStartup()
{
    // If the start-up finishes before the root stack is installed, there is nothing to replace;
    // installRootStack then builds the root from the state of that moment.
    if (!m_rootNavigationController)
        return;
    pf::ViewController *root = chooseRoot().release();
    // Pushed first and then made the only entry, both without animation, so that no controller of
    // the earlier root stays below to go back to.
    m_rootNavigationController->pushViewController(root, false);
    m_rootNavigationController->setViewControllers({root}, false);
    removeStatusView();
    // The count is 0 at the first finish, when the launch itself starts the queue; from the second
    // on, as after a switch, the queue is resumed.
    if (m_finishedStartups++ > 0)
        withDraftQueue(&DraftUploadQueueHooks::resume);
}

// False means that the id was refused and nothing was saved or changed; true means that the
// start-up call is on its way, not that it has succeeded.
bool JurvanAppDelegateBase::switchAppWithAppId(const QString &appId)
{
    if (!isUsableAppId(appId))
        return false;
    saveBeforeSwitch();
    startSwitchedApp(appId);
    return true;
}

void JurvanAppDelegateBase::regionsListViewControllerDidSelectRegion(pf::ViewController *,
                                                                     const std::shared_ptr<JurvanRegion> &region)
{
    // No region, or one with an unusable id, is ignored without a message, unlike in
    // appSwitcherDidSetAppId.
    if (!region || !isUsableAppId(region->appId))
        return;
    saveBeforeSwitch(region->name);
    startSwitchedApp(region->appId);
}

// Has to finish before the id changes, because what it saves belongs to the old application. The
// region name is empty for a switch by id, and startupHandled then shows no region toast.
void JurvanAppDelegateBase::saveBeforeSwitch(const QString &regionName)
{
    JVSDUtilitiesToast::showToastInView(window(), FetchingDataText, JVSDUtilitiesToast::kGravityCenter);
    m_showsSwitchToast = true;
    m_switchingToRegion = regionName;
    // The queue is archived before it is reset; the other way round, the archive would be written
    // from a queue already reset.
    withDraftQueue(&DraftUploadQueueHooks::archive);
    withDraftQueue(&DraftUploadQueueHooks::reset);
    JurvanAppStatus::sharedInstance().saveAllDrafts();
}

// The drafts in memory belong to the old id until they are loaded for the new one: a save
// before that would write them into the new application's files.
void JurvanAppDelegateBase::startSwitchedApp(const QString &appId)
{
    // From here on the configuration speaks for the new application, so saving for the old one
    // must be over.
    WelmAppInfoManager::defaultManager().setAppId(appId);
    JurvanAppStatus::sharedInstance().loadAllDrafts();
    // Set before the call is sent, as didGetBuildInfo reads it when the configuration arrives.
    m_shouldSyncAppInfo = true;
    getStartupInfo();
}

// The value must hold a string, and one that switchAppWithAppId accepts. In any other case a toast
// that may still be up is removed and the user sees an error.
void JurvanAppDelegateBase::appSwitcherDidSetAppId(const QVariant &appId)
{
    if (appId.typeId() == QMetaType::QString && switchAppWithAppId(appId.toString()))
        return;
    JVSDUtilitiesToast::removeToastFromParentView();
    JVSDUtilitiesAlerts::alertErrorMessage(QStringLiteral("切换应用失败"));
}

void JurvanAppDelegateBase::portalAppWillChangeAppId()
{
    // Clears the stored defaults as well as the state in memory, so neither reaches the next
    // application id.
    pf::UserDefaults::standardUserDefaults().removePersistentDomain();
    JurvanAppStatus::sharedInstance().clearStatus();
}

// Saves what is in memory, as a suspended application may end without coming back. The tasks and
// the queue are stopped before the drafts are saved, and the notification goes out last, when all
// of this has been started.
void JurvanAppDelegateBase::didEnterBackground()
{
    UpdateTasks::removeAllTasks();
    withDraftQueue(&DraftUploadQueueHooks::pause);
    JurvanAppStatus::sharedInstance().saveAllDrafts();
    JVSDUtilitiesSystem::clearAlterStyleViews();
    UserTrackManager::sharedInstance().flush();
    pf::NotificationCenter::defaultCenter().post(WillResignActiveNotification);
}

// The counterpart of didEnterBackground: the queue resumes, the drafts are read back and the
// update tasks removed there are added again. Hosts and old cached images are seen to as at
// launch, since the application may have been away for days.
void JurvanAppDelegateBase::willEnterForeground()
{
    withDraftQueue(&DraftUploadQueueHooks::resume);
    JurvanAppStatus::sharedInstance().loadAllDrafts();
    prepareHttpClient();
    ImageCacheAccess::clearImageCacheForDayInterval(kImageCacheDays);
    addUpdateTasks();
    pf::NotificationCenter::defaultCenter().post(DidBecomeActiveNotification);
}

// Called from the life cycle's aboutToQuit, which waits for queued writes afterwards; anything
// that must reach the disk has to be queued before this returns.
void JurvanAppDelegateBase::willTerminate()
{
    JurvanAppStatus::sharedInstance().saveAllDrafts();
    withDraftQueue(&DraftUploadQueueHooks::archive);
    UserTrackManager::sharedInstance().flush();
}

bool JurvanAppDelegateBase::openURL(const QUrl &url)
{
    // Passes on the answer of the bridges, where registerPlatforms has registered the platforms at
    // launch.
    return m_bridges->handleOpenURL(url);
}
