/*
 * Drives the account login form against a sample server: typed credentials, refusals, the
 * signed-in state and the ways on to other screens. Tests fill the two rows, trigger the login and
 * then wait either for the prompt under the rows or for the login counter, which the fixture
 * raises from the login notification. The current user, the token and the server counts live in
 * shared singletons, so the tests also check what a sign-in leaves there.
 */
#include "ViewControllers/AccountTestSupport.h"

#include "Core/Config/JurvanNotificationCenter.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Launch/AccountLoginViewController.h"
#include "ViewControllers/PersonalDetail/JurvanUserInfoViewController.h"
#include "ViewControllers/PersonalDetail/UserVendorTableViewCell.h"
#include "ViewControllers/Registration/AccountNotifications.h"
#include "ViewControllers/Registration/ForgotFlowViewController.h"
#include "ViewControllers/Registration/ForgotViewController.h"
#include "sample/ReplyHold.h"

namespace {

using accounttest::AccountTest;

const QString loginPath = QStringLiteral("/login/check");

class AccountLoginViewControllerTest : public AccountTest
{
protected:
    // The observer is registered before a form exists, so no login notification of a test is
    // missed. The counter tells a repeated sign-in apart from a single one.
    AccountLoginViewControllerTest()
    {
        pf::NotificationCenter::defaultCenter().addObserver(
            &observer, AccountLoginViewControllerDidLoginNotification,
            [this](const pf::Notification &) { ++logins; });
    }
    // The account is set before the push so that the rows are built with it. The ASSERT leaves
    // this helper, not the calling test.
    void open(const QString &account = {})
    {
        form = new AccountLoginViewController;
        form->setInputAccount(account);
        push(form);
        ASSERT_TRUE(waitUntil([&] { return form->tableView()->numberOfSections() == 2; }));
    }
    // Section 0 holds the account in row 0 and the password in row 1. The cast gives null for any
    // other cell type.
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
    // Calls the handler directly, so a disabled button would not hold the tap back; tests check
    // isEnabled themselves.
    void tapLogin() { form->loginButtonTapped(form->buttonHeaderFooterView()->button()); }
    // An empty prompt waits until the earlier words have been cleared.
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
    // An account of spaces counts as missing: the form answers by itself and sends no request.
    typeInto(0, QStringLiteral("   "));
    tapLogin();
    EXPECT_EQ(toastText(), QStringLiteral("无效账号"));
    EXPECT_EQ(countTo(loginPath), 0);

    typeInto(0, QStringLiteral("aming"));
    typeInto(1, QStringLiteral("wrong-password"));
    tapLogin();
    // Read straight after the tap, while the reply is still outstanding; the button comes back
    // once the refusal has been shown.
    EXPECT_FALSE(form->buttonHeaderFooterView()->button()->isEnabled()) << "one request at a time";
    ASSERT_TRUE(waitForPrompt(QStringLiteral("密码不正确")));
    EXPECT_TRUE(form->buttonHeaderFooterView()->button()->isEnabled());
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(cell(0)->textField()->text(), QStringLiteral("aming")) << "the fields keep their texts";

