#include "App/Shell/ShellTestSupport.h"

#include "App/Shell/CachedColumns.h"
#include "App/Shell/StartupStatusView.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Vendors/MapService/MapTileLayer.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Feed/CardFlowViewController.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/ImageFlowViewController.h"
#include "ViewControllers/Feed/JVNavigationBarViewController.h"
#include "ViewControllers/Feed/JVSDFeedsManager.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/Feed/ListMode/FeedsListTableViewController.h"
#include "ViewControllers/Forum/ForumViewController.h"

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

// The articles a feed screen shows in its layout; none while it shows only its loading page.
qsizetype shownArticles(FeedsViewController *feeds)
{
    FeedsViewControllerDelegate *content = feeds->contentController();
    if (auto *cards = dynamic_cast<CardFlowViewController *>(content))
        return cards->feedsManager()->source().size();
    if (auto *list = dynamic_cast<FeedsListTableViewController *>(content))
        return list->tableView()->numberOfRowsInSection(0);
    if (auto *flow = dynamic_cast<ImageFlowViewController *>(content))
        return flow->imageFlowView()->numberOfItemsInSection(0);
    return 0;
}

// Selects each tab that shows a feed in turn, as a tap would, and gives what it shows once it
// shows anything.
QList<qsizetype> shownOnEachFeedTab()
{
    QList<qsizetype> shown;
    auto *tabs = qobject_cast<JVTabBarController *>(JurvanAppDelegateServices::current()->rootTabBarController());
    if (!tabs)
        return shown;
    const QList<pf::ViewController *> controllers = tabs->viewControllers();
    for (int index = 0; index < controllers.size(); ++index) {
        auto *stack = qobject_cast<pf::NavigationController *>(controllers.at(index));
        auto *container = stack ? qobject_cast<JVNavigationBarViewController *>(stack->topViewController()) : nullptr;
        auto *feeds = container ? qobject_cast<FeedsViewController *>(container->controller()) : nullptr;
        if (!feeds)
            continue;
        tabs->tabBarDidSelectTabAtIndex(tabs->tabBar(), index);
        waitUntil([&] { return shownArticles(feeds) > 0; });
        shown.append(shownArticles(feeds));
    }
    return shown;
}

// The forum tab selected as a tap would, once its first page has been answered either way.
ForumViewController *openForumTab()
{
    auto *tabs = qobject_cast<JVTabBarController *>(JurvanAppDelegateServices::current()->rootTabBarController());
    const QList<pf::ViewController *> controllers = tabs ? tabs->viewControllers() : QList<pf::ViewController *>();
    for (int index = 0; index < controllers.size(); ++index) {
        auto *stack = qobject_cast<pf::NavigationController *>(controllers.at(index));
        auto *forum = stack ? qobject_cast<ForumViewController *>(stack->topViewController()) : nullptr;
        if (!forum)
            continue;
        tabs->tabBarDidSelectTabAtIndex(tabs->tabBar(), index);
        EXPECT_TRUE(waitUntil([forum] { return forum->isViewLoaded() && !forum->list()->isLoading(); }));
        return forum;
    }
    return nullptr;
}

