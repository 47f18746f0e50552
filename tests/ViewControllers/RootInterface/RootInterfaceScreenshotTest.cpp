/*
 * Draws the root of each navigation style, the album and the first-run splash to image files, and
 * checks the texts and classes that can be checked without looking. Most tests go through
 * showRootOfStyle, which loads the sample columns, lets the builder make the root, puts it in a
 * navigation stack, fills the article lists and waits until the content has arrived. Only then is
 * a picture written, as an earlier one could show half-filled screens. The fixture changes the
 * bundle's display name for the pictures and restores it afterwards.
 */
#include "ViewControllers/ScreenshotTest.h"

#include "Core/Model/JurvanClip.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/ScreenTexts.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/RootInterface/RootInterfaceBuilder.h"
#include "ViewControllers/RootInterface/SplashView.h"
#include "ViewControllers/Shared/Share/AlbumBaseViewController.h"
#include "support/WaitUntil.h"

namespace {

// The root of every navigation style built by the root chooser from the sample portal's columns,
// as the application shows it after its start-up, drawn to screenshots/ for people to look at.
// The feeds and the forum are stand-ins listing each column's articles.
class RootInterfaceScreenshotTest : public frametest::ScreenshotTest
{
protected:
    RootInterfaceScreenshotTest()
    {
        // The old name is already kept in previousName, whose initializer runs before this body.
        MainBundle::setInfoValue(MainBundle::DisplayNameKey, QStringLiteral("云溪生活"));
        // The caller becomes the owner of the forum. The entry in lists only lets showRootOfStyle
        // reach it later to set its title and load its rows.
        registrations.registerClass(QStringLiteral("ForumViewController"), [this](const ScreenRequest &) {
            auto forum = std::make_unique<SampleArticleList>(true);
            lists.append(forum.get());
            return forum;
        });
    }
    ~RootInterfaceScreenshotTest() override
    {
        JurvanAppDelegateServices::current()->setRootTabBarController(nullptr);
        MainBundle::setInfoValue(MainBundle::DisplayNameKey, previousName);
    }

    // The root of the style in the application's root stack, as the shell shows it.
    pf::ViewController *showRootOfStyle(qint32 style)
    {
        // Set for the two tab bar styles before the columns are loaded and the root is built, so
        // that the value is in place when the feeds are created.
        feedsHaveOwnBar = style == RootInterfaceBuilder::TabBar || style == RootInterfaceBuilder::UnderlineTabBar;
        loadColumns(style);
        std::unique_ptr<pf::ViewController> root =
            RootInterfaceBuilder::rootViewControllerForManager(WelmAppInfoManager::defaultManager());
        // Taken before release() empties the unique_ptr, after which get() would return null. The
        // navigation controller takes over the root, so callers get a borrowed pointer and must
        // not delete it.
        pf::ViewController *shown = root.get();
        showRoot(new JurvanNavigationController(root.release()));
        // An entry can be null, so each is tested before use. Only lists shown as tabs take the
        // tab's title; the others keep the one they have.
        for (const auto &list : lists) {
            if (list && list->showAsTabbedView())
                list->setTitle(list->tabTitle());
            if (list)
                list->reloadData();
        }
        pf::NotificationCenter::defaultCenter().post(QStringLiteral("Notification_StartupFeedCompleted"));
        waitForContent();
        return shown;
    }
    // The root shows the texts (each a part of some text on screen).
    QString shootRootOfStyle(qint32 style, const char *name, const QStringList &texts)
    {
        pf::ViewController *root = showRootOfStyle(style);
        if (auto *tabs = qobject_cast<JVTabBarController *>(root)) {
            // Style 3 has the five columns and the more tab, which makes six; style 4 has the five
            // alone. EXPECT is used because ASSERT cannot return from a function with a result.
            EXPECT_EQ(tabs->viewControllers().size(), style == 3 ? 6 : 5) << "the sample's five tab columns";
        }
        writeShot(QString::fromLatin1(name));
        EXPECT_TRUE(uitest::showsTexts(&window(), texts)) << name;
        return QString::fromLatin1(root->metaObject()->className());
    }

