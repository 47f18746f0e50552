#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SimpleGroupProduct.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/UiTestSupport.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"
#include "ViewControllers/Shop/JurvanFormShopRowCell.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"
#include "Core/Config/BuildSettings.h"
#include "ViewControllers/UserHome/JurvanUserHomeRegionTableHeaderView.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"
#include "ViewControllers/UserHome/OtherHomeOpenedScreen.h"
#include "ViewControllers/UserHome/OtherUserHomeViewController.h"
#include "ViewControllers/UserHome/UserGroupCell.h"
#include "ViewControllers/UserHome/UserHomeTableViewCell.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>
#include <QScopeGuard>

namespace {

// User 2003 of the sample portal owns one shop, 6001 "溪口早餐铺", phoned 5 times, with the
// owner's phone; aming (2001) signs in.
const QString kOwner = QStringLiteral("2003");

// The screens belong to the navigation stack, so the fixture watches them through QPointer and
// does not delete them.
class OtherUserHomeViewControllerTest : public articletest::ArticleScreenTest
{
protected:
    // Registers one factory per screen name; a factory notes the name and argument it was asked
    // with, which is what the tests compare later.
    OtherUserHomeViewControllerTest()
    {
        // The screens of later work stand in; the user's own lists are the application's.
        for (const char *name : {"PublicViewController", "ShopDetailViewController", "BuyerGroupProductDetailViewController",
                                 "UserCreatedGroupProductsViewController"}) {
            // The lambda needs its own copy of the name, as it runs long after the loop has ended.
            const QString className = QString::fromLatin1(name);
            registrations.registerClass(className, [this, className](const ScreenRequest &request) {
                auto screen = std::make_unique<OtherHomeOpenedScreen>();
                screen->className = className;
                screen->argument = request.argument;
                // Noted before ownership leaves with the return; the QPointer turns null once the
                // receiver deletes the screen.
                opened.append(screen.get());
                return screen;
            });
        }
    }

