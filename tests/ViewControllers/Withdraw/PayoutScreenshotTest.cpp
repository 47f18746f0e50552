/*
 * Drives the payout screens through the states worth seeing and stores a picture of each, checking
 * beside it the texts and measurements that a picture alone would leave unverified. A test signs a
 * seller in, opens a screen, waits until its data has arrived, takes the shot and then asserts on
 * the same window. The wait has to come before the shot, because the screens fill from replies
 * that arrive later. Sign-in comes before opening, since what the screens load and show depends on
 * the seller and the bound phone.
 */
#include "ViewControllers/Withdraw/PayoutTestSupport.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Seller/Withdraw/BankPickerSheet.h"
#include "ViewControllers/Seller/Withdraw/CardBindingViewController.h"
#include "ViewControllers/Seller/Withdraw/CardCheckingViewController.h"
#include "ViewControllers/Seller/Withdraw/PaymentSettingViewController.h"
#include "ViewControllers/Seller/Withdraw/WithdrawHistoryTableViewCell.h"
#include "ViewControllers/Seller/Withdraw/WithdrawHistoryViewController.h"
#include "ViewControllers/Seller/Withdraw/WithdrawSettingViewController.h"
#include "ViewControllers/Seller/Withdraw/WithdrawVerificationViewController.h"
#include "ViewControllers/Shared/FormCells/BankCardTableViewCell.h"

#include <QJsonObject>

#include <cmath>

namespace {

// The seller's payout screens drawn to screenshots/ in their main states.
class PayoutScreenshotTest : public payouttest::PayoutScreenTest
{
protected:
    // Takes the picture of whatever the window shows now. A toast left from an earlier step is
    // removed first so that it does not cover the screen, and the window must come to rest so that
    // no half-finished animation is drawn.
    void shoot(const QString &name)
    {
        JVSDUtilitiesToast::removeToastFromParentView();
        EXPECT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
    }
    // Opens the settings of a shop and returns once the table has its three sections, the sign
    // that the account reply has been shown. A timeout is recorded as a failure, but the screen is
    // still returned.
    WithdrawSettingViewController *settingsOf(const QString &formId)
    {
        auto *screen = new WithdrawSettingViewController;
        screen->initWithForm(shop(formId));
        open(screen);
        EXPECT_TRUE(waitUntil([screen] { uitest::settle(); return screen->tableView()->numberOfSections() == 3; }));
        return screen;
    }
};

TEST_F(PayoutScreenshotTest, CollectionSettingsWithoutACardWithOneAndWhileAWithdrawalRuns)
{
    // This seller owns both the shop without a card and the one with a withdrawal under way, so
    // one sign-in serves the first two pictures.
    signInWithPhone(QStringLiteral("aming"), QStringLiteral("13905760001"));
    settingsOf(QStringLiteral("6006"));
    shoot(QStringLiteral("payout-settings-no-card"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("收款设置"), QStringLiteral("请先绑定银行卡"),
                                                                   QStringLiteral("*满100元可提现")}));

    WithdrawSettingViewController *running = settingsOf(QStringLiteral("6003"));
    shoot(QStringLiteral("payout-settings-withdrawing"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("提现处理中"), QStringLiteral("6222********3301")}));
    // The button keeps its height of 45 while it shows the processing text instead of the request
    // to withdraw.
    EXPECT_EQ(running->withdrawButton()->frame().height(), 45);

    // The third state needs a shop of the other seller: a card is bound, 326.80 yuan are there and
    // nothing is under way, so the button is enabled.
    signInWithPhone(QStringLiteral("xiaoyu"), QStringLiteral("13905760002"));
    WithdrawSettingViewController *ready = settingsOf(QStringLiteral("6002"));
    shoot(QStringLiteral("payout-settings-card"));
    EXPECT_TRUE(ready->withdrawButton()->isEnabled());
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("326.80元"), QStringLiteral("申请提现")}));
}

