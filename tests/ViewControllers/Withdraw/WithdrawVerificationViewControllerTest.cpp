/*
 * Tests the last step of a withdrawal, where the seller confirms with the login password. A test
 * opens the screen with an account, types into the password row and presses the footer button,
 * then looks at the requests that reached the sample server. Blank input must stop before the
 * network, a refusal must leave the form ready for another try, and a success must send one
 * request and announce the returned account. The typed text has to be committed before the button
 * is pressed, which the typing helper takes care of.
 */
#include "ViewControllers/Withdraw/PayoutTestSupport.h"

#include "Core/Model/JurvanGatherAccount.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Seller/Withdraw/WithdrawVerificationTableViewCell.h"
#include "ViewControllers/Seller/Withdraw/WithdrawVerificationViewController.h"
#include "sample/ReplyHold.h"
#include "Platform/UI/ScreenTexts.h"

#include <QJsonObject>

namespace {

using VerificationScreen = WithdrawVerificationViewController;

// The outer spaces show whether the password is trimmed. If the & and = went out unescaped, the
// server would read the rest as a second field, amount=1.
const QString password = QStringLiteral(" pin 2468&amount=1 ");

class WithdrawVerificationViewControllerTest : public payouttest::PayoutScreenTest
{
protected:
    // The phone is stored with hyphens here, and the masked form must still be 139****0002. The
    // amount is a parameter so that a test can pass one with a single decimal.
    VerificationScreen *openFor(const QString &amount)
    {
        signInWithPhone(QStringLiteral("xiaoyu"), QStringLiteral("139-0576-0002"));
        auto *screen = new VerificationScreen;
        screen->initWithGatherAccount(
            JurvanGatherAccount::fromDictionary(QJsonObject{{"account", "6217000022220288"}, {"bankName", "云溪农商银行"},
                                                            {"name", "小鱼爱吃面"}, {"amount", amount}}),
            QStringLiteral("6002"));
        return open(screen);
    }
    WithdrawVerificationTableViewCell *cell(VerificationScreen *screen, int row)
    {
        return qobject_cast<WithdrawVerificationTableViewCell *>(screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
    }
    // Enters a password as a seller would: focus the field, replace its text, then give up focus
    // so that the screen takes the text over.
    void type(VerificationScreen *screen, const QString &text)
    {
        pf::TextField *field = cell(screen, 1)->textField();
        ASSERT_TRUE(field->becomeFirstResponder());
        EXPECT_TRUE(field->text().isEmpty()) << "editing starts from an empty field";
        field->setText(text);
        screen->postResignFirstResponder();
    }
};

TEST_F(WithdrawVerificationViewControllerTest, ThePhoneRowNeverEditsAndABlankPasswordSendsNothing)
{
    VerificationScreen *screen = openFor(QStringLiteral("326.80"));
    EXPECT_EQ(cell(screen, 0)->textField()->text(), QStringLiteral("139****0002"));
    // The phone row uses the same kind of cell as the password row but must refuse focus, since
    // the number is there to be read.
    EXPECT_FALSE(cell(screen, 0)->textField()->becomeFirstResponder());
    EXPECT_TRUE(cell(screen, 1)->textField()->isSecureTextEntry());

    // Three spaces count as blank, although a password with other characters keeps its spaces.
    type(screen, QStringLiteral("   "));
    screen->footerViewButtonTapped();
    EXPECT_TRUE(toastShows(VerificationScreen::EmptyPasswordText));
    // Lets pending work run after the toast, so that a request sent by mistake would be recorded
    // before the check.
    uitest::settle();
    EXPECT_TRUE(requestsTo(QStringLiteral("withdraw/apply")).isEmpty());
}

TEST_F(WithdrawVerificationViewControllerTest, ARefusalShowsTheServersMessageUnderTheRowsAndKeepsThePassword)
{
    VerificationScreen *screen = openFor(QStringLiteral("326.80"));
    type(screen, QStringLiteral("000000"));
    screen->footerViewButtonTapped();
    // The prompt is set when the refusal arrives; the text under the rows follows with the layout,
    // which is why it has a wait of its own.
    ASSERT_TRUE(waitUntil([screen] { uitest::settle(); return !screen->passwordPrompt().isEmpty(); }));
    EXPECT_EQ(screen->passwordPrompt(), QStringLiteral("登录密码错误，请重新输入"));
    EXPECT_TRUE(waitUntil([this] { uitest::settle(); return bool(uitest::showsTexts(&window(), {QStringLiteral("登录密码错误，请重新输入")})); }));
    EXPECT_EQ(cell(screen, 1)->textField()->text(), QStringLiteral("000000"));
    EXPECT_FALSE(screen->isWithdrawing()) << "the seller may try again";
}

// The password goes in the POST body alone: no URL, no output line, no error text.
TEST_F(WithdrawVerificationViewControllerTest, OneRequestWithThePasswordInTheBodyAndTheNewsPostedAtOnce)
{
    VerificationScreen *screen = openFor(QStringLiteral("326.8"));
    std::shared_ptr<JurvanGatherAccount> announced;
    pf::NotificationCenter::defaultCenter().addObserver(&window(), VerificationScreen::DidWithdrawNotification,
                                                        [&announced](const pf::Notification &notification) {
                                                            announced = notification.object().value<std::shared_ptr<JurvanGatherAccount>>();
                                                        });
    // Captures both output streams from before the password is typed until the reply is handled,
    // so logging in between would be caught.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        // Keeps the first request open, so that the second press and the return key below arrive
        // while it is still running.
        sample::ReplyHold held(server, QStringLiteral("/api/withdraw/apply"));
        type(screen, password);
        screen->footerViewButtonTapped();
        ASSERT_TRUE(waitUntil([this] { return requestsTo(QStringLiteral("withdraw/apply")).size() == 1; }));
        screen->footerViewButtonTapped();
        screen->cellShouldReturn(cell(screen, 1));
        uitest::settle();
    }
    ASSERT_TRUE(waitUntil([&announced] { return bool(announced); }));
    const std::string output = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    // Searches for the inner part of the password alone, so a trimmed copy is found as well.
    EXPECT_EQ(output.find("pin 2468"), std::string::npos);

    const auto requests = requestsTo(QStringLiteral("withdraw/apply"));
    ASSERT_EQ(requests.size(), 1) << "taps while the request ran were ignored";
    EXPECT_EQ(requests.first().method, QStringLiteral("POST"));
    // An empty query shows that nothing of the form went into the URL.
    EXPECT_TRUE(requests.first().rawQuery.isEmpty());
    EXPECT_EQ(requests.first().formValue(QStringLiteral("password")), password) << "sent untrimmed";
    // The account said 326.8; the amount is sent with two decimals, and the toast uses the same
    // form.
    EXPECT_EQ(requests.first().formValue(QStringLiteral("amount")), QStringLiteral("326.80"));
    EXPECT_EQ(announced->status, 1);
    EXPECT_EQ(toastText(), VerificationScreen::SucceededPattern.arg(QStringLiteral("326.80")));
    pf::NotificationCenter::defaultCenter().removeObserver(&window());
}

} // namespace