    // The home pushed over a first screen of the root stack, as avatars open it.
    OtherUserHomeViewController *openHome(const UserHomeOpening &opening)
    {
        // A further call in the same test builds a new stack, and first and stack then point to
        // the new pair.
        first = new OtherHomeOpenedScreen;
        stack = new JurvanNavigationController(first);
        showRoot(stack);
        auto *home = new OtherUserHomeViewController;
        // The hand-off has to come before the push, so that the home knows its user or id when it
        // is shown.
        home->takeHandOff(opening);
        stack->pushViewController(home, false);
        uitest::settle();
        return home;
    }
    // With an id alone the home has to fetch the user itself; with a user it does not ask for one.
    OtherUserHomeViewController *openById(const QString &userId) { return openHome({.userId = userId}); }
    OtherUserHomeViewController *openWithUser(const std::shared_ptr<JurvanUser> &user) { return openHome({.user = user}); }
    // The sample user as the server sends it.
    std::shared_ptr<JurvanUser> fetchUser(const QString &userId)
    {
        // Goes through the same facade as the application and blocks until the answer came. The
        // separate flag lets an answer without a user end the wait too; the caller then gets null
        // and has to check it.
        std::shared_ptr<JurvanUser> fetched;
        bool answered = false;
        JurvanSDLibraryProfile::getUserInfoWithUserId(userId, {}, [&](const QVariantMap &result) {
            fetched = result.value(JurvanSDLibraryProfile::DataKey).value<std::shared_ptr<JurvanUser>>();
            answered = true;
        });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        return fetched;
    }
    // The footer with the buttons is there once the page is built for a user, and absent without
    // one. It says nothing about the shops, which may still be on their way.
    static bool shown(OtherUserHomeViewController *home) { return home->tableView()->tableFooterView() != nullptr; }
    // The table rebuilt with the shops, not only the shops arrived.
    static bool shopsShown(OtherUserHomeViewController *home, qsizetype shops)
    {
        // Without a shops section the answer is false, even for a count of 0, so a home that gets
        // no shops has to be awaited with shown().
        for (const auto &section : home->dataSource())
            if (section->text == OtherUserHomeSections::ShopsTitle)
                return section->rows.size() == shops && shown(home);
        return false;
    }
    static void tapRow(OtherUserHomeViewController *home, const pf::IndexPath &path)
    {
        // Calls the delegate directly, so the row need not be scrolled into view. Settling
        // afterwards lets the pushed screen become the top one before the caller looks.
        home->tableView()->delegate()->tableViewDidSelectRowAtIndexPath(home->tableView(), path);
        uitest::settle();
    }
    static QStringList entryTexts(OtherUserHomeViewController *home)
    {
        QStringList texts;
        pf::TableView *table = home->tableView();
        // An empty table gives last = -1; the loop condition then stops before asking for the rows
        // of a section that does not exist.
        const int last = table->numberOfSections() - 1;
        for (int row = 0; last >= 0 && row < table->numberOfRowsInSection(last); ++row)
            texts.append(home->rowDataSourceForIndexPath(pf::IndexPath(last, row))->text);
        return texts;
    }
    static pf::IndexPath entryPath(OtherUserHomeViewController *home, const QString &text)
    {
        const int last = home->tableView()->numberOfSections() - 1;
        // The text has to be among the entries: an unknown one gives row -1. With the four entries
        // of a forum user in section 2, "TA的评论" gives section 2, row 2.
        return pf::IndexPath(last, int(entryTexts(home).indexOf(text)));
    }
    JurvanFormShopCell *shopCard(OtherUserHomeViewController *home, int section)
    {
        // Null when the first row of the section is no shop row, so callers check before use.
        // Waits ask for the card again on each round instead of keeping a pointer, so that they
        // also see a replaced cell.
        auto *row = qobject_cast<JurvanFormShopRowCell *>(home->tableView()->cellForRowAtIndexPath(pf::IndexPath(section, 0)));
        return row ? row->card() : nullptr;
    }
    // Counting these is how the tests show that something was asked once or not at all.
    QList<sample::RecordedRequest> requestsTo(const char *path) { return server.requests().to(QString::fromLatin1(path)); }
    static std::shared_ptr<SimpleGroupProduct> groupProduct(const QString &id, const QString &name, float price)
    {
        auto product = std::make_shared<SimpleGroupProduct>();
        product->productId = id;
        // Product "8801" gets the image id "group.200.200.0.8801".
        product->imageId = QStringLiteral("group.200.200.0.%1").arg(id);
        product->name = name;
        product->price = price;
        product->type = 2;
        return product;
    }

