#pragma once

#include "App/Shell/AppDelegate.h"
#include "App/Shell/ApplicationMode.h"
#include "App/Shell/ServerHosts.h"
#include "App/Shell/ShutdownFlush.h"
#include "App/Shell/UpdateTasks.h"
#include "App/Shell/UserTrackManager.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Hosts/WelmHostDiscovery.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/MainBundle.h"
#include "Core/Config/StartupNotifications.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Vendors/Alipay/AlipayAPI.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"
#include "support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <QJsonValue>
#include <QObject>
#include <QStringList>

#include <memory>

// The application delegate launched in the test process against the sample server, in a fresh
// data root with the project's resources, as the program entry launches it. Every notification
// of the start-up's outcome is recorded in order.
class ShellTest : public ::testing::Test
{
protected:
    // Against the bundled sample portal, or another data folder (a copy that selects another root).
    explicit ShellTest(const QString &dataFolder = LocalServer::bundledData())
        : server(dataFolder), m_previousResources(MainBundle::resourceFolder()),
          m_previousFolders(pf::ImageCatalog::shared().searchFolders())
    {
        MainBundle::setResourceFolder(testsupport::resourcesFolder());
        pf::ImageCatalog::shared().setSearchFolders({testsupport::resourcesFolder()});
        pf::AnimationDriver::setCompletesImmediately(true);
        ApplicationMode::choose();
        WelmAppInfoManager::defaultManager().reloadWelmAppInfo();
        // A new process starts with nothing in memory.
        JurvanAppStatus::sharedInstance().clearStatus();
        ServerHosts::useServer(server.host());
        for (const QString &name : {Notification_StartupFeedCompleted, JurvanAppDelegateDidFinishStartupNotification,
                                    JurvanAppDelegateDidFailedStartupNotification})
            pf::NotificationCenter::defaultCenter().addObserver(&m_observer, name, [this, name](const pf::Notification &) {
                posted.append(name);
            });
    }
    ~ShellTest() override
    {
        stop();
        pf::NotificationCenter::defaultCenter().removeObserver(&m_observer);
        JurvanHttpClient::sharedClient().clearConnectionCache();
        // The server's cashier goes with the server.
        AlipayAPI::install(nullptr);
        pf::AnimationDriver::setCompletesImmediately(false);
        MainBundle::setResourceFolder(m_previousResources);
        pf::ImageCatalog::shared().setSearchFolders(m_previousFolders);
    }

    // Launches a delegate and waits until its start-up call has ended, either way.
    template <class Delegate = AppDelegate>
    Delegate &launch()
    {
        const qsizetype outcomes = outcomeCount();
        auto made = std::make_unique<Delegate>();
        Delegate &launched = *made;
        delegate = std::move(made);
        delegate->didFinishLaunching();
        EXPECT_TRUE(waitUntil([&] { return outcomeCount() > outcomes; }));
        waitForPostedTasks();
        return launched;
    }
    // As the process ends: the delegate's end, its queued writes on disk, the update tasks gone,
    // nothing left in memory for the next launch.
    void stop()
    {
        if (!delegate)
            return;
        delegate->willTerminate();
        ShutdownFlush::waitForWrites();
        // The usage batch sent as the app ends is answered before the connections and the server
        // go: cut off, it would come back as a failure, with its records, in a later test.
        EXPECT_TRUE(waitUntil([] { return !UserTrackManager::sharedInstance().isSending(); }));
        // The host discovery publishes the hosts of the server it asked: ending in a later test,
        // it would send that test's requests to this test's server, gone by then.
        EXPECT_TRUE(waitUntil([] { return !WelmHostDiscovery::isDiscovering(); }));
        UpdateTasks::removeAllTasks();
        delegate.reset();
        processEventsFor(10);
        JurvanAppStatus::sharedInstance().clearStatus();
    }
    // The sample server's answer to a password sign-in ("user" and "token"); nothing is stored.
    static QJsonValue signInReply(const QString &userName)
    {
        std::optional<QJsonValue> reply;
        JurvanSDLibrarySession::loginWithUserName(userName, QStringLiteral("yunxi123"),
                                                  [&reply](const QJsonValue &value, const std::optional<pf::Error> &) {
                                                      reply = value;
                                                  });
        EXPECT_TRUE(waitUntil([&reply] { return reply.has_value(); }));
        return reply.value_or(QJsonValue());
    }
    qsizetype outcomeCount() const
    {
        return posted.count(JurvanAppDelegateDidFinishStartupNotification)
            + posted.count(JurvanAppDelegateDidFailedStartupNotification);
    }

    TempDataRoot dataRoot;
    LocalServer server;
    std::unique_ptr<JurvanAppDelegateBase> delegate;
    QStringList posted;

private:
    QObject m_observer;
    QString m_previousResources;
    QStringList m_previousFolders;
};
