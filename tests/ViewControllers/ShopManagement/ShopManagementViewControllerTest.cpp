/*
 * Drives the shop menu and the screens behind it against the sample portal. A test fetches a shop,
 * opens its menu, selects rows or confirms a deletion, and then looks at the top of the navigation
 * stack, the toast, the alert and the requests the server recorded. The fixture collects the
 * posted deletion notices, which tell a real deletion from a refused one. Replies arrive through
 * the event loop, so a check that depends on one has to wait for it first.
 */
#include "ViewControllers/ShopManagement/ShopManagementTestSupport.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/Coupon/CouponManagementListViewController.h"
#include "ViewControllers/Seller/Member/ShopMemberManageViewController.h"
#include "ViewControllers/Seller/ShopManagement/DeliverySettingViewController.h"
#include "ViewControllers/Seller/ShopManagement/ShopManagementBadgeTableViewCell.h"
#include "ViewControllers/Seller/ShopManagement/ShopManagementViewController.h"
#include "ViewControllers/Seller/ShopManagement/WithdrawDeleteShopViewController.h"
#include "ViewControllers/Seller/Withdraw/WithdrawSettingViewController.h"
#include "ViewControllers/Shop/CreatedShopListViewController.h"
#include "sample/ReplyHold.h"
#include "support/ScopedScreenRegistrations.h"

namespace {

using Menu = ShopManagementViewController;

class ShopManagementViewControllerTest : public shopmanagementtest::ShopManagementScreenTest
{
protected:
    // The base class has already signed in xiaobian when this body runs. Payment is switched on so
    // that the withdrawal row is part of the menu unless a test turns it off.
    ShopManagementViewControllerTest()
    {
        WelmAppInfoManager::defaultManager().setPay(true);
        pf::NotificationCenter::defaultCenter().addObserver(&watch, JurvanFormViewControllerDidDeleteFormNotification,
                                                            [this](const pf::Notification &n) {
                                                                // The notice carries the deleted shop as its object;
                                                                // keeping the pointer lets a test compare it with
                                                                // the menu's own form.
                                                                deleted.append(n.object().value<pf::CodingPtr>());
                                                            });
        // Each test starts with these three shops unvisited, whatever an earlier test opened.
        for (const char *id : {"79001", "79002", "79003"})
            pf::UserDefaults::standardUserDefaults().setObject(QVariant(), QStringLiteral("shop_delivery_") + id);
    }
    ~ShopManagementViewControllerTest() override { WelmAppInfoManager::defaultManager().setPay(false); }

    Menu *openMenu(const QString &formId)
    {
        auto *menu = new Menu;
        menu->setForm(fetchShop(formId));
        return open(menu);
    }
    // Reads the data source and not the labels, so rows outside the visible area count as well.
    // The sections are joined in order, which puts the edit row of section 1 last.
    QStringList rowTexts(Menu *menu)
    {
        QStringList texts;
        for (const auto &section : menu->dataSource().dataSource())
            for (const auto &row : section->rows)
                texts << row->text;
        return texts;
    }
    // Calls the selection method directly, so the row need not be visible. Settling lets the
    // pushed screen arrive before the caller looks at the stack.
    void tapRow(Menu *menu, int section, int row)
    {
        menu->dataSource().tableViewDidSelectRowAtIndexPath(menu->tableView(), pf::IndexPath(section, row));
        uitest::settle();
    }
    // Returns once the question is answered, without waiting for the server. The caller has to
    // wait for the toast or the next screen.
    void confirmDeletion(Menu *menu)
    {
        menu->deleteButtonTapped();
        answerAlert(QStringLiteral("确定"));
    }

