/*
 * Tests the "more" tab, a table of columns in which each one opens its own screen. The fixture
 * points the HTTP client at a local server, registers recording screens under the real class names
 * and puts the tab at the root of a navigation stack. The tests set the columns, open one and read
 * what was presented over the stack or pushed onto it. Login type, portal id and current user
 * change what the tab shows, and since they are process-wide, the destructor puts them back.
 */
#include "ViewControllers/ColumnTestScreens.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/Support/CodingList.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/TabBarNavigation/MoreTabCell.h"
#include "ViewControllers/TabBarNavigation/MoreTabViewController.h"
#include "support/LocalServer.h"

#include <QUrlQuery>
#include <QJsonObject>

namespace {

using frametest::FrameTest;

// Makes a column from the fields that matter here. The id has to be numeric, as toInt() turns
// other text into 0, and sub and layout are written after the parsing, so they replace whatever
// the parser set.
std::shared_ptr<JurvanClip> column(const QString &id, qint32 type, qint32 sub = 0, qint32 layout = 1)
{
    auto clip = JurvanClip::fromDictionary(QJsonObject{{"clipId", id.toInt()}, {"name", "栏目" + id}, {"type", type}});
    clip->sub = sub;
    clip->layout = layout;
    return clip;
}

class MoreTabViewControllerTest : public FrameTest
{
protected:
    MoreTabViewControllerTest()
    {
        // App id, client context and host come before the controller, so a request it makes while
        // being built goes to the local server.
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        JurvanHttpClient::setAPIHost(server.host());
        more = new MoreTabViewController;
        more->setTitle(QStringLiteral("更多"));
        root = new JurvanNavigationController(more);
    }
    ~MoreTabViewControllerTest() override
    {
        pf::OverlayDialog::dismissAllAsCancelled();
        // A portal id left behind could add the region section to the table of a later test.
        BuildSettings::setPortalId(QString());
        WelmAppInfoManager::defaultManager().settings().loginType = 0;
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }

    void show()
    {
        showRoot(root);
        uitest::settle();
    }
    // The class of what the root stack now presents, or of the pushed top screen.
    QString presented() const
    {
        // Screens are expected inside a navigation controller of their own. Without one the result
        // is empty, so a screen presented bare also reads as nothing presented.
        auto *wrapper = qobject_cast<pf::NavigationController *>(root->presentedViewController());
        return wrapper ? wrapper->topViewController()->objectName() : QString();
    }
    // The first entry of the stack is the tab itself, so only a second one counts as pushed.
    QString pushed() const { return root->viewControllers().size() > 1 ? root->topViewController()->objectName() : QString(); }

    LocalServer server;
    RegisteredColumnScreens screens;
    uitest::ImmediateAnimations immediate;
    QPointer<MoreTabViewController> more;
    QPointer<JurvanNavigationController> root;
};

TEST_F(MoreTabViewControllerTest, OneSectionOfColumnsAndTheRegionSectionWhenMultiRegion)
{
    // Five different types, so the icon check below covers more than one kind of column.
    more->setColumns({column("1", 0), column("2", 4), column("3", 13), column("4", 16), column("5", 19)});
    show();
    pf::TableView *table = more->tableView();
    EXPECT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(table->numberOfRowsInSection(0), 5);
    for (int row = 0; row < 5; ++row) {
        auto *shown = qobject_cast<MoreTabCell *>(table->cellForRowAtIndexPath(pf::IndexPath(0, row)));
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->iconImageView()->image().isNull()) << "every column's row has its icon: " << row;
    }
    EXPECT_EQ(table->rectForRowAtIndexPath(pf::IndexPath(0, 0)).height(), 45);
    EXPECT_LT(table->rectForRowAtIndexPath(pf::IndexPath(0, 0)).top(), 1) << "the rows start right under the bar";
    // The footer is 45 high while this is the only section and shrinks to 0.1 once the region
    // section follows.
    EXPECT_EQ(table->rectForFooterInSection(0).height(), 45);
    auto *cell = qobject_cast<MoreTabCell *>(table->cellForRowAtIndexPath(pf::IndexPath(0, 1)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel()->text(), QStringLiteral("栏目2"));

    // The portal id and the user's region bring in the second section. The table is reloaded by
    // hand so that it asks for its sections again.
    BuildSettings::setPortalId(QStringLiteral("yunxi-portal"));
    auto user = std::make_shared<JurvanUser>();
    user->region = std::make_shared<JurvanRegion>();
    user->region->name = QStringLiteral("云溪县");
    JurvanSDLibraryAccount::setCurrentUser(user, false);
    table->reloadData();
    uitest::settle();
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(1), 1);
    EXPECT_EQ(table->rectForHeaderInSection(1).height(), 39);
    // Compared with a tolerance, since 0.1 has no exact binary form and the height comes out of
    // rectangle arithmetic.
    EXPECT_NEAR(table->rectForFooterInSection(0).height(), 0.1, 1e-9);
    auto *region = qobject_cast<MoreTabCell *>(table->cellForRowAtIndexPath(pf::IndexPath(1, 0)));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->titleLabel()->text(), QStringLiteral("云溪县"));
    auto *title = table->headerViewForSection(1)->findChild<pf::Label *>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("所在地"));
    EXPECT_EQ(title->frame().bottom(), 31);

    // A tap is played in two steps: the row is selected, then the delegate method is called
    // directly.
    table->selectRowAtIndexPath(pf::IndexPath(1, 0), false, pf::TableView::ScrollPosition::None);
    more->tableViewDidSelectRowAtIndexPath(table, pf::IndexPath(1, 0));
    uitest::settle();
    EXPECT_EQ(pushed(), QStringLiteral("JurvanRegionsListViewController"));
}

