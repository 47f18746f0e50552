#include "ViewControllers/Feed/FeedTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Scrolling/PagingGridViewItem.h"
#include "ViewControllers/Article/ImageArticle/ImageArticleDetailViewController.h"
#include "ViewControllers/BaseViewController/AlbumPaginatorView.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVTab.h"
#include "ViewControllers/BaseViewController/JVTabBar.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/UIViewControllerJVTabBarController.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/ImageFlowViewController.h"
#include "ViewControllers/Feed/JVNavigationBarViewController.h"
#include "ViewControllers/Feed/ListMode/FeedsListTableViewController.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleDetailViewController.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"
#include "ViewControllers/RectangleNavigation/RectangleViewController.h"
#include "ViewControllers/RootInterface/RootInterfaceBuilder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using sample::Fault;

namespace {

using namespace feedtest;

// The roots of the sample portal, built as the shell builds them and used by someone who has not
// signed in, as on a first start.
class FeedColumnScreensTest : public FeedScreenTest
{
protected:
    FeedColumnScreensTest() { JurvanSDLibraryAccount::setCurrentUser(nullptr, false); }
    ~FeedColumnScreensTest() override
    {
        auto &status = JurvanAppStatus::sharedInstance();
        status.userTabColumns.clear();
        status.userTabMoreColumns.clear();
        status.userColumns.clear();
        WelmAppInfoManager::defaultManager().setNaviStyle(0);
        UIViewControllerJVTabBarController::setTabClass({});
        JurvanAppDelegateServices::current()->setRootTabBarController(nullptr);
    }

    void showRootOfStyle(qint32 style)
    {
        WelmAppInfoManager::defaultManager().setNaviStyle(style);
        JurvanSDLibraryColumns::clipsWithColumnsData(startupColumns(), false);
        // Inside the root stack, as the shell shows every root.
        pf::ViewController *root = RootInterfaceBuilder::rootViewControllerForManager(WelmAppInfoManager::defaultManager()).release();
        showRoot(new JurvanNavigationController(root));
        uitest::settle();
    }
    void tap(pf::View *view)
    {
        uitest::Finger(window()).tap(view->convertPointTo(view->bounds().center(), nullptr));
        uitest::settle();
    }
    bool asked(const QString &path, const QString &clipId)
    {
        for (const auto &request : server.requests().to(path)) {
            if (request.param(QStringLiteral("clipId")) == clipId)
                return true;
        }
        return false;
    }
    // The feed screen a screen shows: itself, or the child of its bar container.
    static FeedsViewController *feedsOf(pf::ViewController *screen)
    {
        if (auto *container = qobject_cast<JVNavigationBarViewController *>(screen))
            screen = container->controller();
        return qobject_cast<FeedsViewController *>(screen);
    }
    static pf::NavigationController *stackOf(pf::ViewController *controller)
    {
        return qobject_cast<pf::NavigationController *>(controller);
    }