    // A member, because the registered factories capture this and write to opened.
    ScopedScreenRegistrations registrations;
    // Grows with each screen created by name and does not shrink when one is popped, so an empty
    // list means that none was asked for since the test began.
    QList<QPointer<OtherHomeOpenedScreen>> opened;
    // Built directly and not through the registrations, so it does not appear in opened.
    QPointer<OtherHomeOpenedScreen> first;
    QPointer<JurvanNavigationController> stack;
};

TEST_F(OtherUserHomeViewControllerTest, OpenedByIdItFetchesTheUserThenOnePageOfShops)
{
    OtherUserHomeViewController *home = openById(kOwner);
    // Waiting for the shops covers both fetches, as the shops are asked for after the user has
    // arrived.
    ASSERT_TRUE(waitUntil([&] { return shopsShown(home, 1); }));
    EXPECT_EQ(home->navigationBar()->title(), QStringLiteral("详细资料"));
    EXPECT_EQ(home->user()->userName, QStringLiteral("老街茶客"));
    ASSERT_EQ(requestsTo("/api/user/info").size(), 1);
    EXPECT_EQ(requestsTo("/api/user/info")[0].param(QStringLiteral("userId")), kOwner);
    const auto shops = requestsTo("/api/order/items");
    // One request, although a page may hold 20 shops: the single shop is no reason to ask for
    // more.
    ASSERT_EQ(shops.size(), 1);
    EXPECT_EQ(shops[0].param(QStringLiteral("userId")), kOwner);
    EXPECT_EQ(shops[0].param(QStringLiteral("size")), QStringLiteral("20"));

    // Shops, then the entries; the header is the centred one, without buttons or disclosure.
    ASSERT_EQ(home->tableView()->numberOfSections(), 2);
    EXPECT_EQ(home->sectionDataSourceForSection(0)->text, QStringLiteral("TA的店铺"));
    JurvanFormShopCell *card = shopCard(home, 0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->textLabel()->text(), QStringLiteral("溪口早餐铺"));
    EXPECT_EQ(card->accessoryTextLabel()->text(), QStringLiteral("拨打5次"));
    EXPECT_EQ(card->accessoryType(), JurvanShopCell::AccessoryPhone);
    // The row height has to match what the card computes for this shop at the table's width, or
    // the card would be cut off or leave a gap.
    EXPECT_EQ(home->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 0)).height(),
              JurvanFormShopCell::heightForForm(*home->shops()[0], home->tableView()->bounds().width()));
    JurvanUserHomeTableHeaderView *header = home->shownHeaderView();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(home->tableView()->tableHeaderView(), header);
    EXPECT_TRUE(header->buttonsHidden());
    EXPECT_EQ(header->accessoryType(), 0);
    EXPECT_EQ(header->levelTextLabel()->text(), QStringLiteral("老街茶客"));
    EXPECT_NE(header->viewWithTag(OtherUserHomeViewController::kHeaderLineTag), nullptr);
    EXPECT_EQ(home->footerButton(0)->titleLabel()->text(), QStringLiteral("发消息"));
    EXPECT_EQ(home->footerButton(1)->titleLabel()->text(), QStringLiteral("拉入黑名单"));
}

TEST_F(OtherUserHomeViewControllerTest, AGivenUserIsShownWithoutAskingForIt)
{
    // The name differs from the one the server has for this id, so a user fetched after all would
    // show up in the header. The shops are still asked for by the id.
    auto user = std::make_shared<JurvanUser>();
    user->userId = kOwner;
    user->userName = QStringLiteral("老街茶客（本地）");
    OtherUserHomeViewController *home = openWithUser(user);
    ASSERT_TRUE(waitUntil([&] { return shopsShown(home, 1); }));
    EXPECT_TRUE(requestsTo("/api/user/info").isEmpty());
    // Compares pointers: the home keeps the very object it was given, so a test can watch its own
    // user for changes the home makes.
    EXPECT_EQ(home->user(), user);
    EXPECT_EQ(home->shownHeaderView()->levelTextLabel()->text(), user->userName);
}

// Portal builds and applications of several regions show the region header; either way the
// header keeps its buttons and disclosure mark hidden, and a tap on it opens nothing.
TEST_F(OtherUserHomeViewControllerTest, TheHeaderVariantFollowsPortalAndRegions)
{
    // Both values are read before the loop changes them, to be set back at the end.
    const QString portal = BuildSettings::portalId();
    const bool regions = WelmAppInfoManager::defaultManager().supportMultiRegion();
    // Either setting alone is enough for the region header: no portal with several regions shows
    // it, and so does a portal with one region. With neither, the plain header stays.
    struct Case {
        QString portalId;
        bool multiRegion;
        bool region;
    } cases[] = {{QString(), false, false}, {QString(), true, true}, {QStringLiteral("yunxi"), false, true}};
    for (const Case &c : cases) {
        // Set before the home is opened, since the header is chosen while the page is built.
        BuildSettings::setPortalId(c.portalId);
        WelmAppInfoManager::defaultManager().setSupportMultiRegion(c.multiRegion);
        auto user = std::make_shared<JurvanUser>();
        user->userId = kOwner;
        user->userName = QStringLiteral("老街茶客");
        OtherUserHomeViewController *home = openWithUser(user);
        ASSERT_TRUE(waitUntil([&] { return shown(home); }));
        JurvanUserHomeTableHeaderView *header = home->shownHeaderView();
        // The region header is also a JurvanUserHomeTableHeaderView, so the cast tells the two
        // variants apart.
        EXPECT_EQ(qobject_cast<JurvanUserHomeRegionTableHeaderView *>(header) != nullptr, c.region) << c.multiRegion;
        EXPECT_TRUE(header->buttonsHidden());
        EXPECT_EQ(header->accessoryType(), 0);
        // Called directly; if the tap opened something, the top of the stack would no longer be
        // the home.
        home->tableHeaderViewTapped();
        uitest::settle();
        EXPECT_EQ(stack->topViewController(), home);
    }
    BuildSettings::setPortalId(portal);
    WelmAppInfoManager::defaultManager().setSupportMultiRegion(regions);
}

