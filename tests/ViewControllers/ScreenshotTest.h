/*
 * Sets up a signed-in app session against a local sample server and saves what the window shows as
 * PNG. The constructor chooses theme, hosts, user and image loader and registers the feeds screen;
 * a test then loads the columns, shows its screens, waits for the content and writes the shot.
 * Theme, user, navigation style and shared loader are process-wide, so the destructor resets them.
 * Feed lists are remembered as they are made, so that the wait can ask whether one is still
 * loading.
 */
#pragma once

#include "ViewControllers/FrameTestSupport.h"
#include "ViewControllers/SampleScreens.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibraryUserServices.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/ViewRenderer.h"
#include "ViewControllers/BaseViewController/UIViewControllerJVTabBarController.h"
#include "support/LocalServer.h"
#include "support/ScopedScreenRegistrations.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace frametest {

// The frame built from the sample portal's columns in the blue theme, drawn to PNG files beside
// the test program (screenshots/), for people to look at.
class ScreenshotTest : public FrameTest
{
protected:
    ScreenshotTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        // API and picture hosts both point at the local server before this class requests
        // anything.
        JurvanHttpClient::setAPIHost(server.host());
        WelmAppHostInfo::info().setImageHost(server.host());
        pf::ImageLoader::Settings settings;
        settings.cacheFolder = QDir(pf::AppFolders::cachesPath()).filePath(QStringLiteral("frame-shots-images"));
        loader = std::make_unique<pf::ImageLoader>(settings);
        // The shared loader is a plain pointer and `loader` keeps the ownership, which is why the
        // destructor clears the pointer before it resets `loader`.
        pf::ImageLoader::setShared(loader.get());
        auto user = std::make_shared<JurvanUser>();
        user->userId = QStringLiteral("2001");
        user->userName = QStringLiteral("溪畔阿明");
        user->role = 1;
        user->region = std::make_shared<JurvanRegion>();
        user->region->name = QStringLiteral("云溪县");
        JurvanSDLibraryAccount::setCurrentUser(user, false);
        // The lambda reads feedsHaveOwnBar when a screen is made, so a test has to set the flag
        // before the feeds screen is shown.
        registrations.registerClass(QStringLiteral("FeedsViewController"), [this](const ScreenRequest &) {
            auto feeds = std::make_unique<SampleArticleList>(feedsHaveOwnBar);
            lists.append(feeds.get());
            return feeds;
        });
        frametest::setColumnCounts({{QStringLiteral("101"), {10, 13}}, {QStringLiteral("104"), {2, 7}},
                                    {QStringLiteral("103"), {4, 4}}});
    }
    ~ScreenshotTest() override
    {
        UIViewControllerJVTabBarController::setTabClass({});
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        WelmAppInfoManager::defaultManager().setNaviStyle(0);
        JurvanHttpClient::sharedClient().clearConnectionCache();
        pf::ImageLoader::setShared(nullptr);
        loader.reset(); // its connections close before the server stops
    }

    // The reply handler writes to the local `done`, so the method waits for the reply before it
    // returns. A failed ASSERT leaves this method alone; the calling test goes on.
    void loadColumns(qint32 naviStyle)
    {
        WelmAppInfoManager::defaultManager().setNaviStyle(naviStyle);
        bool done = false;
        JurvanSDLibraryUserServices::getAppItemsWithCompletionBlock([&done](const QJsonValue &reply, const auto &) {
            JurvanSDLibraryColumns::clipsWithColumnsData(reply[QStringLiteral("navi")], false);
            done = true;
        });
        ASSERT_TRUE(waitUntil([&done] { return done; }));
    }
    // Every list asked for its page has its answer (an empty column has no rows), and every
    // picture has arrived.
    void waitForContent()
    {
        EXPECT_TRUE(waitUntil([this] {
            // A list already destroyed has become a null QPointer and counts as finished; with no
            // lists at all the condition holds at once.
            return std::none_of(lists.cbegin(), lists.cend(), [](const QPointer<SampleArticleList> &list) {
                return list && list->isLoading();
            });
        }));
        EXPECT_TRUE(uitest::waitForRest(&window()));
    }
    void writeShot(const QString &name)
    {
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    LocalServer server;
    std::unique_ptr<pf::ImageLoader> loader;
    // In a tab the feeds screen has a bar of its own; in the drawer it takes the container's.
    bool feedsHaveOwnBar = false;
    QList<QPointer<SampleArticleList>> lists;
    // Declared last and so destroyed first, while `lists`, which the registered lambda fills,
    // still exists.
    ScopedScreenRegistrations registrations;
};

} // namespace frametest
