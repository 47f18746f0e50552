// The coupon pages a buyer claims from, drawn offscreen at 320 × 568 to
// build/tests/screenshots/coupon-detail-*.png; each shot also checks what it shows.
#include "ViewControllers/Coupon/CouponTestSupport.h"
#include "ViewControllers/ScreenshotTest.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Countdown/JurvanTimerView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Coupon/CouponFeedDetail/CouponFeedDetailViewController.h"
#include "ViewControllers/Coupon/JurvanCouponCountView.h"
#include "ViewControllers/Coupon/JurvanCouponDetailCell.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/ColourContrast.h"

namespace {

// Runs the coupon page with a hand-driven timer and a blank coupon number page, and puts
// process-wide settings back after each test.
class CouponDetailScreenshotTest : public frametest::ScreenshotTest
{
protected:
    CouponDetailScreenshotTest()
    {
        // Timers now move only through Timer::advance, so the countdown in a shot does not depend
        // on how long loading took.
        pf::Timer::setManualTime(true);
        // A request for the number page by its class name gets an empty controller, so a claim can
        // move on without that page's own content.
        registrations.registerClass(CouponFeedDetailViewController::CouponNumberPageClassName,
                                    [](const ScreenRequest &) { return std::make_unique<pf::ViewController>(); });
    }
    ~CouponDetailScreenshotTest() override
    {
        // Toast, timer mode, token and theme outlive a test. Left alone, the blue theme of one
        // shot would colour the next.
        JVSDUtilitiesToast::removeToastFromParentView();
        pf::Timer::setManualTime(false);
        JurvanSDLibraryAccount::setToken(QString());
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }

    // Puts the page above a home screen, so that it sits in a navigation stack as it would in use,
    // and returns once coupon and shop are both there and the refresh is over. The wait uses
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    CouponFeedDetailViewController *open(const QString &couponId)
    {
        auto *home = new JVBaseViewController;
        showRoot(new JurvanNavigationController(home));
        auto *page = new CouponFeedDetailViewController(couponId);
        home->navigationController()->pushViewController(page, false);
        EXPECT_TRUE(waitUntil([&] { return page->coupon() && page->ownerShop() && !page->isRefreshing(); }));
        settle(page);
        return page;
    }
    // Readies the page for a picture. One second of manual time lets due timers fire, the toast is
    // removed so that it does not cover the page, and the layout is run at once so that frames can
    // be read straight afterwards.
    void settle(CouponFeedDetailViewController *page)
    {
        pf::Timer::advance(std::chrono::seconds(1));
        JVSDUtilitiesToast::removeToastFromParentView();
        EXPECT_TRUE(uitest::waitForRest(&window()));
        page->view()->layoutIfNeeded();
    }
    static QString buttonTitle(CouponFeedDetailViewController *page)
    {
        return page->couponCountView()->button()->title(pf::Button::Normal);
    }
};

// In the sample portal's blue theme, whose bar title colour is white, the caption still reads on
// the page under it.
TEST_F(CouponDetailScreenshotTest, BeforeTheSale)
{
    // Set before open(), so the page is built under this theme.
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    CouponFeedDetailViewController *page = open(QStringLiteral("9007"));
    writeShot(QStringLiteral("coupon-detail-before-sale"));
    EXPECT_TRUE(uitest::showsTexts(page->view(), {QStringLiteral("优惠券详情"), JurvanTimerView::StartCaption,
                                                  QStringLiteral("当前剩余数量"), QStringLiteral("即将开抢")}));
    EXPECT_FALSE(page->couponCountView()->button()->isEnabled());
    // The bar's top is at 508 and its height is 60, which ends it exactly at the window's lower
    // edge.
    EXPECT_EQ(page->couponCountView()->frame(), QRectF(0, 568 - 60, 320, 60));
    EXPECT_EQ(page->timerView()->frame().top(), page->shopCell()->frame().bottom());
    EXPECT_GE(colourcontrast::ratio(page->timerView()->strLabel()->textColor(), page->scrollView()->backgroundColor()), 4.5);
}

TEST_F(CouponDetailScreenshotTest, DuringTheSale)
{
    CouponFeedDetailViewController *page = open(QStringLiteral("9008"));
    writeShot(QStringLiteral("coupon-detail-during-sale"));
    EXPECT_TRUE(uitest::showsTexts(page->view(), {JurvanTimerView::EndCaption, QStringLiteral("立即领取")}));
    EXPECT_EQ(page->couponCountView()->button()->backgroundColor(), CouponClaimButtonRules::ClaimColor);
}

TEST_F(CouponDetailScreenshotTest, AfterTheSale)
{
    CouponFeedDetailViewController *page = open(QStringLiteral("9004"));
    writeShot(QStringLiteral("coupon-detail-after-sale"));
    EXPECT_TRUE(uitest::showsTexts(page->view(), {CouponClaimDetailViewController::EndedText}));
    // The title is the same as during a sale, so the disabled button is what marks this coupon as
    // no longer claimable.
    EXPECT_EQ(buttonTitle(page), CouponClaimButtonRules::ClaimTitle);
    EXPECT_FALSE(page->couponCountView()->button()->isEnabled());
}

TEST_F(CouponDetailScreenshotTest, Claimed)
{
    // Signing in precedes open(), so the page loads its coupon for a signed-in buyer.
    coupontest::signInWithPhone(server);
    CouponFeedDetailViewController *page = open(QStringLiteral("9001"));
    page->couponCountView()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([&] { return page->hasPickedCouponNumber(); }));
    // A claim can leave the number page on top; going back to this page brings the coupon into the
    // shot.
    page->navigationController()->popToViewController(page, false);
    settle(page);
    writeShot(QStringLiteral("coupon-detail-claimed"));
    EXPECT_TRUE(uitest::showsTexts(page->view(), {QStringLiteral("查看优惠券"), QStringLiteral("店铺: 溪口早餐铺")}));
    // Pictures take row 0, which puts the title at 1. With too few rows value() gives null instead
    // of failing inside the list, and the cast gives null for another class, so the ASSERT reports
    // both.
    auto *title = qobject_cast<JurvanCouponDetailCell *>(page->couponDetailView()->cells().value(1));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->textLabel()->attributedText().string(), QStringLiteral("早餐满十五减三"));
    EXPECT_EQ(page->couponCountView()->button()->backgroundColor(), CouponClaimButtonRules::PickedColor);
}

} // namespace