QString toastIn(pf::View *view)
{
    auto *label = qobject_cast<pf::Label *>(view->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
    return label ? label->text() : QString();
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
    EXPECT_EQ(pf::UserDefaults::standardUserDefaults().stringForKey(MapTileLayer::TemplateKey),
              QStringLiteral("http://127.0.0.1:1/tile/{z}/{x}/{y}"))
        << "the map's tiles come from the same server";
    AppDelegate &app = launch();
    EXPECT_EQ(posted.last(), JurvanAppDelegateDidFailedStartupNotification);
    ASSERT_NE(statusViewOf(app.window()), nullptr);
    EXPECT_EQ(statusViewOf(app.window())->detailText(), QStringLiteral("服务器 127.0.0.1:1\n未能连接到服务器。"));

    // The page a failed retry returns to is the one it left, so a toast says it failed again.
    StartupStatusView *status = statusViewOf(app.window());
    const auto toast = [&app] {
        auto *label = qobject_cast<pf::Label *>(app.window()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QString();
    };
    EXPECT_TRUE(toast().isEmpty()) << "the first failure has the page alone";
    status->retryButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([&] { return status->isShowingFailure(); }));
    EXPECT_EQ(toast(), StartupStatusView::FailureTitle);
    const pf::View *box = app.window()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag)->superview();
    const QRectF shown = box->convertRectTo(box->bounds(), status);
    EXPECT_GE(shown.top(), status->retryButton()->frame().bottom()) << "the toast covers neither the server line nor the button";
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

// A start that cannot reach the server shows on every feed tab the articles the last start saved
// for it (and says so), whatever the tab's layout, and has the saved home feed for the screens
// that show it.
TEST_F(ShellTest, AStartWithoutTheServerShowsTheSavedFeeds)
{
    const struct {
        const char *name;
        bool closedPort;
    } cases[] = {{"closed port", true}, {"server error", false}};
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        ServerHosts::useServer(server.host());
        launch();
        const QList<qsizetype> saved = shownOnEachFeedTab();
        ASSERT_GE(saved.size(), 3);
        ASSERT_FALSE(saved.contains(0)) << "a feed tab showed no first page";
        const qsizetype homeFeed = JurvanAppStatus::sharedInstance().userArticles.size();
        ASSERT_GT(homeFeed, 0) << "the start-up brought the home feed";
        stop();

        if (each.closedPort) {
            ServerHosts::useServer(QStringLiteral("127.0.0.1:1"));
        } else {
            for (const char *path : {"/api/app/startup", "/api/clip/items", "/api/clip/images", "/api/user/feeds"})
                server.faults().inject(QString::fromLatin1(path), Fault::of(Fault::Kind::ServerError));
        }
        launch();
        EXPECT_EQ(posted.last(), JurvanAppDelegateDidFailedStartupNotification);
        EXPECT_EQ(JurvanAppStatus::sharedInstance().userArticles.size(), homeFeed) << "the saved home feed";
        EXPECT_EQ(shownOnEachFeedTab(), saved);
        stop();
        server.faults().clearAll();
    }
}

// Offline, the forum tab shows the posts it stored when it last reached the server for the user
// signed in, and says that they are the stored ones. The tab opened before he signed in follows
// him, so what it stores is his.
TEST_F(ShellTest, AStartWithoutTheServerShowsTheStoredForum)
{
    launch();
    ForumViewController *online = openForumTab();
    ASSERT_NE(online, nullptr) << "the sample portal has a forum tab";
    ASSERT_GT(online->list()->count(), 0);
    const int askedAsGuest = int(server.requests().to(QStringLiteral("/api/contrib/list")).size());
    const QJsonValue aming = signInReply(QStringLiteral("aming"));
    JurvanSDLibraryAccount::setUser(JurvanUser::fromDictionary(aming[QStringLiteral("user")]),
                                    aming[QStringLiteral("token")].toString());
    ASSERT_TRUE(waitUntil([&] {
        return int(server.requests().to(QStringLiteral("/api/contrib/list")).size()) > askedAsGuest
            && !online->list()->isLoading();
    }));
    const int stored = online->list()->count();
    ASSERT_GT(stored, 0);
    EXPECT_TRUE(toastIn(online->view()).isEmpty());
    stop();

    ServerHosts::useServer(QStringLiteral("127.0.0.1:1"));
    launch();
    EXPECT_EQ(posted.last(), JurvanAppDelegateDidFailedStartupNotification);
    ForumViewController *offline = openForumTab();
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(offline->list()->count(), stored);
    EXPECT_EQ(offline->tableView()->numberOfRowsInSection(0), stored);
    EXPECT_EQ(toastIn(offline->view()), ForumPostsViewController::StoredShownText);

    offline->navigationRefreshButtonTapped();
    ASSERT_TRUE(waitUntil([offline] { return !offline->list()->isLoading() && !offline->isRefreshing(); }));
    EXPECT_EQ(offline->list()->count(), stored) << "a refresh that fails keeps them";
    EXPECT_EQ(toastIn(offline->view()), ForumPostsViewController::StoredShownText);
}
