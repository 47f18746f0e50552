/*
 * Opens the order confirmation and phone verification screens in chosen states, writes a picture
 * of each state and checks the texts on screen. The pictures themselves are not compared; the
 * assertions cover texts, check marks, colours and frames. Server replies, toasts and animations
 * must have finished before a shot is taken, so the tests wait for the state they need and then
 * for the window to come to rest.
 */
#include "ViewControllers/Payment/FormConfirmTestSupport.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextView.h"
#include "UICommon/Countdown/JurvanCodeCheckerButton.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Payment/DiscountCodeVerifyCell.h"
#include "ViewControllers/Payment/PaymentCheckedTableViewCell.h"
#include "ViewControllers/Payment/PhoneVerificationCheckTableViewCell.h"
#include "ViewControllers/Payment/PhoneVerificationViewController.h"
#include "ViewControllers/Shared/FormCells/ConfirmBottomBar.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

// The order confirmation and the phone verification drawn to screenshots/confirm-*.png beside
// the test program, 320 × 568, in the blue theme.
class FormConfirmScreenshotTest : public confirmtest::FormConfirmTest
{
protected:
    FormConfirmScreenshotTest() { JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01")); }
    // The skin manager is shared by the whole process, so the theme is put back for the tests that
    // follow.
    ~FormConfirmScreenshotTest() override
    {
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }

    // Waits in order for the shop's form, for a toast to vanish and for movement to end, so that
    // none of these shows up in the picture. ASSERT macros need a function returning void, hence
    // no result.
    void settled(FormConfirmViewController *screen)
    {
        ASSERT_TRUE(loaded(screen));
        ASSERT_TRUE(waitUntil([this] { return toastText().isNull(); }));
        ASSERT_TRUE(uitest::waitForRest(&window()));
    }
    bool shows(const QStringList &texts) { return uitest::showsTexts<RLBAttributedLabel>(&window(), texts); }
    // The check marks drawn on screen: chosen ones first.
    QList<bool> checkMarks(FormConfirmViewController *screen)
    {
        // Marks follow the order in which visibleCells() gives the payment rows; cells of other
        // kinds are skipped.
        QList<bool> marks;
        for (pf::TableViewCell *cell : screen->tableView()->visibleCells())
            if (auto *way = qobject_cast<PaymentCheckedTableViewCell *>(cell))
                marks.append(way->isSelected());
        return marks;
    }
};

// Covers one usable case and three reasons against online payment: the app's setting, the shop,
// and no installed client. The row's text must name the reason, and cash must then be the checked
// way.
TEST_F(FormConfirmScreenshotTest, EachOnlineRowSuffix)
{
    struct Case {
        const char *name;
        const char *shop;
        bool appAllows;
        bool weChat;
        QString online;
    } cases[] = {
        {"confirm-online", "6002", true, true, QStringLiteral("在线支付")},
        {"confirm-app-refuses", "6002", false, true, QStringLiteral("在线支付（暂不支持在线支付）")},
        {"confirm-shop-refuses", "6004", true, true, QStringLiteral("在线支付（该店铺暂不支持在线支付）")},
        {"confirm-no-client", "6002", true, false, QStringLiteral("在线支付（请先安装微信或支付宝）")},
    };
    signIn(QStringLiteral("aming"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the screen is created, so that it is built under this case's payment
        // settings.
        setPayment(c.appAllows, c.weChat);
        auto *screen = open(new FormConfirmViewController(QString::fromLatin1(c.shop), {{"8003", 2}, {"8011", 1}},
                                                          {product("8003", "招牌骨汤面", 1800),
                                                           product("8011", "凉拌黄瓜", 600)}));
        screen->setIsToHomeEnabled(QLatin1String(c.shop) == QLatin1String("6002"));
        screen->setIsSelfFetchEnabled(true);
        settled(screen);
        writeShot(QString::fromLatin1(c.name));
        // The total is 2 × 18.00 + 6.00 = 42.00.
        EXPECT_TRUE(shows({"确认下单", "选择付款方式", "货到付款", c.online, "支持支付宝、微信支付；担保交易、可退款",
                           "选择配送方式", "到店自提", "共计 42.00"}));
        // The buyer has ordered from both shops before: his last phone and address come back.
        EXPECT_TRUE(shows({"13800002001", "修改手机", "城南桂花巷"}));
        // The label without a suffix means that online payment is usable. The marks are cash
        // first, online second, so a usable case expects false, true.
        const bool online = c.online == QStringLiteral("在线支付");
        EXPECT_EQ(checkMarks(screen).mid(0, 2), (QList<bool>{!online, online})) << "the chosen way is checked";
        EXPECT_EQ(screen->bottomBar()->button()->backgroundColor(), QColor(249, 135, 0));
    }
}

TEST_F(FormConfirmScreenshotTest, AGroupBuyWithAnAcceptedShareCode)
{
    signIn(QStringLiteral("xiaoyu"));
    FormConfirmViewController *screen = openGroupBuy();
    settled(screen);
    // The invitation count arrives on its own after the form, and the bar's strip depends on it.
    ASSERT_TRUE(waitUntil([screen] { return screen->inviteCount() == 3; }));
    screen->checkShareCode(QStringLiteral("YX8006"));
    // The code is checked asynchronously; a discount other than zero shows that it was accepted.
    ASSERT_TRUE(waitUntil([screen] { return !screen->discount().isZero(); }));
    pf::TableView *table = screen->tableView();
    // Brings the end of the form into view, since the texts checked below must be on screen.
    table->scrollToRowAtIndexPath(pf::IndexPath(table->numberOfSections() - 1, 2), pf::TableView::ScrollPosition::Bottom,
                                  false);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("confirm-share-code"));
    // Two boxes at 68.00 make 136.00, less the discount of 5.00 gives 131.00.
    EXPECT_TRUE(shows({"杨梅团购（十斤装）", "x2", "YX8006", "立即使用", "订单金额", "优惠", "-￥5.00", "￥131.00",
                       "共计 131.00 优惠 5.00", "累计邀请3人购买"}));
    EXPECT_EQ(screen->bottomBar()->frame(), QRectF(0, 568 - 72, 320, 72)) << "the bar with its statistics strip";
}

TEST_F(FormConfirmScreenshotTest, ThePhoneVerificationCountingDown)
{
    // Stops the timers from following the clock, so the countdown in the picture is the same on
    // each run.
    pf::Timer::setManualTime(true);
    auto *screen = new PhoneVerificationViewController(QStringLiteral("13800002001"), true);
    stack = new JurvanNavigationController(new pf::ViewController);
    showRoot(stack);
    stack->pushViewController(screen, false);
    uitest::settle();
    auto *codeCell = qobject_cast<PhoneVerificationCheckTableViewCell *>(
        screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 1)));
    ASSERT_NE(codeCell, nullptr);
    codeCell->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    // The code field opens only after the request for a code has been answered; time is moved on
    // after that.
    ASSERT_TRUE(waitUntil([screen] { return screen->codeEditable(); }));
    pf::Timer::advance(12s);
    codeCell->textField()->becomeFirstResponder();
    codeCell->textField()->setText(QStringLiteral("1357"));
    codeCell->textField()->resignFirstResponder();
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("confirm-phone-verification"));
    // Twelve seconds after the start the countdown reads 288, so it began at 300.
    EXPECT_TRUE(shows({"验证手机号", "为保证账户安全，请先验证手机号", "手机号", "13800002001", "验证码", "1357",
                       JurvanCodeCheckerButton::countingTitle(288), "已发送验证码到绑定的手机号上", "确认"}));
    EXPECT_FALSE(codeCell->button()->isEnabled());
    // Manual time is a static setting and would otherwise carry over into later tests.
    pf::Timer::setManualTime(false);
}

} // namespace