TEST_F(OtherUserHomeViewControllerTest, NoUserAndNoIdFetchesNothingAndShowsAnEmptyTable)
{
    OtherUserHomeViewController *home = openById(QString());
    // A request that must not happen cannot be waited for, so events run for a while to let a late
    // one show itself.
    processEventsFor(100);
    EXPECT_TRUE(server.requests().all().isEmpty());
    EXPECT_EQ(home->tableView()->numberOfSections(), 0);
    EXPECT_EQ(home->tableView()->tableHeaderView(), nullptr);
    EXPECT_EQ(home->tableView()->tableFooterView(), nullptr);
}

TEST_F(OtherUserHomeViewControllerTest, AFailedFetchSaysSoAndKeepsTheEmptyPage)
{
    // The sample server gives no user for this id, which the home reports with a toast.
    OtherUserHomeViewController *home = openById(QStringLiteral("99999"));
    ASSERT_TRUE(waitUntil([this] { return toastText() == QStringLiteral("获取数据失败"); }));
    EXPECT_EQ(home->user(), nullptr);
    EXPECT_EQ(home->tableView()->numberOfSections(), 0);
    // The shops wait for a user, so a failed user fetch must not be followed by a shops request.
    EXPECT_TRUE(requestsTo("/api/order/items").isEmpty());
}

// Blocking switches the buttons: "发消息" disabled and "取消拉黑"; unblocking switches them back.
TEST_F(OtherUserHomeViewControllerTest, BlockingAndUnblockingSwitchTheButtons)
{
    signIn(QStringLiteral("aming"));
    OtherUserHomeViewController *home = openById(kOwner);
    ASSERT_TRUE(waitUntil([&] { return shopsShown(home, 1); }));

    // The press goes through the control's own event, which also checks that the button is wired
    // to the block action.
    home->footerButton(1)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(toastText(), QStringLiteral("拉黑中…"));
    // The running request is held in blockOperation, and the busy toast is up before any answer
    // has come.
    EXPECT_NE(home->blockOperation(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("拉黑成功"); }));
    // The buttons get a wait of their own, because the success toast does not prove that the
    // footer has been rebuilt.
    ASSERT_TRUE(waitUntil([&] { return home->footerButton(1)->titleLabel()->text() == QStringLiteral("取消拉黑"); }));
    EXPECT_EQ(home->user()->blockedByMe, 1);
    EXPECT_FALSE(home->footerButton(0)->isEnabled());
    EXPECT_EQ(home->footerButton(0)->backgroundColor(), QColor(Qt::white));
    ASSERT_EQ(requestsTo("/api/contrib/block").size(), 1);
    EXPECT_EQ(requestsTo("/api/contrib/block")[0].param(QStringLiteral("uid")), kOwner);

    // The same button now unblocks: its action follows the user's flag, which went from 0 to 1 and
    // returns to 0 below.
    home->footerButton(1)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(toastText(), QStringLiteral("取消中…"));
    ASSERT_TRUE(waitUntil([&] { return home->footerButton(1)->titleLabel()->text() == QStringLiteral("拉入黑名单"); }));
    EXPECT_EQ(toastText(), QStringLiteral("取消成功"));
    EXPECT_TRUE(home->footerButton(0)->isEnabled());
    EXPECT_EQ(home->user()->blockedByMe, 0);
}

