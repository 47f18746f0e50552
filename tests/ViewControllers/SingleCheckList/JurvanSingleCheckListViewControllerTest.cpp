/*
 * Runs the single-choice list screen with a sample region list as both data source and delegate.
 * The regions come through a local server; the fixture waits for them, so test bodies start with a
 * filled table. Typing goes through the search field, and the sample list records the searches
 * that reach it, which the tests then compare. Further tests cover the keyboard inset, the grey
 * theme and the startup notification.
 */
#include "ViewControllers/FrameTestSupport.h"
#include "ViewControllers/SingleCheckList/SampleRegionList.h"

#include "Core/Config/StartupNotifications.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICommon/Search/JurvanSearchBar.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/SingleCheckList/SearchBarView.h"
#include "support/LocalServer.h"

#include <QLineEdit>

namespace {

using frametest::FrameTest;

class SingleCheckListTest : public FrameTest
{
protected:
    SingleCheckListTest()
    {
        // The context and the host must be set before the regions are loaded, or the request would
        // not go to the local server.
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        PortalAPIClient::setAPIHost(server.host());
        screen = new JurvanSingleCheckListViewController;
        screen->setTitle(QStringLiteral("选择地区"));
        screen->setTableDataSource(&regions);
        screen->setTableDelegate(&regions);
        regions.screen = screen;
        showRoot(new JurvanNavigationController(screen));
        // Loading starts after the screen is shown and its sources are set. The answer arrives
        // later, hence the wait.
        regions.load();
        EXPECT_TRUE(waitUntil([this] { return !regions.all.isEmpty(); }));
        uitest::settle();
    }
    ~SingleCheckListTest() override
    {
        // Closes what a test may have left open, the keyboard and any alert, and clears the shared
        // client's cache, so the next test starts from none of it.
        field()->resignFirstResponder();
        pf::OverlayDialog::dismissAllAsCancelled();
        uitest::settle();
        PortalAPIClient::sharedClient().clearConnectionCache();
    }

    pf::TextField *field() const { return screen->searchBarView()->searchBar()->searchField(); }
    // Setting the text from code does not announce an edit, so the event a real keystroke would
    // cause is sent by hand.
    void type(const QString &text)
    {
        field()->setText(text);
        field()->sendActionsForControlEvents(pf::Control::EditingChanged);
    }
    qreal bottomInset() const { return screen->tableView()->contentInset().bottom(); }

