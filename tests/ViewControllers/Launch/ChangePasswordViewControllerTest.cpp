/*
 * Tests the password change form: its own checks, what it sends and how it ends. A test fills the
 * three fields by tag and submits by the header button or by Return in the last field; local
 * mistakes show in the prompt, while failures after sending show as a toast. Success pops the
 * screen back to the start page.
 */
#include "ViewControllers/AccountTestSupport.h"

#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/Launch/ChangePasswordViewController.h"

namespace {

using accounttest::AccountTest;

const QString changePath = QStringLiteral("/api/member/chgPwd");

class ChangePasswordViewControllerTest : public AccountTest
{
protected:
    // The pointer does not own the screen, and it must not be used once a successful change has
    // popped it.
    ChangePasswordViewController *open()
    {
        auto *screen = new ChangePasswordViewController;
        screen->setTitle(QStringLiteral("修改密码"));
        push(screen);
        return screen;
    }
    void fill(ChangePasswordViewController *screen, const QString &old, const QString &password, const QString &repeat)
    {
        screen->textFieldWithTag(ChangePasswordViewController::kOldPasswordTag)->setText(old);
        screen->textFieldWithTag(ChangePasswordViewController::kPasswordTag)->setText(password);
        screen->textFieldWithTag(ChangePasswordViewController::kRepeatTag)->setText(repeat);
    }
};

TEST_F(ChangePasswordViewControllerTest, ChecksComeFirstAndTheServerDecides)
{
    auto *screen = open();
    ASSERT_EQ(screen->textFields().size(), 3);
    EXPECT_EQ(screen->textFieldWithTag(ChangePasswordViewController::kOldPasswordTag)->placeholder(), QStringLiteral("原来密码"));
    // Each case gets past the check before it. The second has a new password but no repeat and is
    // still asked for the new password; the third differs in case alone, so the comparison is
    // case-sensitive.
    const struct {
        const char *old, *password, *repeat, *prompt;
    } checks[] = {{"", "", "", "请输入老密码"},
                  {"old", "new", "", "请输入新密码"},
                  {"old", "new", "New", "两次输入的密码不一致"}};
    for (const auto &c : checks) {
        fill(screen, QString::fromUtf8(c.old), QString::fromUtf8(c.password), QString::fromUtf8(c.repeat));
        screen->headerButtonTapped();
        EXPECT_FALSE(screen->prompt()->isHidden());
        EXPECT_EQ(screen->prompt()->text(), QString::fromUtf8(c.prompt));
    }
    // None of the local refusals reached the server.
    EXPECT_EQ(countTo(changePath), 0);

    fill(screen, QStringLiteral("yunxi123"), QStringLiteral("   "), QStringLiteral("   "));
    // Return in the repeat field submits just as the header button does.
    screen->textFieldShouldReturn(screen->textFieldWithTag(ChangePasswordViewController::kRepeatTag));
    EXPECT_TRUE(screen->prompt()->isHidden()) << "spaces are a password";
    EXPECT_TRUE(waitForToast(QStringLiteral("未登录进行操作"))) << "the server's words: nobody is signed in";
    EXPECT_EQ(top(), screen);

    // The form still holds the texts from the refused attempt, so signing in and tapping again
    // sends the same values.
    signIn(QStringLiteral("aming"));
    screen->headerButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return top() == start.data(); })) << "changed: the screen pops";
    const auto request = server.requests().lastTo(changePath);
    EXPECT_EQ(request->formValue(QStringLiteral("old")), QStringLiteral("yunxi123"));
    // The three spaces arrive untrimmed, and in the form body rather than the query.
    EXPECT_EQ(request->formValue(QStringLiteral("password")), QStringLiteral("   "));
    EXPECT_TRUE(request->rawQuery.isEmpty());
}

TEST_F(ChangePasswordViewControllerTest, ATransportFailureShowsTheScreensOwnWords)
{
    signIn(QStringLiteral("aming"));
    auto *screen = open();
    fill(screen, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"));
    // With the connection dropped there is no reply to take words from, so the screen falls back
    // to its own.
    server.faults().inject(changePath, sample::Fault::of(sample::Fault::Kind::DropConnection));
    screen->headerButtonTapped();
    EXPECT_TRUE(waitForToast(ChangePasswordViewController::FailedText));
}

} // namespace
