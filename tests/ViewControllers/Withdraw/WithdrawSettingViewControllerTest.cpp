/*
 * Follows the payout settings of a shop from loading the account to the screens its rows and
 * button lead to, and back again. Opening the screen requests the account, and its three sections
 * appear once that succeeds, so the tests wait for them before tapping. Later changes reach the
 * screen as notifications: a saved card makes it load the account again, while a finished
 * withdrawal brings the new account along. Counting the account requests tells these two ways
 * apart.
 */
#include "ViewControllers/Withdraw/PayoutTestSupport.h"

#include "Core/Model/JurvanGatherAccount.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Seller/Withdraw/CardBindingViewController.h"
#include "ViewControllers/Seller/Withdraw/CardCheckingViewController.h"
#include "ViewControllers/Seller/Withdraw/PaymentSettingViewController.h"
#include "ViewControllers/Seller/Withdraw/WithdrawHistoryViewController.h"
#include "ViewControllers/Seller/Withdraw/WithdrawSettingViewController.h"
#include "ViewControllers/Seller/Withdraw/WithdrawVerificationViewController.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "support/ScopedScreenRegistrations.h"

namespace {

using WithdrawSettingScreen = WithdrawSettingViewController;

class WithdrawSettingViewControllerTest : public payouttest::PayoutScreenTest
{
protected:
    WithdrawSettingScreen *openShop(const QString &formId)
    {
        auto *screen = new WithdrawSettingScreen;
        screen->initWithForm(shop(formId));
        return open(screen);
    }
    // Three sections exist only after the account has arrived. The result is returned, not
    // asserted, so that the caller can stop its test there.
    static bool built(WithdrawSettingScreen *screen)
    {
        return waitUntil([screen] {
            uitest::settle();
            return screen->tableView()->numberOfSections() == 3;
        });
    }
    // Calls the selection handler directly, so the row need not be scrolled into view, and settles
    // so that a pushed screen is already on top on return.
    void tap(WithdrawSettingScreen *screen, int section, int row)
    {
        screen->tableViewDidSelectRowAtIndexPath(screen->tableView(), pf::IndexPath(section, row));
        uitest::settle();
    }
};

TEST_F(WithdrawSettingViewControllerTest, ARefusedAccountIsAFailureNotAnEmptyAccount)
{
    signInWithPhone(QStringLiteral("xiaoyu"), QStringLiteral("13905760002"));
    WithdrawSettingScreen *screen = openShop(QStringLiteral("6003")); // aming's shop: "code" 3
    EXPECT_TRUE(toastShows(QStringLiteral("无权管理该店铺")));
    // The toast may appear before the table is updated, so pending work runs first; otherwise an
    // empty table would prove little.
    uitest::settle();
    EXPECT_EQ(screen->tableView()->numberOfSections(), 0);
    EXPECT_EQ(screen->gatherAccount(), nullptr);
}

TEST_F(WithdrawSettingViewControllerTest, WithoutACardTheButtonWaitsAndTheCardRowBinds)
{
    signInWithPhone(QStringLiteral("aming"), QStringLiteral("13905760001"));
    WithdrawSettingScreen *screen = openShop(QStringLiteral("6006"));
    ASSERT_TRUE(built(screen));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        &window(), {QStringLiteral("绑定银行卡"), QStringLiteral("152.00元"), QStringLiteral("0.00元"),
                    QStringLiteral("提现到银行卡号: 请先绑定银行卡"), QStringLiteral("申请提现")}));
    // There is money to show, 152.00 yuan, but without a bound card the button stays disabled.
    EXPECT_FALSE(screen->withdrawButton()->isEnabled());

    // The same row opens the binding screen here and the checking screen in a shop with a valid
    // card.
    tap(screen, 0, 0);
    auto *binding = qobject_cast<CardBindingViewController *>(top());
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->shopId(), QStringLiteral("6006"));
    // A saved card: the settings load the account again and come back on top.
    pf::NotificationCenter::defaultCenter().post(BankCardBindingBaseViewController::DidUpdateNotification, QVariant());
    ASSERT_TRUE(waitUntil([this, screen] { uitest::settle(); return top() == screen; }));
    // The first request came from opening the screen, the second from the notification.
    EXPECT_TRUE(waitUntil([this] { return requestsTo(QStringLiteral("account/info")).size() == 2; }));
}

