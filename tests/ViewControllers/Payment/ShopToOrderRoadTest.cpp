/*
 * Signs a buyer in, opens shop 6001, sets the count of product 8001 to two and walks on to the
 * confirmation and the order page. The count goes in through the notification declared by the
 * product cell, and the totals checked later rest on it. Each new screen is waited for before the
 * next step touches it, because page and form data arrive after the call that opens them. The
 * closing checks cover the navigation stack, the emptied selection and the one request that placed
 * the order.
 */
#include "ViewControllers/Order/ShopPageTestSupport.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanProduct.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "ViewControllers/Payment/FormConfirmViewController.h"
#include "ViewControllers/Shared/FormCells/ConfirmBottomBar.h"
#include "ViewControllers/Shop/JurvanProductTableViewCell.h"

namespace {

using shoppagetest::OpenedShopScreen;

// The buyer's road from the shop page through the real order confirmation to the order page
// (a stand-in of another area), against the sample portal.
class ShopToOrderRoadTest : public shoppagetest::ShopPageTest
{
protected:
    ShopToOrderRoadTest()
    {
        // The shop page asks for the confirmation by class name, so this name has to yield the
        // real controller.
        registrations.registerClass(QStringLiteral("FormConfirmViewController"),
                                    [](const ScreenRequest &) { return std::make_unique<FormConfirmViewController>(); });
    }
};

TEST_F(ShopToOrderRoadTest, ACashOrderFromTheShopPageEndsOnTheOrderPageOverTheShop)
{
    signIn(QStringLiteral("aming"));
    ShopDetailViewController *page = openById(QStringLiteral("6001"));
    ASSERT_TRUE(productsShown(page, 3));
    pf::NotificationCenter::defaultCenter().post(JurvanProductTableViewCell::ProductCountDidChangeNotification,
                                                 QVariant::fromValue(pf::CodingPtr(page->productOfId("8001"))),
                                                 {{QStringLiteral("count"), 2}});
    uitest::settle();
    page->confirmButtonTapped();
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<FormConfirmViewController *>(top()); }));
    auto *confirm = static_cast<FormConfirmViewController *>(top());
    // Being on top is not enough: the form and its phone row come later, and the turnover and
    // phone are read from them.
    ASSERT_TRUE(waitUntil([confirm] {
        uitest::settle();
        return confirm->form() && confirm->rows().phoneRow;
    }));
    EXPECT_EQ(confirm->turnover(), Money::fromCents(1200));
    EXPECT_EQ(confirm->phone(), QStringLiteral("13800002001"));

    confirm->bottomBar()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([this] {
        uitest::settle();
        return lastOpened() && lastOpened()->className == QStringLiteral("PlacedOrderDetailViewController");
    }));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    OpenedShopScreen *detail = lastOpened();
    ASSERT_TRUE(detail->order);
    EXPECT_FALSE(detail->order->orderId.isEmpty());
    EXPECT_TRUE(detail->maybeShowShareToast);
    // Three screens are the one below the shop page, the shop page at index 1 and the order. A
    // confirmation left in place would make four.
    EXPECT_EQ(stack->viewControllers().size(), 3) << "the confirmation gives way to the order";
    EXPECT_EQ(stack->viewControllers().at(1), page);
    EXPECT_EQ(page->selectedTotals().count, 0);
    EXPECT_EQ(requestsTo("order/place").size(), 1);
    EXPECT_EQ(requestsTo("order/place").first().param("pids"), QStringLiteral("8001"));
}

} // namespace
