#pragma once

#include "App/Bridges/Push/NotificationSoundPlayer.h"
#include "App/Shell/LaunchTrace.h"
#include "App/Shell/ShellRootScreenRequests.h"
#include "App/Shell/ShellToasts.h"
#include "App/Shell/StartupCall.h"
#include "App/Shell/StartupStatusView.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "Vendors/Push/PushServiceStandIn.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Settings/JurvanRegionsListViewControllerDelegate.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

class AppBridges;
class FirstFrameWatch;
class ShellDelegateServices;
struct StartupReply;

// The base of the three application delegates. Its launch (didFinishLaunching) runs the start-up
// sequence in one turn of the event loop: the configuration, the start-up call (issued first, so
// that the server works while the rest of the launch runs), the window, the cache folder's
// backup exclusion, host discovery, the chat platforms and push, the configuration's defaults,
// the drafts, the image cache's clean-up, the cached columns, the root stack with the root of
// the navigation style, a launch push, the draft queue, the splash and the update tasks. When
// the start-up call has been handled the root is built again with the columns it brought. The
// life-cycle calls pause and resume what runs while the application is in use, and an
// application switch saves what belongs to the old application before the new one starts. The
// mode delegates (AppDelegate, PortalAppDelegate, MultiAppDelegate) adjust a few steps. GUI
// thread.
class JurvanAppDelegateBase : public QObject, public JurvanRegionsListViewControllerDelegate
{
    Q_OBJECT

public:
    static inline const QString FetchingDataText = QStringLiteral("正在获取数据...");
    // Said once the start-up of a region chosen by the user has answered ("%1" the region's name).
    static inline const QString RegionChangedText = QStringLiteral("已切换到%1");
    static inline const QString PortalAppWillChangeAppIDNotification =
        QStringLiteral("PortalAppWillChangeAppIDNotification");
    static inline const QString WillResignActiveNotification = QStringLiteral("Notification_WillResignActiveNotification");
    static inline const QString DidBecomeActiveNotification = QStringLiteral("Notification_DidBecomeActiveNotification");

    explicit JurvanAppDelegateBase(QObject *parent = nullptr);
    ~JurvanAppDelegateBase() override;

    // application:didFinishLaunchingWithOptions:, with the push payload the app was started with.
    void didFinishLaunching(const QJsonObject &launchNotification = {});
    void didEnterBackground();
    void willEnterForeground();
    void willTerminate();
    // application:openURL: the app's own scheme and the platforms' answers.
    bool openURL(const QUrl &url);

    pf::Window *window() const;
    JurvanNavigationController *rootNavigationController() const;
    AppBridges &bridges() const { return *m_bridges; }
    PushServiceStandIn &pushService() { return m_pushService; }
    const LaunchTrace &launchTrace() const { return m_trace; }
    LaunchTrace &launchTrace() { return m_trace; }

    // Host discovery, in the background.
    void prepareHttpClient();
    void addUpdateTasks();
    // The start-up call with the launch's parts.
    void getStartupInfo();
    bool isStartupRunning() const { return m_startup.isRunning(); }
    // Builds the root again for the current columns, pushes it and makes it the only screen.
    void appDelegateDidFinishStartup();

    // Moves to another application id: the drafts of this one are saved and the upload queue
    // archived and emptied first, the new application's drafts are loaded after, then the
    // start-up call runs for it and its configuration replaces this one's. An id that could not
    // name the application's files is refused (false, nothing changes).
    virtual bool switchAppWithAppId(const QString &appId);
    // An application id the app accepts from outside: 1 to 64 ASCII letters, digits, "-" or "_".
    static bool isUsableAppId(const QString &appId);
    // The region chooser's choice: the region's application.
    void regionsListViewControllerDidSelectRegion(pf::ViewController *chooser,
                                                  const std::shared_ptr<JurvanRegion> &region) override;

protected:
    // The portal delegate leaves the drafts for the queue to load.
    virtual bool loadsDraftsAtLaunch() const { return true; }
    // Hands the server's build parameters to the configuration and takes the QR picture id:
    // merged into the configuration, or replacing it after an application switch.
    virtual void didGetBuildInfo(const QJsonValue &buildParam, const QString &qr);
    // What the mode does once a start-up reply has been stored (before its notification).
    virtual void startupHandled(const StartupReply &reply);
    // The mode's own launch work, after the configuration is loaded and before the start-up call.
    virtual void prepareMode() {}
    // A screen that stands in for the root (the region chooser), or null.
    virtual std::unique_ptr<pf::ViewController> screenInsteadOfRoot() { return nullptr; }

    void runStartupCall(const QStringList &parts);
    // The first half of a switch: the busy toast, the queue archived and emptied, the drafts saved.
    // A region's name is confirmed once the switched start-up has answered.
    void saveBeforeSwitch(const QString &regionName = {});
    // The second half: the new id, its drafts, its configuration replacing this one's, its start-up.
    void startSwitchedApp(const QString &appId);
    bool isSwitchPending() const { return m_shouldSyncAppInfo; }
    // The region chooser made by name, with this delegate as its delegate; null when there is none.
    std::unique_ptr<pf::ViewController> makeRegionChooser();
    StartupStatusView *statusView() const { return m_statusView; }

private:
    void observeNotifications();
    void launchSteps(const QJsonObject &launchNotification);
    void makeWindow();
    void registerPlatforms();
    void loadDrafts();
    void loadCachedColumns();
    void fallBackToDrawerWithoutTabs();
    void adoptStoredNaviStyle(const QJsonValue &columns);
    void installRootStack();
    void startDraftQueue();
    void showSplash();
    std::unique_ptr<pf::ViewController> chooseRoot();
    static bool hasColumns();
    void showStatusIfNothingToShow();
    void removeStatusView();
    void showStartupFailure(const StartupReply &reply);
    void fetchPaymentChannels();
    void appSwitcherDidSetAppId(const QVariant &appId);
    void portalAppWillChangeAppId();

    std::shared_ptr<ShellDelegateServices> m_services;
    PushServiceStandIn m_pushService;
    NotificationSoundPlayer m_sounds;
    ShellRootScreenRequests m_rootRequests;
    std::shared_ptr<AppBridges> m_bridges;
    StartupCall m_startup;
    ShellToasts m_toasts;
    LaunchTrace m_trace;
    std::unique_ptr<pf::Window> m_window;
    std::unique_ptr<FirstFrameWatch> m_afterFirstFrame;
    QPointer<JurvanNavigationController> m_rootNavigationController;
    QPointer<StartupStatusView> m_statusView;
    int m_finishedStartups = 0;
    bool m_shouldSyncAppInfo = false;
    bool m_showsSwitchToast = false;
    QString m_switchingToRegion;
};
