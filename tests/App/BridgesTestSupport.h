#pragma once

#include "App/Bridges/AppBridges.h"
#include "App/Bridges/Push/NotificationSoundPlayer.h"
#include "App/Bridges/Push/RootScreenRequests.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/MainBundle.h"
#include "Core/Config/SecretStore.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Window.h"
#include "Core/Config/DefaultAppDelegateServices.h"
#include "Vendors/Alipay/AlipayAPI.h"
#include "Vendors/Alipay/AlipayStandIn.h"
#include "Vendors/Push/PushServiceStandIn.h"
#include "Vendors/QQ/QQClient.h"
#include "Vendors/QQ/QQClientStandIn.h"
#include "Vendors/WeChat/WXApi.h"
#include "Vendors/WeChat/WXApiStandIn.h"
#include "support/LocalServer.h"
#include "support/QtPrinters.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"
#include "support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <ostream>

namespace bridgestest {

inline bool onMainThread()
{
    // Needs a running QCoreApplication, whose thread counts as the main one.
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The first controller of the root stack as a test sees it: which protocols it adopts, and what
// it was asked, in order.
class RecordingRoot : public RootScreenRequests
{
public:
    // Set a flag to false to play a root screen without that protocol: its requests are then
    // refused and not recorded.
    bool adoptsRemoteNotificationProcess = true;
    bool adoptsPushToUserHome = true;
    QStringList requests;
    QStringList pushedScreens;

    // The id becomes part of the entry, so task 7 is recorded as "showTask 7".
    bool showTask(const QString &taskId) override { return record(adoptsRemoteNotificationProcess, "showTask " + taskId); }
    bool pushToPublicViewControllerWithClip() override
    {
        return record(adoptsRemoteNotificationProcess, QStringLiteral("pushToPublicViewControllerWithClip"));
    }
    bool pushToUserHome() override { return record(adoptsPushToUserHome, QStringLiteral("pushToUserHome")); }
    bool showCouponsList() override { return record(adoptsPushToUserHome, QStringLiteral("showCouponsList")); }
    // Takes the screen over and destroys it on return, so its object name is what remains to
    // check. The screen must not be null, and neither flag is consulted.
    bool pushViewController(std::unique_ptr<QObject> screen) override
    {
        pushedScreens.append(screen->objectName());
        return true;
    }

private:
    // The flag is also the answer given to the bridges, so a refused request leaves no trace in
    // the list and returns false.
    bool record(bool adopted, const QString &request)
    {
        if (adopted)
            requests.append(request);
        return adopted;
    }
};

// Listens instead of playing.
class RecordingSounds : public NotificationSoundPlayer
{
public:
    QStringList played;
    void playNotificationSound() override { played.append(QStringLiteral("sound")); }
    void playNotificationShake() override { played.append(QStringLiteral("shake")); }
};

// What a social sign-in's completion received, and how.
struct SocialAnswer
{
    // Counted rather than flagged, so that a second answer shows up as 2.
    int calls = 0;
    QVariantMap result;
    std::optional<pf::Error> error;
    bool onMainThread = true;

    // The returned completion writes into this object, which must stay alive and in place until
    // the last call.
    JurvanAppDelegateBridges::SocialCompletion block()
    {
        return [this](const QVariantMap &received, const std::optional<pf::Error> &failure) {
            ++calls;
            result = received;
            error = failure;
            // Combined with the earlier value, so a single call from another thread keeps it
            // false.
            onMainThread = onMainThread && bridgestest::onMainThread();
        };
    }
    // Waits for the answer, then a little longer to see that no second one follows.
    bool waitForOne()
    {
        // A timeout needs no check here: calls is still 0 unless the answer comes late, and the
        // comparison below then fails.
        waitUntil([this] { return calls > 0; }, 5000);
        waitForPostedTasks();
        return calls == 1 && onMainThread;
    }
};

} // namespace bridgestest

// One application ("12", WeChat key and QQ app id set) with the shipped resources, a key window,
// its requests going to a local sample server, URLs opened in process only, and the bridges
// made with a push-service stand-in, a recording root and recording sounds. Every platform
// stand-in is fresh for the test and at hand (the microblog client through the delegate's
// services).
class BridgesTest : public ::testing::Test
{
protected:
    static inline const QString AppId = QStringLiteral("12");
    static inline const QString WeChatKey = QStringLiteral("wxsample0000001");
    static inline const QString QQAppId = QStringLiteral("100424468");