    uitest::ImmediateAnimations immediate;
    LocalServer server;
    SampleRegionList regions;
    // Becomes null by itself if the screen is deleted; the navigation controller was given the
    // screen, not this fixture.
    QPointer<JurvanSingleCheckListViewController> screen;
};

TEST_F(SingleCheckListTest, IsMadeByItsClassName)
{
    ScreenRequest request;
    request.className = QStringLiteral("JurvanSingleCheckListViewController");
    auto made = ViewControllerRegistry::make({request});
    auto *list = qobject_cast<JurvanSingleCheckListViewController *>(made.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->leftNaviButtonType(), 1) << "a back arrow";
}

TEST_F(SingleCheckListTest, ShowsTheSampleRegions)
{
    EXPECT_EQ(screen->navigationBar()->title(), "选择地区");
    EXPECT_EQ(screen->searchBarView()->placeholder(), "搜索");
    // The bar takes 64 points and the search bar 50, so the table starts at 114 and has 568 - 114
    // = 454 left.
    EXPECT_EQ(screen->tableView()->frame(), QRectF(0, 114, 320, 454));
    auto *first = qobject_cast<JurvanSelectedTableViewCell *>(
        screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->textLabel()->text(), regions.all.first()->name);
    EXPECT_EQ(first->detailTextLabel()->text(), regions.all.first()->distance + "米");
}

// Follows one search from focus to cancel. The search key and the right button each send the text,
// and emptying the field sends an empty one at once, while other typing sends nothing. Cancelling
// is reported as "nil", distinct from the empty text, and brings back the full list and the
// resting layout.
TEST_F(SingleCheckListTest, SearchesReachTheDelegateAsTexts)
{
    ASSERT_TRUE(field()->becomeFirstResponder());
    uitest::settle();
    EXPECT_EQ(screen->searchBarView()->frame(), QRectF(0, 13.5, 320, 50));
    EXPECT_TRUE(screen->searchBarView()->showsLeftButton());
    EXPECT_EQ(screen->tableView()->tableHeaderView(), screen->tableHeaderView());

    type(QStringLiteral("溪"));
    EXPECT_TRUE(regions.searches.isEmpty()) << "typing alone does not search";
    field()->editor()->returnPressed();
    screen->searchBarViewRightButtonTapped(screen->searchBarView());
    type(QString());
    EXPECT_EQ(regions.searches, QStringList({"溪", "溪", ""})) << "search key, 搜索, then the emptied field";
    EXPECT_EQ(screen->searchBarView()->frame().y(), 13.5) << "still searching until 取消";

    // Leaves unsent text in the field, so the cancel has something to clear.
    type(QStringLiteral("南山"));
    screen->searchBarView()->leftButtonTapped();
    uitest::settle();
    EXPECT_EQ(regions.searches.last(), "nil");
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_FALSE(field()->isFirstResponder());
    EXPECT_EQ(screen->searchBarView()->frame(), QRectF(0, 64, 320, 50));
    EXPECT_FALSE(screen->searchBarView()->showsRightButton());
    EXPECT_EQ(screen->tableView()->tableHeaderView(), nullptr);
    EXPECT_EQ(regions.shown.size(), regions.all.size());
}

TEST_F(SingleCheckListTest, ALongPasteIsCutBeforeTheDelegateSeesIt)
{
    ASSERT_TRUE(field()->becomeFirstResponder());
    // 150 characters are cut to the limit of 100 as soon as the edit is announced, so the search
    // sent afterwards already has the short text.
    type(QString(150, u'溪'));
    EXPECT_EQ(field()->text().size(), 100);
    EXPECT_EQ(pf::OverlayDialog::presentedCount(), 1) << "the length alert";
    field()->editor()->returnPressed();
    ASSERT_EQ(regions.searches.size(), 1);
    EXPECT_EQ(regions.searches.first().size(), 100);
}

TEST_F(SingleCheckListTest, TheBottomInsetFollowsTheSimulatedKeyboard)
{
    ASSERT_TRUE(field()->becomeFirstResponder());
    uitest::settle();
    EXPECT_EQ(bottomInset(), pf::SimulatedKeyboard::kHeight);

    // The keyboard says "will show" again, at the same height.
    const QRectF keyboard(0, 568 - 216, 320, 216);
    // The inset must be set to the keyboard's height, not added to: adding would give twice the
    // height after this second notification.
    pf::NotificationCenter::defaultCenter().post(
        pf::SimulatedKeyboard::WillShowNotification, {},
        {{pf::SimulatedKeyboard::FrameBeginUserInfoKey, keyboard}, {pf::SimulatedKeyboard::FrameEndUserInfoKey, keyboard}});
    EXPECT_EQ(bottomInset(), pf::SimulatedKeyboard::kHeight);

    field()->resignFirstResponder();
    // The inset may go a little after the field gives up focus, so this waits instead of checking
    // at once.
    EXPECT_TRUE(waitUntil([this] { return bottomInset() == 0; }));
}

TEST_F(SingleCheckListTest, GreyThemesAndStartUp)
{
    auto &config = WelmAppInfoManager::defaultManager();
    const QString theme = config.theme();
    // The theme has to be changed before the screen is built, as the colours are checked right
    // after view() loads it. The old theme is put back below, because the settings are shared.
    config.settings().theme = QStringLiteral("grey_st01");
    JurvanSingleCheckListViewController grey;
    grey.view();
    EXPECT_EQ(grey.navigationBar()->backgroundColor(), QColor(239, 239, 244));
    EXPECT_EQ(grey.searchBarView()->backgroundColor(), QColor(239, 239, 244));
    EXPECT_EQ(grey.tableHeaderView()->backgroundColor(), QColor(239, 239, 244));
    config.settings().theme = theme;

    int heard = 0;
    auto &center = pf::NotificationCenter::defaultCenter();
    // The counter is registered under the screen itself as observer. When the screen removes
    // itself on the first notification, the counter goes with it, so the second post is not heard
    // and the count stays at 1.
    center.addObserver(&grey, JurvanAppDelegateDidFinishStartupNotification,
                       [&](const pf::Notification &notification) {
                           ++heard;
                           grey.appDelegateDidFinishStartup(notification);
                       });
    center.post(JurvanAppDelegateDidFinishStartupNotification);
    center.post(JurvanAppDelegateDidFinishStartupNotification);
    EXPECT_EQ(heard, 1) << "the screen stops waiting after the first";
}

} // namespace
