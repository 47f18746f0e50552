#include "ViewControllers/AccountTestSupport.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/Launch/AccountLoginViewController.h"
#include "ViewControllers/Registration/AccountNotifications.h"
#include "ViewControllers/Registration/ForgotFlowViewController.h"
#include "ViewControllers/Registration/ForgotViewController.h"

namespace {

using accounttest::AccountTest;

const QString loginPath = QStringLiteral("/login/check");

class AccountLoginViewControllerTest : public AccountTest
{
protected:
    AccountLoginViewControllerTest()
    {
        pf::NotificationCenter::defaultCenter().addObserver(
            &observer, AccountLoginViewControllerDidLoginNotification,
            [this](const pf::Notification &) { ++logins; });
    }
    void open(const QString &account = {})
    {
        form = new AccountLoginViewController;
        form->setInputAccount(account);
        push(form);
        ASSERT_TRUE(waitUntil([&] { return form->tableView()->numberOfSections() == 2; }));
    }
    AccountLoginTableViewCell *cell(int row)
    {
        return qobject_cast<AccountLoginTableViewCell *>(form->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
    }
    // Types into a row as the user does: begin editing, text, end editing.
    void typeInto(int row, const QString &text)
    {
        cell(row)->textField()->becomeFirstResponder();
        cell(row)->textField()->setText(text);
        cell(row)->textField()->resignFirstResponder();
    }
    void tapLogin() { form->loginButtonTapped(form->buttonHeaderFooterView()->button()); }
    bool waitForPrompt(const QString &prompt)
    {
        return waitUntil([&] { return form->prompt() == prompt; });
    }

    QObject observer;
    int logins = 0;
    QPointer<AccountLoginViewController> form;
};

TEST_F(AccountLoginViewControllerTest, ARefusalShowsItsWordsUnderTheRowsAndASuccessSignsIn)
{
    open();
    EXPECT_EQ(cell(0)->textField()->placeholder(), QStringLiteral("手机号/用户名"));
    EXPECT_TRUE(cell(1)->textField()->isSecureTextEntry());
    typeInto(0, QStringLiteral("   "));
    tapLogin();
    EXPECT_EQ(toastText(), QStringLiteral("无效账号"));
    EXPECT_EQ(countTo(loginPath), 0);

    typeInto(0, QStringLiteral("aming"));
    typeInto(1, QStringLiteral("wrong-password"));
    tapLogin();
    EXPECT_FALSE(form->buttonHeaderFooterView()->button()->isEnabled()) << "one request at a time";
    ASSERT_TRUE(waitForPrompt(QStringLiteral("密码不正确")));
    EXPECT_TRUE(form->buttonHeaderFooterView()->button()->isEnabled());
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(cell(0)->textField()->text(), QStringLiteral("aming")) << "the fields keep their texts";

    typeInto(1, QStringLiteral("yunxi123"));
    tapLogin();
    ASSERT_TRUE(waitUntil([&] { return logins == 1; }));
    EXPECT_TRUE(waitForPrompt(QString()));
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2001"));
    EXPECT_FALSE(JurvanSDLibrary::userToken().isEmpty());
    const auto request = server.requests().lastTo(loginPath);
    EXPECT_EQ(request->method, QStringLiteral("POST"));
    EXPECT_EQ(request->formValue(QStringLiteral("password")), QStringLiteral("yunxi123"));
    EXPECT_TRUE(request->rawQuery.isEmpty()) << "never in the address";
    EXPECT_EQ(toastText(), AccountLoginViewController::SignedInText) << "the busy toast ended and the sign-in is told";
}

TEST_F(AccountLoginViewControllerTest, ReturnMovesOnAndDoneSignsInOnce)
{
    open(QStringLiteral("13905760002"));
    EXPECT_EQ(cell(0)->textField()->text(), QStringLiteral("13905760002")) << "an opener's account is filled in";
    cell(0)->textField()->becomeFirstResponder();
    form->cellShouldReturn(cell(0));
    uitest::settle();
    EXPECT_TRUE(cell(1)->textField()->isFirstResponder());
    cell(1)->textField()->setText(QStringLiteral("yunxi123"));
    form->cellShouldReturn(cell(1));
    ASSERT_TRUE(waitUntil([&] { return logins == 1; }));
    waitForPostedTasks();
    EXPECT_EQ(countTo(loginPath), 1);
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2002"));
}

TEST_F(AccountLoginViewControllerTest, AServerFailureIsNeverASuccess)
{
    open(QStringLiteral("aming"));
    form->setInputPassword(QStringLiteral("yunxi123"));
    server.faults().inject(loginPath, sample::Fault::of(sample::Fault::Kind::ServerError));
    tapLogin();
    EXPECT_TRUE(waitForPrompt(QStringLiteral("登录失败")));
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(JurvanSDLibrary::getCurrentUser());
}

TEST_F(AccountLoginViewControllerTest, ForgottenPasswordRunsOverTheFormAndComesBackToIt)
{
    open();
    form->forgetButtonTapped();
    uitest::settle();
    auto *phoneStep = qobject_cast<ForgotViewController *>(top());
    ASSERT_TRUE(phoneStep);
    EXPECT_EQ(phoneStep->navigationBar()->title(), QStringLiteral("忘记密码"));
    phoneStep->navigationLeftButtonTapped();
    uitest::settle();
    EXPECT_EQ(top(), form.data());
}

} // namespace
