/*
 * Checks how RootInterfaceBuilder turns the navigation style and the columns held by
 * JurvanAppStatus into a root screen and its tabs. The first fixture fills in columns, manager
 * settings and a local server and registers test screens, so that a tab can be told by the class
 * name it carries. The tests then change the style or the columns and call the builder, in that
 * order, since it works from the values it finds when called. These values live in process-wide
 * singletons, so both fixtures reset columns, style, tab class and root tab controller at the end.
 * The last fixture builds a single tab with the real feed screen.
 */
#include "ViewControllers/ColumnTestScreens.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Utilities/UtilHelper.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Feed/JVNavigationBarViewController.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"
#include "ViewControllers/NewTabBar/JurvanNewTabBarViewController.h"
#include "ViewControllers/RectangleNavigation/RectangleViewController.h"
#include "ViewControllers/RootInterface/RootInterfaceBuilder.h"
#include "ViewControllers/BaseViewController/JVTab.h"
#include "ViewControllers/BaseViewController/JVTabBar.h"
#include "ViewControllers/TabBarNavigation/JurvanSDTabBarViewController.h"
#include "ViewControllers/TabBarNavigation/LoginTransitionViewController.h"
#include "ViewControllers/TabBarNavigation/MoreTabViewController.h"
#include "ViewControllers/BaseViewController/UIViewControllerJVTabBarController.h"
#include "support/LocalServer.h"

#include <QJsonObject>

namespace {

using frametest::FrameTest;

// The name carries the id: column(116, 16) is called 栏目116, so a title tells which column a screen
// came from. The sub value can change the screen as well, as with type 0, where sub 1 stands for
// the shop list instead of the feed.
std::shared_ptr<JurvanClip> column(int id, qint32 type, qint32 sub = 0)
{
    auto clip = JurvanClip::fromDictionary(QJsonObject{{"clipId", id}, {"name", QStringLiteral("栏目%1").arg(id)},
                                                       {"type", type}, {"sub", sub}});
    return clip;
}

// A tab is expected to be a navigation controller with its screen at the bottom of the stack. A
// tab of another kind or an empty stack gives null, which nameOf turns into "(none)", so a failing
// comparison prints a readable list instead of crashing.
pf::ViewController *rootOfTab(pf::ViewController *tab)
{
    auto *stack = qobject_cast<pf::NavigationController *>(tab);
    return stack && !stack->viewControllers().isEmpty() ? stack->viewControllers().first() : nullptr;
}

// The object name goes first because different test screens share a class such as
// ColumnTestScreen, whose meta-object name could not tell them apart. Screens without an object
// name are known by their class, as with MoreTabViewController.
QString nameOf(const pf::ViewController *controller)
{
    if (!controller)
        return QStringLiteral("(none)");
    if (!controller->objectName().isEmpty())
        return controller->objectName(); // a stand-in screen: the class it stands for
    return QString::fromLatin1(controller->metaObject()->className());
}

// The four tab columns of types 0, 4, 14 and 16 give the feeds, the forum, a login gate to the
// user home and the code scanner, in that order. The two more columns give style 3 something to
// put in its more tab.
class RootInterfaceBuilderTest : public FrameTest
{
protected:
    // The two extra class names are needed because a column whose screen is not registered gets no
    // tab: without CommercialStreetColumnViewController the type 21 column would be missing from
    // TabScreensStandForTheirColumns.
    RootInterfaceBuilderTest()
        : screens(RegisteredColumnScreens::allNames()
                  + QStringList{QStringLiteral("CommercialStreetColumnViewController"),
                                QStringLiteral("SquareViewController")})
    {
        auto &status = JurvanAppStatus::sharedInstance();
        status.userTabColumns = {column(101, 0), column(104, 4), column(114, 14), column(116, 16)};
        status.userTabMoreColumns = {column(106, 5), column(107, 13)};
        manager().settings().barURL = QStringLiteral("http://bar.example/");
        manager().setAppId(QStringLiteral("12"));
        // Read before the next line overwrites the setting, so that the destructor can restore it.
        tasksListInPublic = manager().showTasksListInPublic();
        manager().settings().showTasksListInPublic = false;
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        // Members are constructed before this body runs, so the server can already give its host.
        JurvanHttpClient::setAPIHost(server.host());
    }
    // This body runs before the members are destroyed, so the cached connections are dropped while
    // the server still exists. The tests own and destroy their roots, hence the shared delegate
    // must not keep a pointer to one of them.
    ~RootInterfaceBuilderTest() override
    {
        auto &status = JurvanAppStatus::sharedInstance();
        status.userTabColumns.clear();
        status.userTabMoreColumns.clear();
        manager().setNaviStyle(0);
        manager().settings().barURL = QString();
        manager().settings().showTasksListInPublic = tasksListInPublic;
        UIViewControllerJVTabBarController::setTabClass({});
        JurvanAppDelegateServices::current()->setRootTabBarController(nullptr);
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }

    static WelmAppInfoManager &manager() { return WelmAppInfoManager::defaultManager(); }

    // Takes both the builder's owning pointers and a tab bar controller's plain ones, as &*tab
    // yields a raw pointer from either. A login gate is written with the class it leads to, so the
    // column of type 14 reads "gate:UserHomeViewController".
    template <typename Tabs>
    static QStringList tabNames(const Tabs &tabs)
    {
        QStringList names;
        for (const auto &tab : tabs) {
            pf::ViewController *root = rootOfTab(&*tab);
            auto *gate = qobject_cast<LoginTransitionViewController *>(root);
            // A feed stands under the bar of its container.
            if (auto *container = qobject_cast<JVNavigationBarViewController *>(root))
                root = container->controller();
            names.append(gate ? QStringLiteral("gate:") + gate->destinationControllerClass() : nameOf(root));
        }
        return names;
    }

    LocalServer server;
    RegisteredColumnScreens screens;
    bool tasksListInPublic = false;
};

// Styles 1 and 2 share a root class, and 9, which has no root of its own, gives the same one as 0.
// The rows share state and run in order: 9 follows two tab bar styles, so it also shows that
// neither of their controllers is still registered.
TEST_F(RootInterfaceBuilderTest, TheStyleChoosesTheRootAndItsTabs)
{
    struct Case
    {
        qint32 style;
        const char *rootClass;
        QStringList tabs;
        const char *tabClass;
    };
    // Style 3 adds the more tab to these four and ends with five, while style 4 stays at four
    // although the more columns are filled for both.
    const QStringList columnTabs{"FeedsViewController", "ForumViewController", "gate:UserHomeViewController",
                                 "CodeScannerViewController"};
    const QList<Case> cases{
        {0, "ViewController", {}, nullptr},
        {1, "RectangleViewController", {}, nullptr},
        {2, "RectangleViewController", {}, nullptr},
        {3, "JurvanSDTabBarViewController", columnTabs + QStringList{"MoreTabViewController"}, "JurvanSDTab"},
        {4, "JurvanNewTabBarViewController", columnTabs, "UnderlineStyleTab"},
        {9, "ViewController", {}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        manager().setNaviStyle(c.style);
        std::unique_ptr<pf::ViewController> root = RootInterfaceBuilder::rootViewControllerForManager(manager());
        ASSERT_TRUE(root);
        EXPECT_EQ(QString::fromLatin1(root->metaObject()->className()), QLatin1String(c.rootClass));
        // Null for a root without a tab bar, in which case the next check demands that no tab bar
        // controller is registered.
        auto *tabRoot = qobject_cast<JVTabBarController *>(root.get());
        EXPECT_EQ(JurvanAppDelegateServices::current()->rootTabBarController(), tabRoot);
        // Roots without a tab bar end here, so the empty tabs and the null tabClass of their rows
        // are never compared.
        if (!tabRoot) {
            EXPECT_EQ(root->title(), UtilHelper::currentAppSoftName());
            continue;
        }
        EXPECT_EQ(tabNames(tabRoot->viewControllers()), c.tabs);
        EXPECT_EQ(UIViewControllerJVTabBarController::tabClass(), QLatin1String(c.tabClass));
        EXPECT_EQ(tabRoot->tabBarHeight(), 50u);
    }
}

TEST_F(RootInterfaceBuilderTest, TheStyleThreeRootTakesItsSkinColours)
{
    manager().setNaviStyle(3);
    auto root = RootInterfaceBuilder::rootViewControllerForManager(manager());
    auto *tabs = qobject_cast<JurvanSDTabBarViewController *>(root.get());
    ASSERT_NE(tabs, nullptr);
    // The expected colours are asked from the skin manager with a key and a fallback, so the
    // checks hold whether or not the current skin sets these keys.
    auto &skins = JurvanSDSkinManager::sharedInstance();
    EXPECT_EQ(tabs->tabBackgroundColor(), skins.getSkinColorDefaultValue("JurvanSDTab_TabBarBackColor", 0xE6E6E6));
    EXPECT_EQ(tabs->edgeColor(), skins.getSkinColorDefaultValue("JurvanSDTab_EdgeColor", 0xB3B3B3));
    EXPECT_EQ(tabs->edgeHeight(), 1);
    EXPECT_EQ(tabs->seperatorWidth(), 0);
}

// Asks the builder for the tabs alone, without a root. The row with style 0 depends on that: its
// root has no tab bar, yet its tab list still ends with the more tab.
TEST_F(RootInterfaceBuilderTest, TheMoreTabComesLastOnlyWithMoreColumnsAndNotOnStyleFour)
{
    struct Case
    {
        qint32 style;
        bool moreColumns;
        bool moreTab;
    };
    // A copy, because the second row empties the shared list and the third has to fill it again.
    const JurvanAppStatus::ClipList moreColumns = JurvanAppStatus::sharedInstance().userTabMoreColumns;
    for (const Case &c : QList<Case>{{3, true, true}, {3, false, false}, {4, true, false}, {0, true, true}}) {
        SCOPED_TRACE(QStringLiteral("style %1, more columns %2").arg(c.style).arg(c.moreColumns).toStdString());
        manager().setNaviStyle(c.style);
        JurvanAppStatus::sharedInstance().userTabMoreColumns = c.moreColumns ? moreColumns : JurvanAppStatus::ClipList();
        const auto tabs = RootInterfaceBuilder::tabbedViewControllersForManager(manager());
        // When there is no more tab, the last one is the code scanner of column 116 and the cast
        // gives null.
        auto *more = qobject_cast<MoreTabViewController *>(rootOfTab(tabs.back().get()));
        EXPECT_EQ(more != nullptr, c.moreTab);
        if (more) {
            EXPECT_EQ(more->title(), QStringLiteral("更多"));
            EXPECT_EQ(more->data(), JurvanAppStatus::sharedInstance().userTabMoreColumns);
            // Four column tabs plus the more tab.
            EXPECT_EQ(tabs.size(), 5u);
        }
    }
}

// Five columns go in and two tabs come out: 101 and 106 keep theirs, 120 and 199 lose theirs with
// the classes unregistered here, and 117 has no class to look for. Skipped columns leave no gap,
// so a tab's position need not match its column's.
TEST_F(RootInterfaceBuilderTest, ColumnsWithoutARegisteredScreenGetNoTab)
{
    JurvanAppStatus::sharedInstance().userTabColumns = {column(101, 0), column(120, 0, 1), column(117, 17),
                                                        column(106, 6), column(199, 14)};
    ScopedScreenRegistrations registrations;
    registrations.unregisterClass(QStringLiteral("UserHomeViewController"));
    registrations.unregisterClass(QStringLiteral("JurvanStoreListViewController"));
    manager().setNaviStyle(4);
    const auto tabs = RootInterfaceBuilder::tabbedViewControllersForManager(manager());
    // Without its screen the shop list (sub 1) gets no tab, nor does the shop creation (type 17),
    // which names none; without a user home screen its gate is left out too.
    EXPECT_EQ(tabNames(tabs), QStringList({"FeedsViewController", "gate:PublicViewController"}));
}

TEST_F(RootInterfaceBuilderTest, TabScreensStandForTheirColumns)
{
    const auto street = column(121, 21);
    JurvanAppStatus::sharedInstance().userTabColumns = {column(101, 0), column(116, 16), street, column(110, 10)};
    manager().setNaviStyle(4);
    const auto tabs = RootInterfaceBuilder::tabbedViewControllersForManager(manager());
    // This has to be an assertion: the loop below pairs tab i with column i, which works only if
    // all four columns got a tab.
    ASSERT_EQ(tabNames(tabs), QStringList({"FeedsViewController", "CodeScannerViewController",
                                           "CommercialStreetColumnViewController",
                                           "gate:JurvanDeliverPostViewController"}));
    for (int i = 0; i < int(tabs.size()); ++i) {
        // A login gate passes this cast too, so the fourth tab is held to the same rules as the
        // plain screens.
        auto *screen = qobject_cast<JVSDTabbedViewController *>(rootOfTab(tabs.at(i).get()));
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->showAsTabbedView()) << i;
        EXPECT_EQ(screen->tabClip(), JurvanAppStatus::sharedInstance().userTabColumns.at(i)) << i;
    }
    // The title is the column's name and the prefix is the barURL that the fixture sets.
    auto *scanner = qobject_cast<ColumnTestScreen *>(rootOfTab(tabs.at(1).get()));
    EXPECT_EQ(scanner->title(), QStringLiteral("栏目116"));
    EXPECT_EQ(scanner->prefixDomain, QStringLiteral("http://bar.example/"));
    EXPECT_FALSE(scanner->autoDismiss);
    EXPECT_EQ(scanner->resultNavigationController, tabs.at(1).get()) << "results go on the scanner's own stack";
    auto *commercialStreet = qobject_cast<ColumnTestScreen *>(rootOfTab(tabs.at(2).get()));
    EXPECT_EQ(commercialStreet->leftNaviButtonType(), 2);
    EXPECT_FALSE(commercialStreet->hidesBottomBarWhenPushed());
    auto *gate = qobject_cast<LoginTransitionViewController *>(rootOfTab(tabs.at(3).get()));
    EXPECT_EQ(gate->leftNaviButtonType(), 2);
}

// The real feed screen, not a stand-in, as the first tab: the screen the application opens on.
class FeedTabTest : public FrameTest
{
protected:
    FeedTabTest()
    {
        // The name and htext differ, so the test can tell which one the tab shows: it is htext.
        auto news = JurvanClip::fromDictionary(QJsonObject{{"clipId", 101}, {"name", QStringLiteral("本地新闻")},
                                                           {"htext", QStringLiteral("新闻")}, {"type", 0}});
        JurvanAppStatus::sharedInstance().userTabColumns = {news};
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
        WelmAppInfoManager::defaultManager().setNaviStyle(3);
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        JurvanHttpClient::setAPIHost(server.host());
    }
    ~FeedTabTest() override
    {
        JurvanAppStatus::sharedInstance().userTabColumns.clear();
        WelmAppInfoManager::defaultManager().setNaviStyle(0);
        UIViewControllerJVTabBarController::setTabClass({});
        JurvanAppDelegateServices::current()->setRootTabBarController(nullptr);
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }

    LocalServer server;
};

// The count of one tab relies on an empty list of more columns, since style 3 would otherwise add
// the more tab.
TEST_F(FeedTabTest, TheSelectedFeedTabShowsItsColumnsIconAndTitle)
{
    ASSERT_TRUE(ViewControllerRegistry::containsClass(QStringLiteral("FeedsViewController")));
    std::unique_ptr<pf::ViewController> root =
        RootInterfaceBuilder::rootViewControllerForManager(WelmAppInfoManager::defaultManager());
    auto *tabRoot = qobject_cast<JVTabBarController *>(root.get());
    ASSERT_NE(tabRoot, nullptr);
    // The returned view is not used; the call makes the controller have its view before the tab
    // bar is read.
    tabRoot->view();
    ASSERT_EQ(tabRoot->tabBar()->tabs().size(), 1);
    JVTab *tab = tabRoot->tabBar()->tabs().first();
    EXPECT_EQ(tabRoot->tabBar()->selectedTab(), tab);
    EXPECT_EQ(tab->title(pf::Control::Normal), QStringLiteral("新闻"));
    EXPECT_EQ(tab->currentTitle(), QStringLiteral("新闻"));
    EXPECT_FALSE(tab->image(pf::Control::Normal).isNull());
    EXPECT_FALSE(tab->currentImage().isNull()) << "the selected tab shows the pressed icon";
}

} // namespace