    // The three previous values are read in the initialiser list, before the body replaces them,
    // so the destructor can put them back.
    BridgesTest()
        : m_previousResources(MainBundle::resourceFolder()),
          m_previousFolders(pf::ImageCatalog::shared().searchFolders()),
          m_previousContext(WelmClientContext::current())
    {
        pf::ImageLoader::setShared(imageLoader.get());
        MainBundle::setResourceFolder(testsupport::resourcesFolder());
        pf::ImageCatalog::shared().setSearchFolders({testsupport::resourcesFolder()});
        // Animations end at once, so tests need not wait for them.
        pf::AnimationDriver::setCompletesImmediately(true);
        pf::UrlOpener::shared().setRecording(true);
        WelmAppInfoManager &configuration = WelmAppInfoManager::defaultManager();
        configuration.setAppId(AppId);
        configuration.settings().wxKey = WeChatKey;
        configuration.settings().qqAppId = QQAppId;
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        // API, main and image host all lead to the local server, whose request log a test can then
        // inspect.
        JurvanHttpClient::setAPIHost(server.host());
        WelmAppHostInfo::info().setMainHost(server.host());
        WelmAppHostInfo::info().setImageHost(server.host());
        window.makeKeyAndVisible();
        WXApi::install(weChat);
        QQClient::install(qq);
        AlipayAPI::install(alipay);
        JurvanAppDelegateServices::install(std::make_shared<DefaultAppDelegateServices>());
        bridges = std::make_unique<AppBridges>(pushService, root, sounds, QUrl(server.baseUrl()));
        bridges->registerPlatforms();
    }
    ~BridgesTest() override
    {
        // The bridges go while everything they were built with still exists; the short event run
        // then lets work they had posted finish.
        bridges.reset();
        processEventsFor(20);
        JurvanHttpClient::sharedClient().clearConnectionCache();
        // Queued writes must land before the members are destroyed, because the temporary data
        // root goes with them.
        SecretStore::shared().waitForPendingSaves();
        pf::ArchiveWriteQueue::waitForDone();
        pf::UserDefaults::standardUserDefaults().waitForPendingSaves();
        WXApi::install(nullptr);
        QQClient::install(nullptr);
        AlipayAPI::install(nullptr);
        JurvanAppDelegateServices::install(nullptr);
        WelmClientContext::install(m_previousContext);
        pf::UrlOpener::shared().clearRecordedUrls();
        pf::UrlOpener::shared().setRecording(false);
        pf::AnimationDriver::setCompletesImmediately(false);
        MainBundle::setResourceFolder(m_previousResources);
        pf::ImageCatalog::shared().setSearchFolders(m_previousFolders);
        // The shared loader was set as a plain pointer to imageLoader, which is destroyed right
        // after this body.
        pf::ImageLoader::setShared(nullptr);
    }

    // Declaration order matters: dataRoot is made first and destroyed last, so the folders outlive
    // what writes to them.
    TempDataRoot dataRoot;
    LocalServer server;
    // Its connections to the server close with it, before the server stops.
    std::unique_ptr<pf::ImageLoader> imageLoader = std::make_unique<pf::ImageLoader>(imageLoaderSettings());
    pf::Window window;
    PushServiceStandIn pushService;
    bridgestest::RecordingRoot root;
    bridgestest::RecordingSounds sounds;
    // These are the same objects that are installed globally, so changing one here changes what
    // the bridges see.
    std::shared_ptr<WXApiStandIn> weChat = std::make_shared<WXApiStandIn>();
    std::shared_ptr<QQClientStandIn> qq = std::make_shared<QQClientStandIn>();
    std::shared_ptr<AlipayStandIn> alipay = std::make_shared<AlipayStandIn>();
    std::unique_ptr<AppBridges> bridges;

private:
    // Static, because it runs as a member initialiser while the fixture is still being built.
    static pf::ImageLoader::Settings imageLoaderSettings()
    {
        pf::ImageLoader::Settings settings;
        settings.cacheFolder = pf::AppFolders::cachesPath() + QStringLiteral("/ImageCache");
        return settings;
    }

    QString m_previousResources;
    QStringList m_previousFolders;
    std::shared_ptr<WelmClientContext> m_previousContext;
};
