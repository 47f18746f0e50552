/*
 * Walks the account screens through sign-in, forgotten password, phone binding, registration and
 * social binding, and takes a picture at each stop. A test pushes its screens onto the one
 * navigation stack of the AccountTest fixture, fills in fields or taps buttons, waits for the
 * sample server's answer where there is one, and then calls shot. That helper checks the texts on
 * screen before it writes the PNG, so these tests also fail when a wording or a step of a flow
 * changes. Theme, vendor list and manual timer mode are shared by the whole program and are put
 * back after use.
 */
#include "ViewControllers/AccountTestSupport.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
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
    // The base constructor has already run by now, so the start screen was made before this theme
    // was set; the screens that the tests push come after it.
    AccountScreenshotTest() { JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01")); }
    // Runs before the base destructor takes the session down. Skin manager and vendor list outlive
    // the fixture, so the next test would otherwise start with the blue theme and these vendors.
    ~AccountScreenshotTest() override
    {
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        SocialVendors::didGetVendorsData(QJsonArray());
    }
    // The screen at rest shows the texts (each a part of some text on screen).
    void shot(const QString &name, const QStringList &texts)
    {
        // The checks are EXPECTs, so a missing text does not stop the picture from being written,
        // and the picture then shows what was on screen instead.
        EXPECT_TRUE(uitest::waitForRest(&window()));
        EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), texts)) << name.toStdString();
        writeShot(QStringLiteral("account-") + name);
    }
};

TEST_F(AccountScreenshotTest, SignIn)
{
    QJsonArray vendors;
    for (const char *id : {"11", "12", "14", "16"})
        vendors.append(QJsonObject{{"id", id}});
    // Handed over before the landing screen is made, so that the screen finds its social logins
    // when it builds its rows.
    SocialVendors::didGetVendorsData(vendors);
    push(new JurvanNewLoginViewController);
    shot(QStringLiteral("landing"),
         {QStringLiteral("可用社交站账号登录:"), QStringLiteral("新浪微博登录"), QStringLiteral("腾讯微博登录"),
          QStringLiteral("人人网登录"), QStringLiteral("《使用协议》"), QStringLiteral("注册用户登录:"), QStringLiteral("登录"),
          QStringLiteral("注册")});

    auto *login = new AccountLoginViewController;
    login->setInputAccount(QStringLiteral("aming"));
    login->setInputPassword(QStringLiteral("wrong"));
    push(login);
    // Calls the login directly with the values read back from the form. The server refuses the
    // password, and its answer arrives later as the form's prompt, which is why the next line
    // waits for that exact text.
    login->loginIfPossibleWithUserName(login->inputAccount(), login->inputPassword(), {});
    ASSERT_TRUE(waitUntil([&] { return login->prompt() == QStringLiteral("密码不正确"); }));
    // The five dots stand for the five letters of "wrong": the field shows one dot for each
    // character.
    shot(QStringLiteral("login-refused"),
         {QStringLiteral("我已有账号:"), QStringLiteral("aming"), QStringLiteral("●●●●●"), QStringLiteral("密码不正确"),
          QStringLiteral("忘记密码？")});
    EXPECT_FALSE(uitest::showsTexts(&window(), {QStringLiteral("wrong")})) << "the password is not readable";

    auto *change = new ChangePasswordViewController;
    change->setTitle(QStringLiteral("修改密码"));
    push(change);
    // Three different values: the new password "one" and its repeat "two" do not match, so tapping
    // the header button brings up the mismatch prompt. No wait for a reply is needed before the
    // picture.
    change->textFieldWithTag(ChangePasswordViewController::kOldPasswordTag)->setText(QStringLiteral("old"));
    change->textFieldWithTag(ChangePasswordViewController::kPasswordTag)->setText(QStringLiteral("one"));
    change->textFieldWithTag(ChangePasswordViewController::kRepeatTag)->setText(QStringLiteral("two"));
    change->headerButtonTapped();
    shot(QStringLiteral("change-password-mismatch"),
         {QStringLiteral("修改密码"), QStringLiteral("老密码"), QStringLiteral("新密码"), QStringLiteral("两次输入的密码不一致"),
          QStringLiteral("完成")});
}