// A user without id: the facade refuses at once, so the busy toast gives way to the failure and
// nothing stays pending.
TEST_F(OtherUserHomeViewControllerTest, BlockingAUserWithoutIdFailsInsteadOfWaitingForever)
{
    signIn(QStringLiteral("aming"));
    // Both directions are tried, as blocking and unblocking go through different requests and show
    // different failure texts.
    for (const bool blocked : {false, true}) {
        auto user = std::make_shared<JurvanUser>();
        user->userName = QStringLiteral("无名氏");
        user->blockedByMe = blocked ? 1 : 0;
        OtherUserHomeViewController *home = openWithUser(user);
        // Waits with shown(), because a user without id gets no shops and shopsShown() would run
        // into its time limit.
        ASSERT_TRUE(waitUntil([&] { return shown(home); }));
        home->footerButton(1)->sendActionsForControlEvents(pf::Control::TouchUpInside);
        const QString failed = blocked ? QStringLiteral("取消失败") : QStringLiteral("拉黑失败");
        ASSERT_TRUE(waitUntil([&] { return toastText() == failed; })) << blocked;
        EXPECT_EQ(home->blockOperation(), nullptr);
        // A failure must leave the flag as it was, or the button would offer the wrong action next
        // time.
        EXPECT_EQ(user->blockedByMe, blocked ? 1 : 0);
    }
    // The refusal comes before anything is sent, so neither path may have reached the server.
    EXPECT_TRUE(requestsTo("/api/contrib/block").isEmpty());
    EXPECT_TRUE(requestsTo("/api/contrib/removeBlock").isEmpty());
    EXPECT_TRUE(requestsTo("/api/order/items").isEmpty()) << "no shops are asked without an id";
}

TEST_F(OtherUserHomeViewControllerTest, ARecordedCallRaisesTheCardsCountWithoutAFetch)
{
    OtherUserHomeViewController *home = openById(kOwner);
    ASSERT_TRUE(waitUntil([&] { return shopsShown(home, 1); }));
    // An unknown shop and a notification without an object come first and must be ignored. The
    // count starts at 5, so exactly 6 shows that just the third one was counted; 7 or 8 would mean
    // that a stray one was too.
    pf::NotificationCenter::defaultCenter().post(JurvanFormPhoneDidCallNotification, QStringLiteral("9999"));
    pf::NotificationCenter::defaultCenter().post(JurvanFormPhoneDidCallNotification);
    pf::NotificationCenter::defaultCenter().post(JurvanFormPhoneDidCallNotification, QStringLiteral("6001"));
    ASSERT_TRUE(waitUntil([&] {
        JurvanFormShopCell *card = shopCard(home, 0);
        return card && card->accessoryTextLabel()->text() == QStringLiteral("拨打6次");
    }));
    EXPECT_EQ(home->shops()[0]->times, QStringLiteral("6"));
    // Still the one request from opening: the new count is worked out on the page and not fetched.
    EXPECT_EQ(requestsTo("/api/order/items").size(), 1);
}