    // Holds the name found before the constructor sets the sample one, for the destructor to put
    // back.
    QString previousName = MainBundle::infoValue(MainBundle::DisplayNameKey);
};

TEST_F(RootInterfaceScreenshotTest, StyleZeroIsTheDrawerHome)
{
    EXPECT_EQ(shootRootOfStyle(0, "root-style0-drawer",
                               {QStringLiteral("云溪生活"), QStringLiteral("端午龙舟赛报名开始 共设三个组别")}),
              QStringLiteral("ViewController"));
}

// Both styles must show the same texts and the same class; the second call builds and shows a
// fresh root of its own.
TEST_F(RootInterfaceScreenshotTest, StylesOneAndTwoAreTheTileGrid)
{
    const QStringList tiles{QStringLiteral("云溪生活"), QStringLiteral("本地新闻"), QStringLiteral("云溪论坛"),
                            QStringLiteral("美食探店"), QStringLiteral("便民服务"), QStringLiteral("二手市场"),
                            QStringLiteral("读者来稿")};
    EXPECT_EQ(shootRootOfStyle(1, "root-style1-tiles", tiles), QStringLiteral("RectangleViewController"));
    EXPECT_EQ(shootRootOfStyle(2, "root-style2-tiles", tiles), QStringLiteral("RectangleViewController"));
}

TEST_F(RootInterfaceScreenshotTest, StyleThreeIsTheDarkTabBarWithTheMoreTab)
{
    EXPECT_EQ(shootRootOfStyle(3, "root-style3-tabs",
                               {QStringLiteral("本地新闻"), QStringLiteral("新闻"), QStringLiteral("论坛"),
                                QStringLiteral("美食"), QStringLiteral("服务"), QStringLiteral("更多")}),
              QStringLiteral("JurvanSDTabBarViewController"));
}

TEST_F(RootInterfaceScreenshotTest, StyleFourIsTheUnderlineTabBar)
{
    EXPECT_EQ(shootRootOfStyle(4, "root-style4-tabs",
                               {QStringLiteral("本地新闻"), QStringLiteral("新闻"), QStringLiteral("论坛"),
                                QStringLiteral("美食"), QStringLiteral("服务")}),
              QStringLiteral("JurvanNewTabBarViewController"));
    // The root of the call above is still on screen, so this looks at the same tabs as the
    // picture.
    EXPECT_FALSE(uitest::showsTexts(&window(), {QStringLiteral("更多")})) << "no more tab in this style";
}

TEST_F(RootInterfaceScreenshotTest, TheMoreTabOfStyleThree)
{
    auto *tabs = qobject_cast<JVTabBarController *>(showRootOfStyle(3));
    ASSERT_NE(tabs, nullptr);
    // The more tab is the last one, as in the builder's tab list.
    tabs->setSelectedViewController(tabs->viewControllers().last());
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("root-style3-more"));
    // Searches the selected screen alone, so that texts in the tab bar cannot satisfy the check.
    EXPECT_TRUE(uitest::showsTexts(tabs->selectedViewController()->view(),
                                   {QStringLiteral("我要投稿"), QStringLiteral("视频看点"), QStringLiteral("往期汇编"),
                                    QStringLiteral("生活资讯"), QStringLiteral("图说云溪"), QStringLiteral("二手市场")}));
}

TEST_F(RootInterfaceScreenshotTest, AnAlbumOverTheApplication)
{
    auto *home = new JVBaseViewController;
    showRoot(new JurvanNavigationController(home));
    auto *album = new AlbumBaseViewController({QStringLiteral("portal.640.480.0.1"), QStringLiteral("portal.480.640.0.2"),
                                               QStringLiteral("portal.640.480.0.3")});
    // Page indexes start at 0, so index 1 of three pictures shows as "2/3".
    album->setCurrentPageIndex(1, false);
    home->presentViewController(album, false);
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("album"));
    // The whole list is compared: a single text of the home screen showing through would make it
    // fail.
    EXPECT_EQ(uitest::visibleTexts(&window()), QStringList{"2/3"}) << "the album covers the application";
}

TEST_F(RootInterfaceScreenshotTest, TheFirstRunSplash)
{
    // Gives the splash something to cover.
    showRootOfStyle(4);
    SplashView *splash = SplashView::showFirstRunSplash(&window(), {});
    ASSERT_TRUE(splash);
    // It shows at once and takes its picture when a worker has decoded it.
    const auto *picture = splash->findChild<pf::ImageView *>();
    ASSERT_TRUE(picture);
    // Without this wait the shot could be taken before the picture is there.
    ASSERT_TRUE(waitUntil([picture] { return !picture->image().isNull(); }));
    uitest::settle();
    writeShot(QStringLiteral("splash-first-run"));
    // Converted from the splash's own coordinates, so an offset in any view between it and the
    // window would show up here.
    EXPECT_EQ(splash->convertRectTo(splash->bounds(), nullptr), window().bounds()) << "over the whole screen";
    EXPECT_FALSE(splash->isHidden());
}

} // namespace