TEST_F(MoreTabViewControllerTest, TheColumnsNotificationReplacesTheRowsOnTheNextTurn)
{
    more->setColumns({column("1", 0)});
    show();
    // The notification carries the columns as a variant list, so they have to pass through
    // CodingList to be read back.
    pf::NotificationCenter::defaultCenter().post(TabMoreClipsDidChangeNotification,
                                                 CodingList::toVariantList(QList<std::shared_ptr<JurvanClip>>{
                                                     column("5", 0), column("6", 4), column("7", 5)}));
    // Between the post and the next turn the data holds 3 columns while the table still counts 1
    // row. Code that runs in this gap must not use one to index the other.
    EXPECT_EQ(more->data().size(), 3);
    EXPECT_EQ(more->tableView()->numberOfRowsInSection(0), 1) << "the table reloads on the next turn";
    uitest::settle();
    EXPECT_EQ(more->tableView()->numberOfRowsInSection(0), 3);
}

TEST_F(MoreTabViewControllerTest, ColumnsOpenTheirScreensAsTheRouteTableSays)
{
    // One of the two names is filled in each case. The empty one is checked as well, so a screen
    // that opens the wrong way fails.
    struct Case {
        std::shared_ptr<JurvanClip> clip;
        QString presented;
        QString pushed;
    };
    // The arguments are id, type, sub and layout. Columns 2, 3 and 4 differ only in sub (2, 3 and
    // 5) and open three different screens; columns 5 and 7 differ only in layout, 64 against 1.
    const Case cases[] = {
        {column("1", 6, 1), "ShopListViewController", ""},
        {column("2", 0, 2), "", "JurvanServiceProviderListViewController"},
        {column("3", 0, 3), "", "CouponFeedListViewController"},
        {column("4", 0, 5), "", "CommercialColumnViewController"},
        {column("5", 0, 0, 64), "JurvanSecondhandViewController", ""},
        {column("6", 2, 0, 128), "JurvanFeedForumViewController", ""},
        {column("7", 0, 0, 1), "JVNavigationBarViewController", ""}, // the feed under a bar
        {column("8", 3), "JVNavigationBarViewController", ""},
        {column("9", 4), "ForumViewController", ""},
        {column("10", 19), "SPCategoryViewController", ""},
        {column("11", 1), "JVSDExternalViewController", ""},
    };
    show();
    for (const Case &c : cases) {
        more->presentControllerOfClip(c.clip);
        uitest::settle();
        EXPECT_EQ(presented(), c.presented) << c.clip->clipId.toStdString();
        EXPECT_EQ(pushed(), c.pushed) << c.clip->clipId.toStdString();
        // Both ways of opening are undone after each case, or the next one would still find the
        // previous screen.
        if (root->presentedViewController())
            root->dismissViewController(false);
        root->popToRootViewController(false);
        uitest::settle();
    }
    // Reads the flag from the screen made last, so nothing else may be opened between this call
    // and the check.
    more->presentControllerOfClip(column("12", 0, 4));
    uitest::settle();
    EXPECT_FALSE(screens.last()->segmentedBarHidden) << "sub 4 keeps the sort bar";
    root->popToRootViewController(false);

    more->presentControllerOfClip(column("13", 3, 0, 10));
    uitest::settle();
    // The presented controller is the navigation wrapper, so the bar screen is searched for by
    // name among its children.
    auto *wrapper = qobject_cast<ColumnTestScreen *>(root->presentedViewController()->findChild<ColumnTestScreen *>(
        QStringLiteral("JVNavigationBarViewController")));
    ASSERT_NE(wrapper, nullptr);
    auto *liked = qobject_cast<ColumnTestScreen *>(wrapper->child());
    ASSERT_NE(liked, nullptr);
    EXPECT_EQ(liked->sourceType, 2);
    // This feed is not tied to the column: it gets source 2 and no clip, and only the layout
    // number 10 is passed on.
    EXPECT_EQ(liked->clip, nullptr);
    EXPECT_EQ(liked->layoutType, 10);
    EXPECT_TRUE(liked->hideBottomButtons);
    // The inner feed is given the outer screen's bar, so the two share one bar object.
    EXPECT_EQ(liked->givenBar, wrapper->navigationBar());
    root->dismissViewController(false);
    uitest::settle();

    // A feed column shows its own feed under a bar whose "关闭" leaves it.
    const auto feed = column("14", 0, 0, 1);
    more->presentControllerOfClip(feed);
    uitest::settle();
    wrapper = root->presentedViewController()->findChild<ColumnTestScreen *>(QStringLiteral("JVNavigationBarViewController"));
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->leftNaviButtonType(), 0);
    auto *columnFeed = qobject_cast<ColumnTestScreen *>(wrapper->child());
    ASSERT_NE(columnFeed, nullptr);
    // Unlike the type 3 column above, a type 0 column hands its own clip to the feed, with source
    // 1.
    EXPECT_EQ(columnFeed->clip, feed);
    EXPECT_EQ(columnFeed->sourceType, 1);
    EXPECT_EQ(columnFeed->givenBar, wrapper->navigationBar());
}

