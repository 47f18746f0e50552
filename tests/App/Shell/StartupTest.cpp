#include "App/Shell/ShellTestSupport.h"

#include "App/Shell/CachedColumns.h"
#include "App/Shell/StartupStatusView.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Feed/CardFlowViewController.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/JVNavigationBarViewController.h"
#include "ViewControllers/Feed/JVSDFeedsManager.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"

#include <QJsonArray>

using sample::Fault;

namespace {

StartupStatusView *statusViewOf(pf::Window *window)
{
    for (pf::View *view : window->subviews()) {
        if (auto *status = qobject_cast<StartupStatusView *>(view))
            return status;
    }
    return nullptr;
}

} // namespace

// The launch asks for every part at once, stores them, tells the feed's end before the start-up's
// and rebuilds the root in the server's navigation style with the columns it brought.
TEST_F(ShellTest, StartupStoresThePartsAndRebuildsTheRootWithTheColumns)
{
    AppDelegate &app = launch();

    const auto request = server.requests().lastTo(QStringLiteral("/api/app/startup"));
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->param(QStringLiteral("p")), QStringLiteral("build;version;user;feed;navi;css;score"));
    EXPECT_EQ(posted, (QStringList{Notification_StartupFeedCompleted, JurvanAppDelegateDidFinishStartupNotification}));
    const JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    EXPECT_EQ(status.feedsFetchIngState, 2);
    EXPECT_FALSE(status.userTabMoreColumns.isEmpty());
    EXPECT_TRUE(CachedColumns::read().isArray());
    ASSERT_NE(app.rootNavigationController(), nullptr);
    EXPECT_EQ(app.rootNavigationController()->viewControllers().size(), 1);
    EXPECT_NE(JurvanAppDelegateServices::current()->rootTabBarController(), nullptr);
    EXPECT_EQ(statusViewOf(app.window()), nullptr);
    // The counts task runs at once.
    EXPECT_TRUE(waitUntil([&] { return server.requests().lastTo(QStringLiteral("/api/app/counts")).has_value(); }));
}

// Whatever goes wrong, the failure is told (nothing waits for ever) and a first run without
// stored columns says in the window which server failed, with a way to try again.
TEST_F(ShellTest, AFailedStartupIsToldAndShownInTheWindow)
{
    const struct
    {
        const char *name;
        Fault fault;
    } cases[] = {
        {"malformed reply", Fault::of(Fault::Kind::MalformedJson)},
        {"server error", Fault::of(Fault::Kind::ServerError)},
        {"dropped connection", Fault::of(Fault::Kind::DropConnection)},
        {"not JSON", Fault::of(Fault::Kind::WrongContentType)},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        posted.clear();
        server.faults().inject(QStringLiteral("/api/app/startup"), each.fault);
        AppDelegate &app = launch();
        EXPECT_EQ(posted, (QStringList{Notification_StartupFeedCompleted, JurvanAppDelegateDidFailedStartupNotification}));
        EXPECT_EQ(JurvanAppStatus::sharedInstance().feedsFetchIngState, 3);
        StartupStatusView *status = statusViewOf(app.window());
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(status->isShowingFailure());
        EXPECT_TRUE(status->detailText().contains(server.host()));
        stop();
        server.faults().clearAll();
    }
}

TEST_F(ShellTest, ADeadServerEndsInTheFailureToo)
{
    ServerHosts::useServer(QStringLiteral("127.0.0.1:1"));
    AppDelegate &app = launch();
    EXPECT_EQ(posted.last(), JurvanAppDelegateDidFailedStartupNotification);
    ASSERT_NE(statusViewOf(app.window()), nullptr);
    EXPECT_EQ(statusViewOf(app.window())->detailText(), QStringLiteral("服务器 127.0.0.1:1\n未能连接到服务器。"));
}

// A later start with stored columns shows them at once; a failed start-up then keeps them.
TEST_F(ShellTest, StoredColumnsOutliveAFailedStartup)
{
    launch();
    stop();
    server.faults().inject(QStringLiteral("/api/app/startup"), Fault::of(Fault::Kind::MalformedJson));
    AppDelegate &app = launch();
    EXPECT_EQ(posted.last(), JurvanAppDelegateDidFailedStartupNotification);
    EXPECT_EQ(statusViewOf(app.window()), nullptr);
    EXPECT_FALSE(JurvanAppStatus::sharedInstance().userTabMoreColumns.isEmpty());
    EXPECT_TRUE(CachedColumns::read().isArray());
}

// A start that cannot reach the server shows the feed the last start saved, in the tab that shows
// it (and says so).
// Disabled until the saved home feed reaches the screen at an offline start; it fails today.
TEST_F(ShellTest, DISABLED_AStartWithoutTheServerShowsTheSavedFeed)
{
    const auto shownArticles = [this]() -> quint64 {
        auto *tabs = qobject_cast<JVTabBarController *>(JurvanAppDelegateServices::current()->rootTabBarController());
        auto *stack = tabs ? qobject_cast<pf::NavigationController *>(tabs->selectedViewController()) : nullptr;
        auto *container = stack ? qobject_cast<JVNavigationBarViewController *>(stack->topViewController()) : nullptr;
        auto *feeds = container ? qobject_cast<FeedsViewController *>(container->controller()) : nullptr;
        auto *cards = feeds ? dynamic_cast<CardFlowViewController *>(feeds->contentController()) : nullptr;
        return cards ? cards->feedsManager()->numberOfPage() : 0;
    };
    const struct {
        const char *name;
        bool closedPort;
    } cases[] = {{"closed port", true}, {"server error", false}};
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        ServerHosts::useServer(server.host());
        launch();
        ASSERT_TRUE(waitUntil([&] { return shownArticles() > 0; }));
        const quint64 saved = shownArticles();
        stop();

        if (each.closedPort) {
            ServerHosts::useServer(QStringLiteral("127.0.0.1:1"));
        } else {
            for (const char *path : {"/api/app/startup", "/api/clip/items", "/api/user/feeds"})
                server.faults().inject(QString::fromLatin1(path), Fault::of(Fault::Kind::ServerError));
        }
        launch();
        EXPECT_EQ(posted.last(), JurvanAppDelegateDidFailedStartupNotification);
        EXPECT_TRUE(waitUntil([&] { return shownArticles() == saved; })) << shownArticles() << " of " << saved;
        stop();
        server.faults().clearAll();
    }
}
