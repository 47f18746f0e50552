/*
 * Checks the page that shows a claimed coupon's number, for unused, used and expired numbers, and
 * where its shop card leads. Tests push the page with a coupon record, with or without a shop;
 * without one the page fetches the shop itself. A held reply makes the time before the shop
 * arrives observable, and a notification observer counts how often the card asks to return to the
 * shop.
 */
#include "ViewControllers/Coupon/CouponNumberTestSupport.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "ViewControllers/Coupon/CouponNumberCheckShopViewController.h"
#include "ViewControllers/Coupon/CouponNumberCheckViewController.h"
#include "ViewControllers/Shared/ShopCells/JurvanCouponShopCell.h"
#include "ViewControllers/Shared/ShopCells/ShopDetailNotifications.h"
#include "sample/ReplyHold.h"

namespace {

using Page = CouponNumberCheckViewController;

// Signs in before any page is built, so each test starts with aming as the current user.
class CouponNumberCheckViewControllerTest : public coupontest::CouponNumberScreenTest
{
protected:
    CouponNumberCheckViewControllerTest() { signIn(QStringLiteral("aming")); }

    // The hint stands in the stack whether or not it is scrolled into view.
    static bool hasHint(Page *page)
    {
        // Searches every label below the scroll view by its text. Being on screen is a separate
        // question, which showsTexts answers.
        for (const pf::Label *label : page->scrollView()->findChildren<pf::Label *>()) {
            if (label->text() == Page::HintText)
                return true;
        }
        return false;
    }
};

} // namespace

TEST_F(CouponNumberCheckViewControllerTest, AnUnusedNumberShowsItsNumberAndHintAndTheShopArrivesLater)
{
    auto coupon = numberRecord(QStringLiteral("88000102"));
    // The hold must exist before the push, because the page asks for the shop as soon as it opens.
    // Until release() the page stays without a shop, and the message button stays hidden.
    sample::ReplyHold shop(server, QStringLiteral("/api/order/item"));
    Page *page = push(new Page(coupon));
    EXPECT_TRUE(page->shopCell()->letterButton()->isHidden()) << "no message button before the shop";
    EXPECT_TRUE(hasHint(page));
    shop.release();
    ASSERT_TRUE(waitUntil([&] { return page->shop() != nullptr; }));
    EXPECT_EQ(requestsTo(QStringLiteral("order/item")).first().param("itemId"), QStringLiteral("6003"));
    EXPECT_FALSE(page->shopCell()->letterButton()->isHidden());
    EXPECT_TRUE(requestsTo(QStringLiteral("coupon/inst")).isEmpty()) << "the coupon is shown as handed over";
    shoot(QStringLiteral("coupon-number-check"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("查看优惠券"), QStringLiteral("店铺: 云溪鲜果行")}));
    pf::ScrollView *scroll = page->scrollView();
    // Content height minus visible height is the largest offset, so this scrolls to the very
    // bottom, where the number and hint can be seen.
    scroll->setContentOffset(QPointF(0, scroll->contentSize().height() - scroll->bounds().height()));
    shoot(QStringLiteral("coupon-number-check-number"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {Page::HintText}));
}

TEST_F(CouponNumberCheckViewControllerTest, UsedAndExpiredNumbersShowNoNumberOrHint)
{
    for (const char *number : {"88000103", "88000104"}) {
        auto shop = std::make_shared<JurvanShop>();
        shop->formId = QStringLiteral("6002");
        const QString num = QString::fromLatin1(number);
        auto *page = new Page(numberRecord(num));
        // Set before the push: a page that already has its shop makes no order/item request, which
        // is checked below.
        page->setShop(shop);
        push(page);
        EXPECT_FALSE(hasHint(page)) << number;
        EXPECT_TRUE(requestsTo(QStringLiteral("order/item")).isEmpty()) << "a shop was handed over";
    }
}

TEST_F(CouponNumberCheckViewControllerTest, TheCardReturnsToTheShopOrFetchesIt)
{
    int returns = 0;
    // The callback writes to a local variable by reference, so the observer has to be removed
    // before the test returns.
    pf::NotificationCenter::defaultCenter().addObserver(&window(), JurvanCBCheckForUserViewControllerPerformShopNotification,
                                                        [&](const pf::Notification &) { ++returns; });
    Page *inside = push(new Page(numberRecord(QStringLiteral("88000101"))));
    inside->handleShopCellTap(nullptr);
    // This page only posts the notification. It neither pops itself nor opens a shop, so it is
    // still on top.
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(top(), inside);

    // The other variant gets the same coupon but opens the shop's page itself. The count stays at
    // 1 because it posts nothing.
    auto *outside = push(new CouponNumberCheckShopViewController(numberRecord(QStringLiteral("88000101"))));
    outside->handleShopCellTap(nullptr);
    EXPECT_TRUE(waitUntil([&] { return lastOpened() && lastOpened()->className == QStringLiteral("ShopDetailViewController"); }));
    EXPECT_EQ(returns, 1);
    pf::NotificationCenter::defaultCenter().removeObserver(&window());
}