    QObject watch;
    QList<pf::CodingPtr> deleted;
};

TEST_F(ShopManagementViewControllerTest, RowsFollowTheShopAndTheApplicationAndOpenTheirScreens)
{
    ScopedScreenRegistrations registrations;
    // The name now makes a plain pf::ViewController, which is why row 4 below expects exactly that
    // class.
    registrations.registerClass(QStringLiteral("ProductManagementViewController"),
                                [](const ScreenRequest &) { return std::make_unique<pf::ViewController>(); });
    Menu *menu = openMenu(QStringLiteral("79001"));
    EXPECT_EQ(rowTexts(menu), (QStringList{"优惠券管理", "会员管理", "配送设置", "收款管理", "商品管理", "编辑资料"}));
    // The list above has six texts, but the edit row belongs to section 1, so section 0 counts
    // five.
    EXPECT_EQ(menu->tableView()->numberOfRowsInSection(0), 5);
    EXPECT_EQ(menu->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 0)).height(), 45);

    // Row 2, the delivery settings, is left out because opening it stores the visit and clears the
    // dot; the next test covers it.
    const struct
    {
        int row;
        const QMetaObject *screen;
    } opened[] = {
        {0, &CouponManagementListViewController::staticMetaObject},
        {1, &ShopMemberManageViewController::staticMetaObject},
        {3, &WithdrawSettingViewController::staticMetaObject},
        {4, &pf::ViewController::staticMetaObject},
    };
    for (const auto &o : opened) {
        tapRow(menu, 0, o.row);
        // Fatal, because a row that opens nothing would leave the menu itself to be compared in
        // the checks that follow.
        ASSERT_NE(top(), menu) << o.row;
        // Comparing meta objects demands the exact class, where qobject_cast would also accept a
        // subclass.
        EXPECT_EQ(top()->metaObject(), o.screen) << o.row;
        if (auto *coupons = qobject_cast<CouponManagementListViewController *>(top()))
            EXPECT_EQ(coupons->form(), menu->form());
        // Going back before the next tap keeps the opened screens from piling up, so the stack
        // ends with the menu and the one screen under it.
        stack->popToViewController(menu, false);
        uitest::settle();
    }
    EXPECT_EQ(stack->viewControllers().size(), 2);

    WelmAppInfoManager::defaultManager().setPay(false);
    Menu *plain = openMenu(QStringLiteral("79002"));
    // Shop 79002 shows no member row and payment is now off, so both optional rows are gone at
    // once.
    EXPECT_EQ(rowTexts(plain), (QStringList{"优惠券管理", "配送设置", "商品管理", "编辑资料"}));
}

TEST_F(ShopManagementViewControllerTest, TheDeliveryDotGoesAtTheFirstVisitWhateverIsSaved)
{
    Menu *menu = openMenu(QStringLiteral("79001"));
    // Fetches the cell anew at each call, since the table may have replaced it in between. A
    // missing cell also gives false, so the check for true comes first and proves that the row is
    // found.
    const auto badge = [menu] {
        auto *cell = qobject_cast<ShopManagementBadgeTableViewCell *>(menu->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 2)));
        return cell && !cell->badge()->isHidden();
    };
    EXPECT_TRUE(badge());
    tapRow(menu, 0, 2);
    auto *settings = qobject_cast<DeliverySettingViewController *>(top());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->shop(), menu->form());
    EXPECT_EQ(settings->navigationBar()->title(), QStringLiteral("配送设置"));
    // Leaves with the values as loaded. The rules then answer Pop, so the screen closes with no
    // save request, yet the visit alone has cleared the dot.
    settings->navigationLeftButtonTapped();
    ASSERT_TRUE(waitUntil([&] { uitest::settle(); return top() == menu; }));
    EXPECT_FALSE(badge());
    EXPECT_TRUE(requestsTo(QStringLiteral("order/setDelivery")).isEmpty()) << "nothing changed, nothing sent";

    Menu *other = openMenu(QStringLiteral("79002"));
    // The dot is looked for at index 1 here, because without a member row the delivery row moves
    // up by one.
    auto *cell = qobject_cast<ShopManagementBadgeTableViewCell *>(other->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 1)));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->badge()->isHidden()) << "another shop keeps its own dot";
}

