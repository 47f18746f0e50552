/*
 * Draws the merchant's shop screens from the sample portal's data and writes a picture of each
 * state. A test first sets the payment switch or the screen's data, opens the screen, takes the
 * picture once the window is at rest, and then checks chosen texts and frames on the same window.
 * The payment switch and the stored delivery dots are shared by the whole process, so the fixture
 * resets them around each test.
 */
#include "ViewControllers/ShopManagement/ShopManagementTestSupport.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Input/SwitchCell.h"
#include "ViewControllers/Seller/ShopManagement/DeliverySettingViewController.h"
#include "ViewControllers/Seller/ShopManagement/ShopManagementBadgeTableViewCell.h"
#include "ViewControllers/Seller/ShopManagement/ShopManagementViewController.h"
#include "ViewControllers/Seller/ShopManagement/WithdrawDeleteShopViewController.h"
#include "ViewControllers/ColourContrast.h"

namespace {

// The merchant's shop screens drawn to screenshots/ in their main states.
class ShopManagementScreenshotTest : public shopmanagementtest::ShopManagementScreenTest
{
protected:
    // A visit stored by an earlier test would remove the delivery dot from the menu pictures.
    ShopManagementScreenshotTest()
    {
        for (const char *id : {"79001", "79003"})
            pf::UserDefaults::standardUserDefaults().setObject(QVariant(), QStringLiteral("shop_delivery_") + id);
    }
    // The menu test switches payment off itself, but a failed ASSERT_TRUE returns before it gets
    // there; this covers that road too.
    ~ShopManagementScreenshotTest() override { WelmAppInfoManager::defaultManager().setPay(false); }

    void shoot(const QString &name)
    {
        // A toast still on screen would lie over the picture.
        JVSDUtilitiesToast::removeToastFromParentView();
        EXPECT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
    }
    // The shop is fetched and set before the menu is opened, so the menu has its form from its
    // first layout.
    ShopManagementViewController *menuOf(const QString &formId)
    {
        auto *menu = new ShopManagementViewController;
        menu->setForm(fetchShop(formId));
        return open(menu);
    }
};

TEST_F(ShopManagementScreenshotTest, TheMenuWithAndWithoutItsOptionalRows)
{
    // Shop 79001 has member cards, so with payment on both optional rows appear and the menu is at
    // its longest.
    WelmAppInfoManager::defaultManager().setPay(true);
    ShopManagementViewController *full = menuOf(QStringLiteral("79001"));
    shoot(QStringLiteral("shop-management-menu-full"));
    EXPECT_TRUE(uitest::showsTexts<pf::Label>(&window(), {QStringLiteral("店铺管理"), QStringLiteral("优惠券管理"),
                                                         QStringLiteral("会员管理"), QStringLiteral("配送设置"),
                                                         QStringLiteral("收款管理"), QStringLiteral("商品管理"),
                                                         QStringLiteral("编辑资料")}));
    // Size and left edge are compared with the constant; the vertical position is left open.
    EXPECT_EQ(full->deleteButton()->frame().size(), ShopManagementViewController::kDeleteButtonFrame.size());
    EXPECT_EQ(full->deleteButton()->frame().left(), ShopManagementViewController::kDeleteButtonFrame.left());
    EXPECT_GE(colourcontrast::ratio(full->deleteButton()->titleColor(pf::Control::Normal),
                                    full->navigationBar()->backgroundColor()),
              3.0)
        << "\"删除店铺\" reads on the bar";
    // Delivery is at index 2 because the coupon and member rows both come before it in this menu.
    auto *delivery = qobject_cast<ShopManagementBadgeTableViewCell *>(full->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 2)));
    ASSERT_TRUE(delivery);
    EXPECT_FALSE(delivery->badge()->isHidden());
    EXPECT_EQ(delivery->badge()->frame(), ShopManagementBadgeTableViewCell::kBadgeFrame);

    WelmAppInfoManager::defaultManager().setPay(false);
    ShopManagementViewController *plain = menuOf(QStringLiteral("79003"));
    shoot(QStringLiteral("shop-management-menu-plain"));
    // Three rows remain: coupon, delivery and product. The member row is missing because of the
    // shop, the withdrawal row because payment is off.
    EXPECT_EQ(plain->tableView()->numberOfRowsInSection(0), 3);
    EXPECT_FALSE(uitest::showsTexts<pf::Label>(&window(), {QStringLiteral("会员管理")}));
    // The footer has to hold the time view and more than 39 points besides.
    EXPECT_GT(plain->tableView()->tableFooterView()->frame().height(), plain->timeView()->frame().height() + 39);
}

TEST_F(ShopManagementScreenshotTest, DeliverySettings)
{
    auto *screen = new DeliverySettingViewController;
    // No menu opens this screen here, so the test hands over the shop and the title itself.
    screen->setShop(fetchShop(QStringLiteral("79001")));
    screen->setTitle(DeliverySettingViewController::Title);
    open(screen);
    shoot(QStringLiteral("shop-delivery-settings"));
    EXPECT_TRUE(uitest::showsTexts<pf::Label>(&window(), {QStringLiteral("配送设置"), QStringLiteral("商家配送"),
                                                         QStringLiteral("配送范围"), QStringLiteral("到店自提"),
                                                         QStringLiteral("自提地址"), DeliverySettingViewController::HeaderText}));
    EXPECT_EQ(screen->toHomeSwitcher()->frame().height(), 46);
}

TEST_F(ShopManagementScreenshotTest, DeletionWithWithdrawal)
{
    // The account is filled by hand in place of a deletion reply, so no deletion is sent and shop
    // 79002 stays as it is for other checks.
    auto account = std::make_shared<JurvanGatherAccount>();
    account->name = QStringLiteral("云溪小编");
    account->bankName = QStringLiteral("云溪建设银行");
    account->account = QStringLiteral("6217 0000 7900 2468");
    account->amount = QStringLiteral("268.5");
    auto *screen = new WithdrawDeleteShopViewController;
    screen->setShop(fetchShop(QStringLiteral("79002")));
    screen->setGatherAccount(account);
    open(screen);
    shoot(QStringLiteral("shop-deletion-withdrawal"));
    // The screen shows the card masked to its last four digits and the amount "268.5" with two
    // decimals.
    EXPECT_TRUE(uitest::showsTexts<pf::Label>(&window(), {QStringLiteral("删除店铺"), QStringLiteral("提现账户信息"),
                                                         QStringLiteral("************2468"), QStringLiteral("268.50元"),
                                                         QStringLiteral("暂不删除")}));
    EXPECT_EQ(screen->deleteButton()->frame().width(), 160);
}

} // namespace