    JVTabBarController *tabRoot()
    {
        pf::NavigationController *stack = stackOf(window().rootViewController());
        return stack && !stack->viewControllers().isEmpty()
            ? qobject_cast<JVTabBarController *>(stack->viewControllers().first())
            : nullptr;
    }
    JVTab *tabTitled(const QString &title)
    {
        for (JVTab *tab : tabRoot()->tabBar()->tabs()) {
            if (tab->title(pf::Control::Normal) == title)
                return tab;
        }
        return nullptr;
    }
};

// Each feed tab asks the server for its own column and draws it in the column's layout, under a
// bar titled with the column's name and without a back button.
TEST_F(FeedColumnScreensTest, EachTabShowsItsOwnColumn)
{
    showRootOfStyle(3);
    struct Case {
        QString tab;
        QString clipId;
        QString path;
        const char *contentClass;
    };
    const Case cases[] = {
        {QStringLiteral("美食"), QStringLiteral("103"), QStringLiteral("/api/clip/images"), "ImageFlowViewController"},
        {QStringLiteral("服务"), QStringLiteral("102"), QStringLiteral("/api/clip/items"), "FeedsListTableViewController"},
        {QStringLiteral("新闻"), QStringLiteral("101"), QStringLiteral("/api/clip/items"), "CardFlowViewController"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tab.toStdString());
        JVTab *tab = tabTitled(c.tab);
        ASSERT_NE(tab, nullptr);
        tap(tab);
        pf::NavigationController *stack = stackOf(tabRoot()->selectedViewController());
        ASSERT_NE(stack, nullptr);
        FeedsViewController *feeds = feedsOf(stack->topViewController());
        ASSERT_NE(feeds, nullptr);
        EXPECT_EQ(feeds->clipId(), c.clipId);
        EXPECT_TRUE(waitUntil([&] { return asked(c.path, c.clipId); }));
        auto *content = dynamic_cast<QObject *>(feeds->contentController());
        ASSERT_NE(content, nullptr);
        EXPECT_STREQ(content->metaObject()->className(), c.contentClass);
        auto *container = qobject_cast<JVNavigationBarViewController *>(feeds->parentViewController());
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->navigationBar()->leftButton(), nullptr);
        EXPECT_EQ(feeds->navigationBar(), container->navigationBar());
        EXPECT_TRUE(labelTexts(feeds->titleView()).contains(feeds->clip()->name));
    }
}

// Columns of one type share its icon; each tab shows its column's own picture instead (the
// sample pictures are squares of one colour under a label).
TEST_F(FeedColumnScreensTest, EachTabShowsItsColumnsIcon)
{
    showRootOfStyle(3);
    const struct {
        QString tab;
        QColor colour;
    } cases[] = {{QStringLiteral("新闻"), QColor(0x264653)},
                 {QStringLiteral("美食"), QColor(0xe9c46a)},
                 {QStringLiteral("服务"), QColor(0xf4a261)}};
    const auto corner = [](JVTab *tab, pf::Control::State state) {
        const QImage bitmap = tab->image(state).bitmap();
        return bitmap.isNull() ? QColor() : bitmap.pixelColor(1, 1);
    };
    const auto near = [](const QColor &a, const QColor &b) {
        return a.isValid() && qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 30;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tab.toStdString());
        JVTab *tab = tabTitled(c.tab);
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(waitUntil([&] { return near(corner(tab, pf::Control::Normal), c.colour); }))
            << corner(tab, pf::Control::Normal).name().toStdString();
        EXPECT_TRUE(waitUntil([&] { return near(corner(tab, pf::Control::Selected), c.colour); }));
    }
}