TEST_F(ShopManagementViewControllerTest, ADeletionTheServerConfirmsIsPostedAndARefusalKeepsTheShop)
{
    Menu *refused = openMenu(QStringLiteral("6001")); // another owner's shop: "code" 3
    refused->deleteButtonTapped();
    pf::AlertView *question = shownAlert();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->title(), QStringLiteral("是否删除店铺"));
    EXPECT_EQ(question->message(), QStringLiteral("溪口早餐铺"));
    answerAlert(QStringLiteral("取消"));
    // Proves that the request waits for the answer to the question and is not sent by the button
    // itself.
    EXPECT_TRUE(requestsTo(QStringLiteral("order/removeItem")).isEmpty()) << "取消 sends nothing";
    // Now the request goes out and comes back with code 3. The server's own message is shown and
    // no notice is posted.
    confirmDeletion(refused);
    EXPECT_TRUE(toastShows(QStringLiteral("无权管理该店铺")));
    EXPECT_TRUE(deleted.isEmpty());

    // A body that cannot be read counts as a failed call, so the toast shows the general text to
    // try again later and not a refusal.
    server.faults().inject(QStringLiteral("/api/order/removeItem"), sample::Fault::of(sample::Fault::Kind::MalformedJson));
    confirmDeletion(refused);
    EXPECT_TRUE(toastShows(QStringLiteral("店铺删除失败,请稍后重试")));
    // The fault sits on the path, not on a shop, so it must be gone before the next deletion,
    // which has to succeed.
    server.faults().clearAll();

    Menu *menu = openMenu(QStringLiteral("79001"));
    confirmDeletion(menu);
    EXPECT_TRUE(toastShows(QStringLiteral("店铺成功删除")));
    // Exactly one notice: the refusal and the unreadable reply before it added none.
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.first(), menu->form());
    const auto request = server.requests().lastTo(QStringLiteral("/api/order/removeItem"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param(QStringLiteral("itemId")), QStringLiteral("79001"));
    // The menu's deletion does not ask for a withdrawal. Whether one is needed is the server's
    // answer, as the next test shows.
    EXPECT_EQ(request->param(QStringLiteral("withdraw")), QStringLiteral("0"));
}

TEST_F(ShopManagementViewControllerTest, AShopWithMoneyGoesOnToTheWithdrawalWhichDeletesWithIt)
{
    Menu *menu = openMenu(QStringLiteral("79002"));
    confirmDeletion(menu);
    // The server answers with code 1 and the account, and the menu opens the withdrawal screen in
    // place of a toast. The shop still exists, so no notice may be posted yet.
    ASSERT_TRUE(waitUntil([&] { uitest::settle(); return qobject_cast<WithdrawDeleteShopViewController *>(top()); }));
    EXPECT_TRUE(deleted.isEmpty());
    auto *withdrawal = qobject_cast<WithdrawDeleteShopViewController *>(top());
    EXPECT_EQ(withdrawal->shop(), menu->form());
    EXPECT_EQ(withdrawal->detailTexts(), (QStringList{"云溪小编", "云溪建设银行", "************2468", "268.50元"}));
    EXPECT_FALSE(withdrawal->tableView()->isScrollEnabled());

    tap(withdrawal->deleteButton());
    answerAlert(QStringLiteral("否"));
    tap(withdrawal->ignoreButton());
    ASSERT_TRUE(waitUntil([&] { uitest::settle(); return top() == menu; }));
    // The single request is the menu's own, sent before the withdrawal screen opened.
    EXPECT_EQ(requestsTo(QStringLiteral("order/removeItem")).size(), 1) << "否 and 暂不删除 send nothing";

    confirmDeletion(menu);
    ASSERT_TRUE(waitUntil([&] { uitest::settle(); return qobject_cast<WithdrawDeleteShopViewController *>(top()); }));
    // The first withdrawal screen was left, so the old pointer must not be used again; this takes
    // the newly opened one.
    withdrawal = qobject_cast<WithdrawDeleteShopViewController *>(top());
    // Holds the reply back so that the deletion is still running when the button is pressed again
    // below.
    sample::ReplyHold holding(server, QStringLiteral("/api/order/removeItem"));
    tap(withdrawal->deleteButton());
    answerAlert(QStringLiteral("是"));
    // Three requests: one from each of the two menu confirmations and one from this screen.
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("order/removeItem")).size() == 3; }));
    // Calls the handler directly, so the guard is tested in the handler itself and not through the
    // state of the button.
    withdrawal->deleteButtonTapped();
    EXPECT_EQ(shownAlert(), nullptr) << "no second question while the deletion runs";
    holding.release();
    EXPECT_TRUE(toastShows(QStringLiteral("店铺成功删除")));
    ASSERT_TRUE(waitUntil([&] { return deleted.size() == 1; }));
    // This deletion carries withdraw 1, where the menu sends 0 for the same path.
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/order/removeItem"))->param(QStringLiteral("withdraw")),
              QStringLiteral("1"));
}