TEST_F(PayoutScreenshotTest, PaymentSettingsVerificationPromptHistoryAndTheBankWheel)
{
    // The flag sits on a shared manager and outlives the screen, so it is set before the screen is
    // built and put back once the picture is checked.
    WelmAppInfoManager::defaultManager().setPay(true);
    signInWithPhone(QStringLiteral("xiaoyu"), QStringLiteral("13905760002"));
    auto form = shop(QStringLiteral("6002"));
    form->isCashPaymentEnabled = true;
    auto *payment = new PaymentSettingViewController;
    payment->initWithShop(form);
    open(payment);
    // One selected row means that the payment methods are loaded and the current one is ticked; an
    // earlier shot could show the list without its tick.
    ASSERT_TRUE(waitUntil([payment] { uitest::settle(); return payment->tableView()->indexPathsForSelectedRows().size() == 1; }));
    shoot(QStringLiteral("payout-payment-methods"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("设置支付方式"), QStringLiteral("在线支付"),
                                                                   QStringLiteral("*用户可直接下单，见面付款")}));
    WelmAppInfoManager::defaultManager().setPay(false);

    auto *verification = new WithdrawVerificationViewController;
    verification->initWithGatherAccount(
        JurvanGatherAccount::fromDictionary(QJsonObject{{"account", "6217000022220288"}, {"bankName", "云溪农商银行"},
                                                        {"name", "小鱼爱吃面"}, {"amount", "326.80"}}),
        QStringLiteral("6002"));
    open(verification);
    // Calls the withdrawal directly, without typing into the field. 32680 cents are the 326.80 of
    // the account above, and the sample server refuses this password, which brings up the red-path
    // text awaited next.
    verification->withdrawWithAmount(Money::fromCents(32680), QStringLiteral("000000"));
    ASSERT_TRUE(waitUntil([this] {
        uitest::settle();
        return bool(uitest::showsTexts(&window(), {QStringLiteral("登录密码错误，请重新输入")}));
    }));
    shoot(QStringLiteral("payout-verification-refused"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("验证登录密码"), QStringLiteral("139****0002"),
                                               QStringLiteral("登录密码错误，请重新输入"), QStringLiteral("验证并申请提现")}));

    auto *history = new WithdrawHistoryViewController;
    history->initWithShopId(QStringLiteral("6002"));
    open(history);
    // Three entries are the first page of this shop's history.
    ASSERT_TRUE(waitUntil([history] { uitest::settle(); return history->data().size() == 3; }));
    shoot(QStringLiteral("payout-history"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("提现记录"), QStringLiteral("128.50元"), QStringLiteral("提现失败")}));
    // The card number and the state share a line of the row, so a long number could be cut off or
    // run into the state. Both are measured here, since a text check would still pass with a
    // clipped label.
    for (auto *row : history->tableView()->findChildren<WithdrawHistoryTableViewCell *>()) {
        pf::Label *card = row->hintDetailTextLabel();
        // The natural width is rounded up to whole units before comparing, so a label even a
        // fraction too narrow for its text fails.
        EXPECT_GE(card->frame().width(), std::ceil(card->sizeThatFits(QSizeF()).width()))
            << "the whole card number shows: " << card->text().toStdString();
        EXPECT_LE(card->frame().right(), row->detailTextLabel()->frame().left()) << "beside its state";
    }

    auto *binding = new CardBindingViewController;
    // With no account passed in, the screen starts as a first binding.
    binding->initWithGatherAccount(nullptr, QStringLiteral("6002"));
    open(binding);
    // The bank list must be in before the bank row is edited, as the wheel is filled from it.
    ASSERT_TRUE(waitUntil([binding] { return !binding->isFetchingBanks(); }));
    // The bank is chosen in row 3 of the single section used here. The cast gives null if another
    // kind of cell sits there, which the next check catches.
    auto *bankCell = qobject_cast<BankCardTableViewCell *>(binding->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 3)));
    ASSERT_NE(bankCell, nullptr);
    binding->cellShouldBeginEditing(bankCell);
    // The sheet has finished sliding in when its bottom edge meets that of the view. A bank must
    // be selected too, because the picture is meant to show its name in the row.
    ASSERT_TRUE(waitUntil([binding] {
        uitest::settle();
        return binding->bankPickerView()->frame().bottom() == binding->view()->bounds().bottom() && binding->selectedBank();
    }));
    shoot(QStringLiteral("payout-card-binding-banks"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("绑定银行卡号"), QStringLiteral("*该卡号用于提现"),
                                               QStringLiteral("139****0002"), QStringLiteral("云溪农商银行"), QStringLiteral("保存")}));
    EXPECT_EQ(binding->bankPickerView()->frame().height(), BankPickerSheet::kHeight);
}

// The phone binding stores the number with the country code in front; the payout screens mask
// the number itself, as they do a number stored without it.
TEST_F(PayoutScreenshotTest, TheBoundPhoneIsMaskedWithoutItsCountryCode)
{
    const auto account = JurvanGatherAccount::fromDictionary(
        QJsonObject{{"account", "6217000022220288"}, {"bankName", "云溪农商银行"}, {"name", "小鱼爱吃面"}, {"amount", "326.80"}});
    // Both stored forms must end in the same 139****0002: three leading digits, four stars for
    // 0576, and the last four digits.
    for (const QString &phone : {QStringLiteral("+8613905760002"), QStringLiteral("13905760002")}) {
        signInWithPhone(QStringLiteral("xiaoyu"), phone);
        auto *card = new CardCheckingViewController;
        card->initWithGatherAccount(account, QStringLiteral("6002"));
        open(card);
        // One picture is enough, as the two forms should look alike; the one with the country code
        // is the harder case.
        if (phone.startsWith('+'))
            shoot(QStringLiteral("payout-card-checking"));
        EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("银行卡号"), QStringLiteral("139****0002"),
                                                   QStringLiteral("6217********0288")}))
            << phone.toStdString();
        // Dropping just the plus sign before masking would give 861****0002, so the digits 861 on
        // screen betray a country code that was left in.
        EXPECT_FALSE(uitest::showsTexts(&window(), {QStringLiteral("861")})) << phone.toStdString();

        auto *verification = new WithdrawVerificationViewController;
        verification->initWithGatherAccount(account, QStringLiteral("6002"));
        open(verification);
        EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("139****0002")})) << phone.toStdString();
    }
}

} // namespace