// The image waterfall of 美食 opened from a tile or from the drawer fills with the column's
// pictures, under its bar.
TEST_F(FeedColumnScreensTest, TheWaterfallOpenedFromATileOrTheDrawerShowsTheColumn)
{
    const QString clipId = QStringLiteral("103");
    const struct {
        const char *name;
        qint32 style;
        std::function<FeedsViewController *(pf::ViewController *root)> open;
    } cases[] = {
        {"from a tile", 1,
         [this, clipId](pf::ViewController *root) -> FeedsViewController * {
             auto *grid = qobject_cast<RectangleViewController *>(root);
             // The tiles fade in as the grid first appears, and a tile not yet drawn takes no tap.
             if (!grid || !waitUntil([grid] { return grid->gridView()->alpha() == 1; }))
                 return nullptr;
             const auto &columns = JurvanAppStatus::sharedInstance().userColumns;
             for (int i = 0; i < columns.size(); ++i) {
                 if (columns.at(i)->clipId == clipId)
                     tap(grid->gridView()->itemAtIndexPath(pf::IndexPath(0, i)));
             }
             // The push may land a few turns after the tap on a loaded machine.
             FeedsViewController *opened = nullptr;
             waitUntil([&] {
                 opened = feedsOf(stackOf(window().rootViewController())->topViewController());
                 return opened != nullptr;
             });
             return opened;
         }},
        {"from the drawer", 0,
         [this, clipId](pf::ViewController *root) -> FeedsViewController * {
             auto *drawer = qobject_cast<ViewController *>(root);
             if (!drawer)
                 return nullptr;
             // What a tap on the column's row in the drawer does.
             drawer->cellDidSelectedWithClip(column(clipId));
             uitest::settle();
             return feedsOf(drawer->feedsViewController());
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        showRootOfStyle(c.style);
        pf::NavigationController *stack = stackOf(window().rootViewController());
        ASSERT_NE(stack, nullptr);
        FeedsViewController *feeds = c.open(stack->viewControllers().first());
        ASSERT_NE(feeds, nullptr);
        EXPECT_EQ(feeds->clipId(), clipId);
        auto *flow = dynamic_cast<ImageFlowViewController *>(feeds->contentController());
        ASSERT_NE(flow, nullptr);
        EXPECT_TRUE(waitUntil([&] { return flow->imageFlowView()->numberOfItemsInSection(0) > 0; }));
        EXPECT_TRUE(flow->imageFlowView()->isVisible());
        ASSERT_NE(feeds->navigationBar(), nullptr);
        EXPECT_TRUE(feeds->navigationBar()->isVisible());
    }
}

// A picture post chosen in its column's list opens its pictures over the whole screen: the page
// slides in opaque (nothing of the feed shows through it, even before its picture has come),
// then shows the picture with the bars over it.
TEST_F(FeedColumnScreensTest, APicturePostChosenInTheFeedShowsItsPictureAndBars)
{
    showRootOfStyle(3);
    tap(tabTitled(QStringLiteral("服务")));
    FeedsViewController *feeds = feedsOf(stackOf(tabRoot()->selectedViewController())->topViewController());
    ASSERT_NE(feeds, nullptr);
    std::shared_ptr<JurvanArticle> post;
    QFile file(QDir(LocalServer::bundledData()).filePath(QStringLiteral("collections/articles.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QJsonValue &record : QJsonDocument::fromJson(file.readAll()).array()) {
        if (record[QStringLiteral("id")].toInt() == 3200) {
            post = article(record.toObject());
            post->loadDetailInfoWithDictionary(record.toObject());
        }
    }
    ASSERT_TRUE(post && post->actionType == 1);
    const auto isLight = [this](const QPointF &point) {
        const QImage shot = window().grab().toImage();
        const QColor c = shot.pixelColor((point * shot.devicePixelRatio()).toPoint());
        return c.red() + c.green() + c.blue() > 3 * 200;
    };
    const QPointF rightMiddle(300, 300);
    ASSERT_TRUE(isLight(rightMiddle)) << "the feed's rows";

    {
        uitest::ManualAnimationClock clock;
        // What a tapped row tells the feed screen.
        feeds->didSelectArticle(post);
        uitest::settle();
        pf::AnimationDriver::advanceBy(200);
        uitest::settle();
        EXPECT_FALSE(isLight(rightMiddle)) << "the feed shows through the sliding page";
        pf::AnimationDriver::advanceBy(1000);
    }
    ImageArticleDetailViewController *page = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        page = qobject_cast<ImageArticleDetailViewController *>(stackOf(window().rootViewController())->topViewController());
        return page != nullptr;
    }));
    ASSERT_TRUE(uitest::waitForRest(&window(), 15000)); // six pictures to load on a loaded machine
    EXPECT_FALSE(isLight(rightMiddle));
    for (const int tag : {ImageArticleDetailViewController::BackButtonTag, ImageArticleDetailViewController::CounterTag}) {
        pf::View *bar = page->view()->viewWithTag(tag);
        ASSERT_NE(bar, nullptr) << tag;
        EXPECT_TRUE(bar->isVisible()) << tag;
        EXPECT_EQ(bar->alpha(), 1.0) << tag;
    }
    EXPECT_EQ(labelTexts(page->view()->viewWithTag(ImageArticleDetailViewController::CounterTag)),
              QStringList{QStringLiteral("1/6")});
    EXPECT_TRUE(page->paginatorView()->isVisible());
}

// A post of a feed-style board chosen in a feed opens the forum post page, a trade post of the
// trade board (layout 256) with its trade flag.
TEST_F(FeedColumnScreensTest, ABoardPostChosenInAFeedOpensTheForumPostPage)
{
    showRootOfStyle(3);
    tap(tabTitled(QStringLiteral("服务")));
    FeedsViewController *feeds = feedsOf(stackOf(tabRoot()->selectedViewController())->topViewController());
    ASSERT_NE(feeds, nullptr);
    QFile file(QDir(LocalServer::bundledData()).filePath(QStringLiteral("collections/articles.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray records = QJsonDocument::fromJson(file.readAll()).array();
    for (auto [id, trade] : {std::pair{3305, false}, std::pair{3311, true}}) {
        std::shared_ptr<JurvanArticle> post;
        for (const QJsonValue &record : records) {
            if (record[QStringLiteral("id")].toInt() == id)
                post = article(record.toObject());
        }
        ASSERT_TRUE(post) << id;
        feeds->didSelectArticle(post);
        ForumArticleDetailViewController *page = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            page = qobject_cast<ForumArticleDetailViewController *>(stackOf(window().rootViewController())->topViewController());
            return page != nullptr;
        })) << id;
        EXPECT_EQ(page->article(), post);
        EXPECT_EQ(page->isTransactionArticle(), trade) << id;
        stackOf(window().rootViewController())->popViewController(false);
        uitest::settle();
    }
}

// A pull on the list shows the bar's spinner until the refresh has ended, however it ends.
TEST_F(FeedColumnScreensTest, TheRefreshSpinnerStopsWhenTheRefreshEnds)
{
    const struct {
        const char *name;
        int source;
        bool signedIn;
        bool failing;
    } cases[] = {
        {"a column", FeedsViewController::ColumnFeed, false, false},
        {"a failing column", FeedsViewController::ColumnFeed, true, true},
        {"the home feed of nobody", FeedsViewController::HomeFeed, false, false},
        {"a failing home feed", FeedsViewController::HomeFeed, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.faults().clearAll();
        if (c.signedIn)
            signIn(QString(), QStringLiteral("2001"), 0);
        else
            JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        auto *feeds = new FeedsViewController;
        feeds->setClip(column(QStringLiteral("102")));
        feeds->setSourceType(c.source);
        feeds->setLayoutType(FeedsViewController::ListLayout);
        auto *container = new JVNavigationBarViewController(feeds);
        feeds->setNavigationBar(container->navigationBar());
        showRoot(new JurvanNavigationController(container));
        uitest::settle();
        auto *list = dynamic_cast<FeedsListTableViewController *>(feeds->contentController());
        ASSERT_NE(list, nullptr);
        const auto settled = [&] {
            return !list->isRefreshing() && list->tableRefreshHeaderView()->state() == JVDragRefreshTableHeaderView::Normal;
        };
        EXPECT_TRUE(waitUntil(settled)) << "the first fill ended";
        if (c.failing) {
            server.faults().inject(QStringLiteral("/api/clip/items"), Fault::of(Fault::Kind::ServerError));
            server.faults().inject(QStringLiteral("/api/user/feeds"), Fault::of(Fault::Kind::ServerError));
        }

        uitest::Finger finger(window());
        const QPointF top = list->tableView()->convertPointTo(QPointF(160, 20), nullptr);
        finger.down(top);
        finger.dragBy(QPointF(0, 200), 10);
        finger.up();
        auto *refresh = qobject_cast<pf::Button *>(
            feeds->navigationBar()->viewWithTag(FeedsViewController::kRefreshButtonTag));
        ASSERT_NE(refresh, nullptr);
        const auto spinning = [&] {
            auto *spinner = qobject_cast<pf::ActivityIndicator *>(refresh->viewWithTag(FeedsViewController::kRefreshSpinnerTag));
            return spinner && spinner->isAnimating();
        };
        EXPECT_TRUE(waitUntil([&] { return !spinning() && settled(); }));
        EXPECT_FALSE(refresh->image(pf::Control::Normal).isNull());
    }
}

} // namespace
