/*
 * Checks the payment switches of a shop, where a selected table row means that the payment kind is
 * on. A tap changes the selection, the delegate sends the change or refuses it, and the reply
 * decides whether the row and the shop keep the new value. Tests hold the same shop object as the
 * screen, so they can read accepted changes directly from it. The online row depends on an
 * app-wide flag that has to be set before a screen opens.
 */
#include "ViewControllers/Withdraw/PayoutTestSupport.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Seller/Withdraw/PaymentSettingItem.h"
#include "ViewControllers/Seller/Withdraw/PaymentSettingTableViewCell.h"
#include "ViewControllers/Seller/Withdraw/PaymentSettingViewController.h"

namespace {

using Screen = PaymentSettingViewController;
constexpr int cashRow = 0;
// This row exists only while the app-wide pay flag is on; with it off, the table has row 0 alone.
constexpr int onlineRow = 1;

class PaymentSettingViewControllerTest : public payouttest::PayoutScreenTest
{
protected:
    // The flag lives in a shared manager and outlasts a test. Setting it here puts it in place
    // before a screen opens, and the destructor resets it even when a fatal assertion ends the
    // test early.
    PaymentSettingViewControllerTest() { WelmAppInfoManager::defaultManager().setPay(true); }
    ~PaymentSettingViewControllerTest() override { WelmAppInfoManager::defaultManager().setPay(false); }

    Screen *openShop(const std::shared_ptr<JurvanShop> &form)
    {
        auto *screen = new Screen;
        screen->initWithShop(form);
        open(screen);
        uitest::settle();
        return screen;
    }
    static bool ticked(Screen *screen, int row)
    {
        return screen->tableView()->indexPathsForSelectedRows().contains(pf::IndexPath(0, row));
    }
    // A tap as the table makes it: the selection toggles, then the delegate hears of it.
    void tap(Screen *screen, int row)
    {
        const pf::IndexPath indexPath(0, row);
        // The state before the tap picks the branch. The delegate has to come second, because it
        // may undo the new selection, as it does when no phone is bound.
        if (ticked(screen, row)) {
            screen->tableView()->deselectRowAtIndexPath(indexPath, false);
            screen->tableViewDidDeselectRowAtIndexPath(screen->tableView(), indexPath);
        } else {
            screen->tableView()->selectRowAtIndexPath(indexPath, false, pf::TableView::ScrollPosition::None);
            screen->tableViewDidSelectRowAtIndexPath(screen->tableView(), indexPath);
        }
        uitest::settle();
    }
    // Cash requests come first, then online ones, so the order of this list is not the order of
    // sending.
    QList<sample::RecordedRequest> switches() { return requestsTo(QStringLiteral("order/setCashPay")) + requestsTo(QStringLiteral("order/setOnlinePay")); }
};

TEST_F(PaymentSettingViewControllerTest, OpensWithTheShopsSwitchesAndAnAcceptedChangeReachesTheShop)
{
    signInWithPhone(QStringLiteral("xiaoyu"), QStringLiteral("13905760002"));
    auto form = shop(QStringLiteral("6002"));
    // Both switches start on, so both taps below turn something off and should send "0".
    form->isCashPaymentEnabled = true;
    form->onlinePaymentEnabled = true;
    Screen *screen = openShop(form);
    ASSERT_TRUE(waitUntil([screen] { uitest::settle(); return ticked(screen, cashRow) && ticked(screen, onlineRow); }));
    EXPECT_TRUE(switches().isEmpty()) << "showing the switches sends nothing";
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("货到付款"), QStringLiteral("在线支付费率见详情 >")}));

    tap(screen, cashRow);
    // The toast marks the accepted reply; the shop's flag is read only after it.
    ASSERT_TRUE(toastShows(Screen::SucceededText));
    EXPECT_FALSE(form->isCashPaymentEnabled);
    tap(screen, onlineRow);
    // The cash change has already shown the success text, so this waits for the flag itself
    // instead of a toast that might be the earlier one.
    ASSERT_TRUE(waitUntil([form] { return !form->onlinePaymentEnabled; })) << "switching off asks for no phone";
    const auto online = requestsTo(QStringLiteral("order/setOnlinePay"));
    ASSERT_EQ(online.size(), 1);
    EXPECT_EQ(online.first().param(QStringLiteral("enable")), QStringLiteral("0"));
    EXPECT_EQ(requestsTo(QStringLiteral("order/setCashPay")).first().param(QStringLiteral("enable")), QStringLiteral("0"));
}

