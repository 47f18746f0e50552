/*
 * Opens the detail screen of two of the signed-in user's orders and checks the texts, frames and
 * buttons that belong in the two shots. The fixture puts the blue theme in place for the life of a
 * test, and shownOrder returns a page whose data has arrived and whose motion has stopped, so
 * shots and geometry are taken from a settled screen. Order 8801 has a voucher and no action bar;
 * order 8802 has the bar and no voucher, so each test also checks that the other's part is absent.
 */
#include "ViewControllers/Payment/SampleOrderDetail.h"

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Payment/QRCodeCellView.h"
#include "ViewControllers/Shared/FormCells/PaymentButton.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"

namespace {

using ordertest::SampleOrderDetail;

// The order detail frame drawn to screenshots/order-detail-*.png beside the test program,
// 320 × 568, in the blue theme.
class OrderDetailScreenshotTest : public articletest::ArticleScreenTest
{
protected:
    // The theme belongs to a shared manager that outlives the test, so the destructor has to put
    // the fallback back or the next fixture would draw in blue.
    OrderDetailScreenshotTest() { JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01")); }
    ~OrderDetailScreenshotTest() override { JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme); }

    // The order id is set before the push, so the page already knows it when it appears. The plain
    // root controller below it makes the page a pushed screen rather than the root.
    SampleOrderDetail *shownOrder(const QString &orderId)
    {
        signIn(QStringLiteral("aming"));
        auto *page = new SampleOrderDetail;
        page->setOrderId(orderId);
        auto *stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(page, false);
        // Sections above zero are the sign that the order has arrived; an empty table would give a
        // blank shot.
        EXPECT_TRUE(waitUntil([page] {
            uitest::settle();
            return page->tableView()->numberOfSections() > 0;
        }));
        // A toast still showing would lie over the picture, so its text must be gone before the
        // window is checked for rest.
        EXPECT_TRUE(waitUntil([this] { return toastText().isNull(); }));
        EXPECT_TRUE(uitest::waitForRest(&window()));
        return page;
    }
    bool shows(const QStringList &texts) { return uitest::showsTexts<RLBAttributedLabel>(&window(), texts); }
};

TEST_F(OrderDetailScreenshotTest, AnOrderWithItsVoucher)
{
    SampleOrderDetail *page = shownOrder(QStringLiteral("8801"));
    writeShot(QStringLiteral("order-detail-voucher"));
    EXPECT_TRUE(shows({QStringLiteral("70008801"), OrderQRCodeTableViewCell::HintText, QStringLiteral("订单号"),
                       QStringLiteral("卖家已确认"), QStringLiteral("溪口早餐铺"), QStringLiteral("溪畔阿明"),
                       QStringLiteral("城南桂花巷"), QStringLiteral("￥15.50")}));
    auto *voucher = window().findChild<QRCodeCellView *>();
    ASSERT_NE(voucher, nullptr);
    // The image's own bounds are converted to the page's view, so the expected rectangle counts
    // from the top left of the screen.
    const QRectF code = voucher->imageView()->convertRectTo(voucher->imageView()->bounds(), page->view());
    // With a 320 wide view and a 108 wide code, the left edge is (320 - 108) / 2 = 106; the top is
    // 64 + 15 + 20 = 99.
    EXPECT_EQ(code, QRectF(106, 64 + 15 + 20, 108, 108)) << "centred under the first section's gap";
    EXPECT_TRUE(page->bottomBar()->isHidden());
}

TEST_F(OrderDetailScreenshotTest, AnOrderWithoutVoucherWithItsActionBar)
{
    SampleOrderDetail *page = shownOrder(QStringLiteral("8802"));
    writeShot(QStringLiteral("order-detail-plain"));
    EXPECT_TRUE(shows({QStringLiteral("订单号"), QStringLiteral("8802"), QStringLiteral("未确认"),
                       QStringLiteral("溪口早餐铺"), QStringLiteral("￥3.50")}));
    EXPECT_EQ(window().findChild<QRCodeCellView *>(), nullptr);
    ASSERT_FALSE(page->bottomBar()->isHidden());
    // The bar ends at the foot of the screen: 523 + 45 = 568.
    EXPECT_EQ(page->bottomBar()->frame(), QRectF(0, 523, 320, 45));
    const QList<PaymentButton *> buttons = page->bottomBar()->buttonItemView()->buttons();
    // The count is asserted, not just expected, because first() on an empty list is not allowed.
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->currentTitle(), QStringLiteral("取消订单"));
    // The button area ends at 200 + 110 = 310, which leaves 10 points to the right edge.
    EXPECT_EQ(page->bottomBar()->buttonItemView()->frame(), QRectF(200, 8, 110, 30));
}

} // namespace