TEST_F(MoreTabViewControllerTest, LoginColumnsAskAnAnonymousUserFirstAndTheShareColumnWaitsForItsTexts)
{
    show();
    // No user is set at this point, and a type 14 column then leads to a question instead of a
    // screen.
    more->presentControllerOfClip(column("14", 14));
    uitest::settle();
    EXPECT_EQ(presented(), QString()) << "anonymous: the bind question instead";
    auto *question = window().findChild<pf::AlertView *>();
    ASSERT_NE(question, nullptr);
    // Answers the question by calling the alert's handler; the button at index 1 leads on to the
    // login page.
    more->clickedButtonAtIndex(question, 1);
    uitest::settle();
    EXPECT_EQ(presented(), QStringLiteral("JurvanNewLoginViewController"));
    root->dismissViewController(false);
    // The alert has to go before the next part, which expects the home to open without a question.
    pf::OverlayDialog::dismissAllAsCancelled();
    uitest::settle();

    // Under this login type the VIP state alone lets the user in, although there is still no
    // current user.
    WelmAppInfoManager::defaultManager().settings().loginType = 1;
    JurvanAppStatus::sharedInstance().setIsVipNow(true);
    more->presentControllerOfClip(column("15", 14));
    uitest::settle();
    EXPECT_EQ(presented(), QStringLiteral("UserHomeViewController")) << "a VIP passes";
    // Reset here because the status object is shared and the fixture's destructor does not touch
    // this flag.
    JurvanAppStatus::sharedInstance().setIsVipNow(false);
    root->dismissViewController(false);
    uitest::settle();

    more->presentControllerOfClip(column("20", 20));
    // Checked without a settle, before the reply with the share texts can be handled: the toast is
    // up and no screen opens.
    EXPECT_NE(JVSDUtilitiesToast::toastViewForGravity(JVSDUtilitiesToast::kGravityCenter, {}), nullptr);
    EXPECT_EQ(presented(), QString());
    JVSDUtilitiesToast::removeToastFromParentView();
    // The texts come from the local server, so the subject and body can only be read once the app
    // record has arrived.
    ASSERT_TRUE(waitUntil([this] { return more->appSharing()->app() != nullptr; }));
    EXPECT_EQ(more->appSharing()->mailSubject(), QStringLiteral("推荐你用「云溪生活」"));
    EXPECT_TRUE(QUrlQuery(more->appSharing()->mailLink())
                    .queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("县城新闻")));
}

TEST_F(MoreTabViewControllerTest, UserHomeRoutesOpenTheHomeFromItsColumnAndWaitForTheView)
{
    more->setColumns({column("1", 0), column("2", 14)});
    // Requested before the view exists, so it has to be kept until show() and then open the type
    // 14 column, which leads to the home.
    more->showCouponsList();
    show();
    EXPECT_EQ(presented(), QStringLiteral("UserHomeViewController"));
    // The whole list is compared, so a request passed on twice would fail.
    EXPECT_EQ(screens.last()->calls, QStringList({"showMyCoupons"}));
    EXPECT_EQ(screens.last()->title(), QStringLiteral("个人中心"));
    root->dismissViewController(false);
    uitest::settle();

    // Without a type 14 column there is no way to the home, and the request has to open nothing.
    more->setColumns({column("1", 0)});
    // Drops the record of the screens made so far, so the final check counts only what the next
    // call makes.
    screens.forget();
    more->pushToUserHome();
    uitest::settle();
    EXPECT_TRUE(screens.made().isEmpty());
}

} // namespace