TEST_F(AccountScreenshotTest, ForgottenPassword)
{
    // The flow gets the stack and pushes its own screens onto it, so the test reaches them through
    // top() instead of holding pointers to them.
    auto *flow = new ForgotFlowViewController(stack);
    flow->setTitle(QStringLiteral("忘记密码"));
    flow->startFlow();
    // The form makes its fields as it lays out its rows, so the phone field can be looked up only
    // after the queued work has run.
    uitest::settle();
    // An unchecked cast: it relies on the flow's first step being the phone form.
    static_cast<AccountFormViewController *>(top())->textFieldWithTag(ForgotViewController::kFieldTag)->setText(
        QStringLiteral("13905760001"));
    shot(QStringLiteral("forgot-phone"),
         {QStringLiteral("忘记密码"), QStringLiteral("你的手机号"), QStringLiteral("13905760001"),
          QStringLiteral("新密码将通过短信发往你的手机"), QStringLiteral("重置密码")});
    static_cast<ForgotViewController *>(top())->headerButtonTapped();
    // The code screen appears once the server has answered the reset request. The checked cast
    // gives null for as long as the phone form is still on top.
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<VerificationCodeViewController *>(top()) != nullptr; }));
    // The phone number typed in the step before is carried over and shown here.
    shot(QStringLiteral("forgot-code"),
         {QStringLiteral("你的手机号：13905760001"), QStringLiteral("验证码"), QStringLiteral("请输入验证码"),
          QStringLiteral("下一步"), QStringLiteral("没收到验证码？再次发送")});
    // The password step is made by hand instead of being reached with a code, so the test has to
    // give it the title itself.
    auto *password = new ConfirmPasswordViewController;
    password->setTitle(QStringLiteral("忘记密码"));
    push(password);
    // The repeat field stays empty, so the tap on the header button meets a form that is not
    // complete.
    password->textFieldWithTag(ConfirmPasswordViewController::kPasswordTag)->setText(QStringLiteral("abc"));
    password->headerButtonTapped();
    shot(QStringLiteral("forgot-password-prompt"),
         {QStringLiteral("新密码"), QStringLiteral("确认密码"), QStringLiteral("请输入密码"), QStringLiteral("完成")});
}