    // Only the password is typed again, so this attempt relies on the account kept from the
    // refused one.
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

// The guest's counts (level 3) are not aming's (level 5): after a password sign-in the polls weigh
// aming's counts against aming's own, so no rise is announced.
TEST_F(AccountLoginViewControllerTest, ASignInIsNoLevelRise)
{
    auto &counts = JurvanNotificationCenter::defaultCenter();
    // Collects each announced level, so a failure can print which one was wrongly reported.
    QStringList levels;
    QObject levelObserver;
    pf::NotificationCenter::defaultCenter().addObserver(&levelObserver, UserLevelDidChangeNotification,
                                                        [&levels](const pf::Notification &notification) {
                                                            levels.append(notification.userInfo().value("level").toString());
                                                        });
    // The server notes a request before the reply has been handled here, so the posted tasks are
    // drained after the request count rises.
    const auto poll = [&] {
        const int asked = countTo(QStringLiteral("/api/app/counts"));
        counts.getLatestServerInfo();
        ASSERT_TRUE(waitUntil([&] { return countTo(QStringLiteral("/api/app/counts")) > asked; }));
        waitForPostedTasks();
    };
    // A rise takes two readings to compare, so the guest is polled twice before the sign-in.
    poll();
    poll();
    ASSERT_EQ(counts.baseCountsInfo().value("user").toObject().value("level"), QJsonValue("3")) << "the guest's";

    open();
    typeInto(0, QStringLiteral("aming"));
    typeInto(1, QStringLiteral("yunxi123"));
    {
        // A poll sent as the guest and answered after the sign-in is the guest's too.
        sample::ReplyHold polling(server, QStringLiteral("/api/app/counts"));
        const int asked = countTo(QStringLiteral("/api/app/counts"));
        counts.getLatestServerInfo();
        ASSERT_TRUE(waitForRequests(QStringLiteral("/api/app/counts"), asked + 1));
        tapLogin();
        ASSERT_TRUE(waitUntil([&] { return logins == 1; }));
    }
    waitForPostedTasks();
    // Again two polls, now as aming. If the late guest reading of 3 were taken as aming's own, the
    // step to 5 would be announced as a rise.
    poll();
    poll();
    EXPECT_EQ(counts.baseCountsInfo().value("user").toObject().value("level"), QJsonValue("5"));
    EXPECT_TRUE(levels.isEmpty()) << levels.join(',').toStdString();
}

// The sign-in brings the user's social accounts: the profile editor opened next offers each
// binding, the first time as every time.
TEST_F(AccountLoginViewControllerTest, TheProfileEditorAfterASignInOffersTheBindings)
{
    open();
    typeInto(0, QStringLiteral("aming"));
    typeInto(1, QStringLiteral("yunxi123"));
    tapLogin();
    ASSERT_TRUE(waitUntil([&] { return logins == 1; }));
    waitForPostedTasks();

    auto *editor = new JurvanUserInfoViewController(JurvanSDLibrary::getCurrentUser(), nullptr);
    push(editor);
    QStringList vendors;
    pf::TableView *table = editor->tableView();
    // The bindings are in the last section, whatever the number of sections before it.
    const int section = table->numberOfSections() - 1;
    for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
        // Each row is scrolled into view before its cell is fetched. A row without a vendor cell
        // is skipped, so it shows up as a missing entry in the comparison below.
        table->scrollToRowAtIndexPath(pf::IndexPath(section, row), pf::TableView::ScrollPosition::None, false);
        if (auto *cell = qobject_cast<UserVendorTableViewCell *>(table->cellForRowAtIndexPath(pf::IndexPath(section, row))))
            vendors.append(cell->textLabel()->text() + '=' + cell->detailTextLabel()->text());
    }
    EXPECT_EQ(vendors, (QStringList{"新浪微博=点击绑定", "腾讯微博=点击绑定", "豆瓣=点击绑定", "人人网=点击绑定"}));
}

TEST_F(AccountLoginViewControllerTest, ReturnMovesOnAndDoneSignsInOnce)
{
    open(QStringLiteral("13905760002"));
    EXPECT_EQ(cell(0)->textField()->text(), QStringLiteral("13905760002")) << "an opener's account is filled in";
    cell(0)->textField()->becomeFirstResponder();
    // Return in the account row moves the focus to the password row instead of submitting.
    form->cellShouldReturn(cell(0));
    uitest::settle();
    EXPECT_TRUE(cell(1)->textField()->isFirstResponder());
    // Editing has not ended here, unlike in typeInto, so Return has to pick up the text of a field
    // that is still first responder.
    cell(1)->textField()->setText(QStringLiteral("yunxi123"));
    form->cellShouldReturn(cell(1));
    ASSERT_TRUE(waitUntil([&] { return logins == 1; }));
    // Remaining tasks run before the count is taken, so a second request caused by the same Return
    // would be seen.
    waitForPostedTasks();
    EXPECT_EQ(countTo(loginPath), 1);
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2002"));
}

TEST_F(AccountLoginViewControllerTest, AServerFailureIsNeverASuccess)
{
    open(QStringLiteral("aming"));
    // The credentials are right, so the failure can come from the injected server error alone.
    form->setInputPassword(QStringLiteral("yunxi123"));
    server.faults().inject(loginPath, sample::Fault::of(sample::Fault::Kind::ServerError));
    tapLogin();
    EXPECT_TRUE(waitForPrompt(QStringLiteral("登录失败")));
    EXPECT_EQ(logins, 0);
    // A failed attempt leaves no current user at all, not a half-filled one.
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
    // Going back reveals the same form object, not a new one.
    EXPECT_EQ(top(), form.data());
}

} // namespace