TEST_F(ShopManagementViewControllerTest, EditingGoesThroughThePhoneGateWithTheShopAndItsColumn)
{
    ScopedScreenRegistrations registrations;
    registrations.registerClass(QStringLiteral("ShopEditViewController"), [](const ScreenRequest &) {
        return std::make_unique<shopmanagementtest::ShopEditorStandIn>();
    });
    registrations.registerClass(JVSDUtilitiesPhoneBinding::PhoneBindingViewController,
                                [](const ScreenRequest &) { return std::make_unique<pf::ViewController>(); });
    Menu *menu = openMenu(QStringLiteral("79001"));
    // Set by hand on the fetched form, so that the value seen in the editor can have come from
    // nowhere but this shop.
    menu->form()->tagId = QStringLiteral("31");
    tapRow(menu, 1, 0);
    auto *editor = qobject_cast<shopmanagementtest::ShopEditorStandIn *>(top());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->updatingForm, menu->form());
    EXPECT_EQ(editor->flowType, Menu::EditFlow);
    EXPECT_EQ(editor->tagId, QStringLiteral("31"));
    EXPECT_EQ(editor->postClip, nullptr) << "the shop's column is none of the user's";
    EXPECT_EQ(editor->title(), QStringLiteral("编辑店铺"));

    // A column with the same clipId is enough for a match: the editor then receives this very
    // object, where it had null before.
    auto column = std::make_shared<JurvanClip>();
    column->clipId = menu->form()->clipId;
    JurvanAppStatus::sharedInstance().userColumns = {column};
    stack->popToViewController(menu, false);
    tapRow(menu, 1, 0);
    editor = qobject_cast<shopmanagementtest::ShopEditorStandIn *>(top());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->postClip, column);

    // The menu stays open while the phone is taken away, so this shows that the gate looks at the
    // user at the time of the tap and not when the menu opened.
    signInWithPhone(QStringLiteral("xiaobian"), QString());
    stack->popToViewController(menu, false);
    tapRow(menu, 1, 0);
    EXPECT_EQ(top(), menu) << "a user without a phone is asked first";
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), QStringLiteral("为了您资金的安全，请先验证手机号"));
}

// The created-shops list opens the menu of the chosen shop.
TEST_F(ShopManagementViewControllerTest, TheCreatedShopsListOpensTheMenu)
{
    auto *list = open(new CreatedShopListViewController);
    // Three rows are the three shops xiaobian owns, 79001 to 79003, and they show once the server
    // has answered.
    ASSERT_TRUE(waitUntil([list] { uitest::settle(); return list->tableView()->numberOfRowsInSection(0) == 3; }));
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 0));
    ASSERT_TRUE(waitUntil([&] { uitest::settle(); return qobject_cast<Menu *>(top()); }));
    auto *menu = qobject_cast<Menu *>(top());
    ASSERT_TRUE(menu->form());
    // The prefix fits all three shops, so the test does not depend on the order in which the list
    // shows them.
    EXPECT_TRUE(menu->form()->formId.startsWith(QStringLiteral("790")));
    EXPECT_EQ(menu->navigationBar()->title(), QStringLiteral("店铺管理"));
}

} // namespace