TEST_F(WithdrawSettingViewControllerTest, WithoutAPhoneTheCardScreenTakesThePhoneBindingsPlace)
{
    ScopedScreenRegistrations registrations;
    // Puts a plain view controller in place of the phone binding screen. The test then needs
    // nothing of that screen's own behaviour and decides itself when the binding succeeds.
    registrations.registerClass(JVSDUtilitiesPhoneBinding::PhoneBindingViewController,
                                [](const ScreenRequest &) { return std::make_unique<pf::ViewController>(); });
    // An empty number means that no phone is bound, which sends the tap on the card row through
    // the phone binding first.
    signInWithPhone(QStringLiteral("aming"), QString());
    WithdrawSettingScreen *screen = openShop(QStringLiteral("6003"));
    ASSERT_TRUE(built(screen));
    tap(screen, 0, 0);
    ASSERT_NE(top(), screen);
    // Compares the exact class, because a cast to the base class would accept the other screens as
    // well.
    EXPECT_EQ(top()->metaObject(), &pf::ViewController::staticMetaObject) << "the phone binding first";

    // Plays the part of the binding screen reporting success; the settings remember which screen
    // was wanted and go on to it.
    pf::NotificationCenter::defaultCenter().post(JVSDUtilitiesPhoneBinding::PhoneBindingViewControllerDidBindNotification,
                                                 QVariant());
    ASSERT_TRUE(waitUntil([this] { uitest::settle(); return qobject_cast<CardCheckingViewController *>(top()) != nullptr; }));
    // A card screen pushed on top of the phone binding would make this four, and going back would
    // lead the seller to a binding already done.
    EXPECT_EQ(stack->viewControllers().size(), 3) << "root, the settings, the card";
    EXPECT_EQ(stack->viewControllers().at(1), screen);
}

TEST_F(WithdrawSettingViewControllerTest, AWithdrawalUnderWayAndTheRowsThatOpenScreens)
{
    signInWithPhone(QStringLiteral("aming"), QStringLiteral("13905760001"));
    WithdrawSettingScreen *screen = openShop(QStringLiteral("6003"));
    ASSERT_TRUE(built(screen));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        &window(), {QStringLiteral("1286.50元"), QStringLiteral("3620.00元"), QStringLiteral("6222********3301"),
                    QStringLiteral("提现处理中")}));
    // The colour marks the running withdrawal, in addition to the text checked above.
    EXPECT_EQ(screen->withdrawButton()->backgroundColor(), WithdrawSettingScreen::ProcessingColor);

    tap(screen, 1, 0);
    EXPECT_EQ(top(), screen) << "the balance row does nothing";
    tap(screen, 0, 0);
    ASSERT_NE(qobject_cast<CardCheckingViewController *>(top()), nullptr) << "a valid card is checked, not bound";
    // Goes back without animation before the next tap, so that each screen found on top was opened
    // by its own row.
    stack->popToViewController(screen, false);
    tap(screen, 0, 1);
    ASSERT_NE(qobject_cast<PaymentSettingViewController *>(top()), nullptr);
    stack->popToViewController(screen, false);
    tap(screen, 1, 1);
    auto *history = qobject_cast<WithdrawHistoryViewController *>(top());
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->shopId(), QStringLiteral("6003"));
}

TEST_F(WithdrawSettingViewControllerTest, AWithdrawalComesBackWithTheAccountOfItsReply)
{
    signInWithPhone(QStringLiteral("xiaoyu"), QStringLiteral("13905760002"));
    WithdrawSettingScreen *screen = openShop(QStringLiteral("6002"));
    ASSERT_TRUE(built(screen));
    ASSERT_TRUE(screen->withdrawButton()->isEnabled());
    // Presses the button through its handler; with a card and an enabled button this leads to the
    // password screen.
    screen->footerViewButtonTapped();
    uitest::settle();
    auto *verification = qobject_cast<WithdrawVerificationViewController *>(top());
    ASSERT_NE(verification, nullptr);

    // Works on a copy. The screen hands out its own account object, so changing that one in place
    // would make the wait below succeed without the notification having done anything.
    auto after = std::make_shared<JurvanGatherAccount>(*screen->gatherAccount());
    after->amount = QStringLiteral("0.00");
    after->status = 1;
    // Posts what the verification screen announces after a successful withdrawal: nothing left to
    // withdraw, and status 1, shown as being processed.
    pf::NotificationCenter::defaultCenter().post(WithdrawVerificationViewController::DidWithdrawNotification,
                                                 QVariant::fromValue(after));
    // Waits for both effects, the return to the settings and the new account, as either could come
    // first.
    ASSERT_TRUE(waitUntil([this, screen] { uitest::settle(); return top() == screen && screen->gatherAccount()->status == 1; }));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("0.00元"), QStringLiteral("提现处理中")}));
    EXPECT_EQ(requestsTo(QStringLiteral("account/info")).size(), 1) << "the reply's account is shown as it is";
}

} // namespace