// The card's call button: the sheet with the owner's number; dialling records the call, and the
// recorded call raises the count on the card.
TEST_F(OtherUserHomeViewControllerTest, DiallingAShopRecordsTheCallAndRaisesItsCount)
{
    // With recording on, opened URLs are collected and can be counted below.
    pf::UrlOpener::shared().setRecording(true);
    OtherUserHomeViewController *home = openById(kOwner);
    ASSERT_TRUE(waitUntil([&] { return shopsShown(home, 1); }));
    JurvanFormShopCell *card = shopCard(home, 0);
    ASSERT_NE(card, nullptr);
    card->accessoryButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    // The sheet is looked up among the window's children, and exactly one is required so that the
    // button index below refers to the right sheet.
    const auto sheets = window().findChildren<pf::ActionSheet *>();
    ASSERT_EQ(sheets.size(), 1);
    pf::ActionSheet *sheet = sheets.first();
    EXPECT_EQ(sheet->buttonTitle(sheet->destructiveButtonIndex()), QStringLiteral("拨打电话"));
    // Dismissing with the dial button's index stands for a tap on it; the destructive button is
    // the one that dials.
    sheet->dismissWithClickedButtonIndex(sheet->destructiveButtonIndex(), false);
    // The count changes after the recorded call comes back as a notification, so it has to be
    // awaited: 5 becomes 6.
    ASSERT_TRUE(waitUntil([&] {
        JurvanFormShopCell *shownCard = shopCard(home, 0);
        return shownCard && shownCard->accessoryTextLabel()->text() == QStringLiteral("拨打6次");
    }));
    EXPECT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1);
    // One dial gives one opened URL and one recorded call, with no second fetch of the shops.
    ASSERT_EQ(requestsTo("/api/user/click").size(), 1);
    EXPECT_EQ(requestsTo("/api/order/items").size(), 1);
    pf::UrlOpener::shared().setRecording(false);
}

TEST_F(OtherUserHomeViewControllerTest, TheHomeButtonTellsTheConversationBeforeGoingToTheRoot)
{
    OtherUserHomeViewController *home = openById(kOwner);
    ASSERT_TRUE(waitUntil([&] { return shown(home); }));
    QObject observer;
    // Starts at -1, so a notification that is not posted at all differs from one posted at any
    // depth.
    qsizetype depthWhenPosted = -1;
    pf::NotificationCenter::defaultCenter().addObserver(&observer, OtherUserHomeViewController::WillPopToRootNotification,
                                                        [&](const pf::Notification &) {
                                                            // The depth is taken inside the callback, since
                                                            // afterwards the stack has changed: first screen and
                                                            // home make 2, and after the pop it would be 1.
                                                            depthWhenPosted = stack->viewControllers().size();
                                                        });
    home->homeButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    EXPECT_EQ(depthWhenPosted, 2) << "posted while the home is still on the stack";
    // The pop may take longer than settling, so the first screen is awaited.
    ASSERT_TRUE(waitUntil([&] { return stack->topViewController() == first; }));
}