TEST_F(PaymentSettingViewControllerTest, ARefusedSwitchPutsTheRowAndTheShopBack)
{
    signInWithPhone(QStringLiteral("xiaoyu"), QStringLiteral("13905760002"));
    auto form = shop(QStringLiteral("6003")); // not hers: "code" 3
    Screen *screen = openShop(form);
    // The refusal is held back so that the row is seen as the tap left it.
    server.faults().inject(QStringLiteral("/api/order/setCashPay"), sample::Fault::delayed(std::chrono::milliseconds(1500)));
    tap(screen, cashRow);
    // The row changes at once, before the server answers. The 1500 ms delay leaves time to see
    // this state before the refusal takes the tick away.
    EXPECT_TRUE(ticked(screen, cashRow));
    ASSERT_TRUE(toastShows(QStringLiteral("无权管理该店铺")));
    EXPECT_FALSE(ticked(screen, cashRow));
    EXPECT_FALSE(form->isCashPaymentEnabled);
}

TEST_F(PaymentSettingViewControllerTest, OnlinePaymentOnlyBehindABoundPhone)
{
    // An empty phone means that none is bound. The tap then opens a dialog, the row loses its tick
    // and no request goes out.
    signInWithPhone(QStringLiteral("xiaoyu"), QString());
    auto form = shop(QStringLiteral("6002"));
    Screen *screen = openShop(form);
    tap(screen, onlineRow);
    EXPECT_EQ(pf::OverlayDialog::presentedCount(), 1) << "the phone gate asks first";
    EXPECT_FALSE(ticked(screen, onlineRow));
    EXPECT_TRUE(switches().isEmpty());

    // The screen stays open while the user signs in again with a phone, so the gate must look at
    // the current user on each tap, not at the one present on opening.
    signInWithPhone(QStringLiteral("xiaoyu"), QStringLiteral("13905760002"));
    tap(screen, onlineRow);
    EXPECT_TRUE(ticked(screen, onlineRow));
    ASSERT_TRUE(waitUntil([form] { return form->onlinePaymentEnabled; }));
    EXPECT_EQ(requestsTo(QStringLiteral("order/setOnlinePay")).first().param(QStringLiteral("enable")), QStringLiteral("1"));
}

TEST_F(PaymentSettingViewControllerTest, RowHeightsAndAnAppWithoutOnlinePayShowsCashOnly)
{
    signInWithPhone(QStringLiteral("xiaoyu"), QStringLiteral("13905760002"));
    Screen *screen = openShop(shop(QStringLiteral("6002")));
    ASSERT_EQ(screen->items().size(), 2);
    const QRectF actionRow = screen->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, onlineRow));
    // Strictly greater, so a row that merely fell back to the minimum would fail.
    EXPECT_GT(actionRow.height(), PaymentSettingTableViewCell::kMinimumHeight);

    // Changed before the second screen is opened, which then has one row where the first had two
    // items.
    WelmAppInfoManager::defaultManager().setPay(false);
    Screen *cashOnly = openShop(shop(QStringLiteral("6002")));
    EXPECT_EQ(cashOnly->tableView()->numberOfRowsInSection(0), 1);
    // An item with nothing filled in gets exactly the minimum height, not zero.
    auto empty = std::make_shared<PaymentSettingItem>();
    EXPECT_EQ(PaymentSettingTableViewCell::heightForItem(empty, 320), PaymentSettingTableViewCell::kMinimumHeight);
}

} // namespace