TEST_F(AccountScreenshotTest, PhoneBindingAndRegistration)
{
    // Binding a phone starts from a signed-in user here. signIn returns once the reply has set
    // user and token.
    signIn(QStringLiteral("xiaobian"));
    auto *binding = new PhoneBindingViewController;
    push(binding);
    shot(QStringLiteral("binding"),
         {QStringLiteral("绑定手机号"), QStringLiteral("你的手机号"), QStringLiteral("请输入手机号"),
          QStringLiteral("点击获取验证码"), QStringLiteral("验证码"), QStringLiteral("下一步"),
          QStringLiteral("绑定手机账号表明你同意我们的《使用协议》")});
    binding->phoneTextView()->setText(QStringLiteral("13905765555"));
    // Asks for a code for the phone number set just before, so the order of these two lines
    // matters. The countdown starts only after the server's answer, hence the wait.
    binding->handleGetCodeCellTap();
    ASSERT_TRUE(waitUntil([&] { return binding->isCountingDown(); }));
    binding->codeTextView()->setText(QStringLiteral("123456"));
    // The first "sent" text stops at the opening bracket because what follows changes with the
    // countdown, and shot accepts a part of a text.
    shot(QStringLiteral("binding-countdown"),
         {QStringLiteral("13905765555"), QStringLiteral("验证码已发送（"), QStringLiteral("验证码已发送：5分钟内不会重复发送"),
          QStringLiteral("123456"), QStringLiteral("收不到验证码怎么办？试试这里")});

    // Nothing is typed into this form, so the picture shows it with its placeholder texts.
    auto *details = new ConfirmDetailViewController;
    details->setTitle(QStringLiteral("注册"));
    push(details);
    shot(QStringLiteral("register-details"),
         {QStringLiteral("注册"), QStringLiteral("添加头像"), QStringLiteral("昵称"), QStringLiteral("请输入昵称"),
          QStringLiteral("密码"), QStringLiteral("输入密码"), QStringLiteral("确认密码"),
          QStringLiteral("你可以用“手机号＋密码”登录"), QStringLiteral("完成")});

    // From here timers move only through advance. Set before the SMS screen is made, so that its
    // repeated check cannot confirm the phone while the waiting picture is being taken.
    pf::Timer::setManualTime(true);
    auto *sms = new SMSRegisterViewController(QStringLiteral("13905765555"));
    push(sms);
    // The first check goes out without the clock being moved; later ones need advance.
    ASSERT_TRUE(waitForRequests(QStringLiteral("/api/member/check"), 1));
    shot(QStringLiteral("sms-waiting"),
         {QStringLiteral("发送短信 YX8848"), QStringLiteral("到 106900001001"), QStringLiteral("到 106900001002"),
          QStringLiteral("到 106900001003"), QStringLiteral("一键发送")});
    // After one check the phone is not yet confirmed, so the success text must be missing.
    EXPECT_FALSE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("你已成功绑定")}));
    // The next check is scheduled only once the first one's answer is in: the clock moves on
    // until that check has run and confirmed.
    ASSERT_TRUE(waitUntil([&] {
        // Each round of the wait moves the clock by one second, so the check's interval passes
        // without real waiting.
        pf::Timer::advance(std::chrono::seconds(1));
        return sms->isConfirmed();
    }));
    shot(QStringLiteral("sms-confirmed"), {QStringLiteral("你已成功绑定手机号: 13905765555"), QStringLiteral("下一步")});
    // The mode is static and would stop the timers of the tests that follow.
    pf::Timer::setManualTime(false);
}

TEST_F(AccountScreenshotTest, SocialBinding)
{
    auto *social = new PhoneBindingSocialViewController;
    push(social);
    shot(QStringLiteral("social-binding"),
         {QStringLiteral("绑定手机号"), QStringLiteral("为了保证帐户安全，请先验证手机号"), QStringLiteral("你的手机号"),
          QStringLiteral("请输入手机号"), QStringLiteral("点击获取验证码"), QStringLiteral("绑定")});
    // Both variants of the "already bound" screen get the same account data. The second is pushed
    // on top of the first.
    for (bool sameApplication : {true, false}) {
        // The two branches have different class types, so the first is cast to the common base;
        // the second then converts to it by itself.
        UserBindedBaseViewController *bound = sameApplication
            ? static_cast<UserBindedBaseViewController *>(new UserBindedLoginViewController)
            : new UserBindedRebindViewController;
        // Phone, name and avatar are set before the push, so the screen has them when it is first
        // laid out.
        bound->setPhone(QStringLiteral("13905760001"));
        bound->setName(QStringLiteral("溪畔阿明"));
        bound->setAvatar(QStringLiteral("avatar.150.150.0.2001"));
        push(bound);
        // Texts that tell the variants apart: signing in with the phone number, or binding another
        // one with a service number to call. The texts common to both are added in the call below.
        const QStringList shown = sameApplication
            ? QStringList{QStringLiteral("手机号登录"), QStringLiteral("如果需要，您可以绑定其他手机号")}
            : QStringList{QStringLiteral("换手机号绑定"), QStringLiteral("该手机暂时无法登录，如果有疑问请拨打"),
                          QStringLiteral("400-820-6060")};
        shot(sameApplication ? QStringLiteral("already-bound-login") : QStringLiteral("already-bound-rebind"),
             shown + QStringList{QStringLiteral("已绑定账号"), QStringLiteral("13905760001已绑定账号"), QStringLiteral("溪畔阿明")});
    }
}

} // namespace
