#include "ViewControllers/AccountTestSupport.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Utilities/SocialVendors.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICommon/Input/JVSDTextView.h"
#include "ViewControllers/Launch/AccountLoginViewController.h"
#include "ViewControllers/Launch/ChangePasswordViewController.h"
#include "ViewControllers/Launch/JurvanNewLoginViewController.h"
#include "ViewControllers/Registration/ConfirmDetailViewController.h"
#include "ViewControllers/Registration/ConfirmPasswordViewController.h"
#include "ViewControllers/Registration/ForgotFlowViewController.h"
#include "ViewControllers/Registration/ForgotViewController.h"
#include "ViewControllers/Registration/PhoneBindingSocialViewController.h"
#include "ViewControllers/Registration/PhoneBindingViewController.h"
#include "ViewControllers/Registration/SMSRegisterViewController.h"
#include "ViewControllers/Registration/UserBindedLoginViewController.h"
#include "ViewControllers/Registration/UserBindedRebindViewController.h"
#include "ViewControllers/Registration/VerificationCodeViewController.h"

#include <QJsonArray>

namespace {

using accounttest::AccountTest;

// The account screens in the blue theme with the sample portal's data, drawn to PNG files beside
// the test program (screenshots/account-*.png), for people to look at.
class AccountScreenshotTest : public AccountTest
{
protected:
    AccountScreenshotTest() { JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01")); }
    ~AccountScreenshotTest() override
    {
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        SocialVendors::didGetVendorsData(QJsonArray());
    }
    void shot(const QString &name)
    {
        EXPECT_TRUE(uitest::waitForRest(&window()));
        writeShot(QStringLiteral("account-") + name);
    }
};

TEST_F(AccountScreenshotTest, SignIn)
{
    QJsonArray vendors;
    for (const char *id : {"11", "12", "14", "16"})
        vendors.append(QJsonObject{{"id", id}});
    SocialVendors::didGetVendorsData(vendors);
    push(new JurvanNewLoginViewController);
    shot(QStringLiteral("landing"));

    auto *login = new AccountLoginViewController;
    login->setInputAccount(QStringLiteral("aming"));
    login->setInputPassword(QStringLiteral("wrong"));
    push(login);
    login->loginIfPossibleWithUserName(login->inputAccount(), login->inputPassword(), {});
    ASSERT_TRUE(waitUntil([&] { return login->prompt() == QStringLiteral("密码不正确"); }));
    shot(QStringLiteral("login-refused"));

    auto *change = new ChangePasswordViewController;
    change->setTitle(QStringLiteral("修改密码"));
    push(change);
    change->textFieldWithTag(ChangePasswordViewController::kOldPasswordTag)->setText(QStringLiteral("old"));
    change->textFieldWithTag(ChangePasswordViewController::kPasswordTag)->setText(QStringLiteral("one"));
    change->textFieldWithTag(ChangePasswordViewController::kRepeatTag)->setText(QStringLiteral("two"));
    change->headerButtonTapped();
    shot(QStringLiteral("change-password-mismatch"));
}

TEST_F(AccountScreenshotTest, ForgottenPassword)
{
    auto *flow = new ForgotFlowViewController(stack);
    flow->setTitle(QStringLiteral("忘记密码"));
    flow->startFlow();
    uitest::settle();
    static_cast<AccountFormViewController *>(top())->textFieldWithTag(ForgotViewController::kFieldTag)->setText(
        QStringLiteral("13905760001"));
    shot(QStringLiteral("forgot-phone"));
    static_cast<ForgotViewController *>(top())->headerButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<VerificationCodeViewController *>(top()) != nullptr; }));
    shot(QStringLiteral("forgot-code"));
    auto *password = new ConfirmPasswordViewController;
    password->setTitle(QStringLiteral("忘记密码"));
    push(password);
    password->textFieldWithTag(ConfirmPasswordViewController::kPasswordTag)->setText(QStringLiteral("abc"));
    password->headerButtonTapped();
    shot(QStringLiteral("forgot-password-prompt"));
}

TEST_F(AccountScreenshotTest, PhoneBindingAndRegistration)
{
    signIn(QStringLiteral("xiaobian"));
    auto *binding = new PhoneBindingViewController;
    push(binding);
    shot(QStringLiteral("binding"));
    binding->phoneTextView()->setText(QStringLiteral("13905765555"));
    binding->handleGetCodeCellTap();
    ASSERT_TRUE(waitUntil([&] { return binding->isCountingDown(); }));
    binding->codeTextView()->setText(QStringLiteral("123456"));
    shot(QStringLiteral("binding-countdown"));

    auto *details = new ConfirmDetailViewController;
    details->setTitle(QStringLiteral("注册"));
    push(details);
    shot(QStringLiteral("register-details"));

    pf::Timer::setManualTime(true);
    auto *sms = new SMSRegisterViewController(QStringLiteral("13905765555"));
    push(sms);
    ASSERT_TRUE(waitForRequests(QStringLiteral("/api/member/check"), 1));
    shot(QStringLiteral("sms-waiting"));
    // The next check is scheduled only once the first one's answer is in: the clock moves on
    // until that check has run and confirmed.
    ASSERT_TRUE(waitUntil([&] {
        pf::Timer::advance(std::chrono::seconds(1));
        return sms->isConfirmed();
    }));
    shot(QStringLiteral("sms-confirmed"));
    pf::Timer::setManualTime(false);
}

TEST_F(AccountScreenshotTest, SocialBinding)
{
    auto *social = new PhoneBindingSocialViewController;
    push(social);
    shot(QStringLiteral("social-binding"));
    for (bool sameApplication : {true, false}) {
        UserBindedBaseViewController *bound = sameApplication
            ? static_cast<UserBindedBaseViewController *>(new UserBindedLoginViewController)
            : new UserBindedRebindViewController;
        bound->setPhone(QStringLiteral("13905760001"));
        bound->setName(QStringLiteral("溪畔阿明"));
        bound->setAvatar(QStringLiteral("avatar.150.150.0.2001"));
        push(bound);
        shot(sameApplication ? QStringLiteral("already-bound-login") : QStringLiteral("already-bound-rebind"));
    }
}

} // namespace