TEST_F(OtherUserHomeViewControllerTest, RowsAndButtonsOpenTheirScreensByName)
{
    signIn(QStringLiteral("aming"));
    // The switch is the application's: later tests in this process find it as it was.
    const QScopeGuard restoreForum([hadForum = JurvanAppStatus::sharedInstance().hasForum] {
        JurvanAppStatus::sharedInstance().hasForum = hadForum;
    });
    JurvanAppStatus::sharedInstance().hasForum = true;
    // A real user from the server is extended with likes, one group buy and a cursor, so that
    // every kind of section is present: group buys in section 0, shops in 1, entries in 2. The
    // index paths below depend on that order.
    auto user = fetchUser(kOwner);
    ASSERT_TRUE(user);
    user->showLike = true;
    user->groups = QList<std::shared_ptr<SimpleGroupProduct>>{groupProduct(QStringLiteral("8801"), QStringLiteral("土鸡蛋三十枚"), 25.5f)};
    user->groupNext = QStringLiteral("20");
    OtherUserHomeViewController *home = openWithUser(user);
    ASSERT_TRUE(waitUntil([&] { return shopsShown(home, 1); }));
    EXPECT_EQ(entryTexts(home), (QStringList{"TA的发帖", "喜欢的文章", "TA的评论", "TA的发文"}));

    auto top = [&] { return qobject_cast<OtherHomeOpenedScreen *>(stack->topViewController()); };
    // Returns to the home without animation, so the next tap starts from the same stack.
    auto back = [&] {
        stack->popToViewController(home, false);
        uitest::settle();
    };
    // The user's lists are the application's own screens, set up through their properties.
    struct Case {
        QString row;
        const char *className;
        const char *idProperty;
        int requestType;
    } cases[] = {
        {"TA的发帖", "OtherUserForumViewController", "userID", -1},
        {"喜欢的文章", "OtherUserMessagesViewController", "userId", 0},
        {"TA的评论", "OtherUserMessagesViewController", "userId", 1},
        {"TA的发文", "OtherUserPostsListViewController", "userId", -1},
    };
    for (const Case &c : cases) {
        tapRow(home, entryPath(home, c.row));
        pf::ViewController *list = stack->topViewController();
        ASSERT_NE(list, home) << c.row.toStdString();
        EXPECT_STREQ(list->metaObject()->className(), c.className);
        EXPECT_EQ(list->title(), c.row);
        // Read by property name, because the screens are set up that way: a misspelt name would
        // give an empty string here and fail.
        EXPECT_EQ(list->property(c.idProperty).toString(), kOwner);
        if (c.requestType >= 0)
            EXPECT_EQ(list->property("requestType").toInt(), c.requestType);
        back();
    }

    // The group buy's id travels as the argument of the request, while the shop below gets its id
    // through the formId property.
    tapRow(home, pf::IndexPath(0, 0));
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->className, QStringLiteral("BuyerGroupProductDetailViewController"));
    EXPECT_EQ(top()->argument, QStringLiteral("8801"));
    EXPECT_TRUE(top()->hidesBottomBarWhenPushed());
    back();
    tapRow(home, pf::IndexPath(1, 0));
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->className, QStringLiteral("ShopDetailViewController"));
    EXPECT_EQ(top()->formId, QStringLiteral("6001"));
    back();
    home->showAllGroupProducts();
    uitest::settle();
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->className, QStringLiteral("UserCreatedGroupProductsViewController"));
    EXPECT_EQ(top()->userId, kOwner);
    back();
    // The conversation screen is told the partner through taskId and taskType and takes the user's
    // name as its title.
    home->footerButton(0)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->className, QStringLiteral("PublicViewController"));
    EXPECT_EQ(top()->taskId, kOwner);
    EXPECT_EQ(top()->taskType, 1);
    EXPECT_EQ(top()->leftNaviButtonType(), 1);
    EXPECT_EQ(top()->title(), QStringLiteral("老街茶客"));
    back();

    // Without a registered screen nothing opens.
    registrations.unregisterClass(QStringLiteral("ShopDetailViewController"));
    // The tap must leave the stack unchanged when the name has no factory.
    tapRow(home, pf::IndexPath(1, 0));
    EXPECT_EQ(stack->topViewController(), home);
}

TEST_F(OtherUserHomeViewControllerTest, SendingAMessageFollowsTheOpenerAndTheOthersBlock)
{
    signIn(QStringLiteral("aming"));
    auto user = fetchUser(kOwner);
    ASSERT_TRUE(user);
    // Opened as if from a conversation with this user, where sending a message should lead back
    // instead of stacking a second conversation.
    OtherUserHomeViewController *home =
        openHome({.user = user, .sendMessageType = OtherUserHomeViewController::BackToConversation});
    ASSERT_TRUE(waitUntil([&] { return shown(home); }));
    home->sendMessage();
    ASSERT_TRUE(waitUntil([&] { return stack->topViewController() == first; })) << "back to the conversation";
    // Going back creates no screen by name, so nothing may have been noted.
    EXPECT_TRUE(opened.isEmpty());

    // The same user object is used again with the other's block set, in a new stack and with the
    // default opener. The block is checked first, so a toast appears and the home stays on top.
    user->blockedByOther = 1;
    OtherUserHomeViewController *blocked = openWithUser(user);
    ASSERT_TRUE(waitUntil([&] { return shown(blocked); }));
    blocked->sendMessage();
    EXPECT_EQ(toastText(), QStringLiteral("你已被对方屏蔽，无法发送消息"));
    EXPECT_EQ(stack->topViewController(), blocked);
}

} // namespace
