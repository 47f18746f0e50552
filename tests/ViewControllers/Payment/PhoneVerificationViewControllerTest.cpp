/*
 * Drives the phone verification screen from typed phone to announced result, against a sample
 * server. The fixture opens the screen on a navigation stack, taps and types through its two
 * cells, and collects the phone carried by each verification notification. A successful run
 * follows the order the screen demands: request a code, wait until codeEditable, type the code,
 * confirm. Time is manual, so the resend countdown moves only when a test advances it.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/UiTestSupport.h"
#include "UICommon/Countdown/JurvanCodeCheckerButton.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Payment/PhoneVerificationCheckTableViewCell.h"
#include "ViewControllers/Payment/PhoneVerificationNotifications.h"
#include "ViewControllers/Payment/PhoneVerificationViewController.h"

#include <QPointer>

#include <chrono>

namespace {

using namespace std::chrono_literals;

class PhoneVerificationTest : public articletest::ArticleScreenTest
{
protected:
    PhoneVerificationTest()
    {
        // Switched on before a screen exists, so its countdown does not start on the real clock.
        pf::Timer::setManualTime(true);
        // The notification's object is the verified phone. Each posting adds an entry, so repeats
        // stay visible.
        pf::NotificationCenter::defaultCenter().addObserver(
            &observer, PhoneVerificationViewControllerDidVerifyNotification,
            [this](const pf::Notification &note) { verified.append(note.object().toString()); });
    }
    ~PhoneVerificationTest() override
    {
        // Open dialogs and the manual clock outlive the fixture and would reach into the next
        // test.
        pf::OverlayDialog::dismissAllAsCancelled();
        pf::Timer::setManualTime(false);
    }

    PhoneVerificationViewController *open(const QString &phone, bool editable)
    {
        screen = new PhoneVerificationViewController(phone, editable);
        auto *stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(screen, false);
        uitest::settle();
        return screen;
    }
    PhoneVerificationTableViewCell *phoneCell() const
    {
        // Row 0 holds the phone and row 1 the code. Each call asks the table again rather than
        // keeping a cell across a reload, and the cast gives null if another kind of cell stands
        // there.
        return qobject_cast<PhoneVerificationTableViewCell *>(screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    }
    PhoneVerificationCheckTableViewCell *codeCell() const
    {
        return qobject_cast<PhoneVerificationCheckTableViewCell *>(
            screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 1)));
    }
    // Types into a field as a user would: it must let editing begin.
    static bool type(pf::TextField *field, const QString &text)
    {
        // A refusal leaves the text untouched and is itself a result: tests expect false from a
        // locked field. On success the text is replaced, not appended to.
        if (!field->becomeFirstResponder())
            return false;
        field->setText(text);
        return true;
    }
    QList<sample::RecordedRequest> codeRequests() { return server.requests().to(QStringLiteral("/api/sms/check")); }
    bool requestCode(int expectedRequests)
    {
        codeCell()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        // expectedRequests is the total since the test began, not the increase. Waiting for the
        // sending toast to go as well means the screen has moved on, not merely that the server
        // saw the request.
        return waitUntil([&] { return codeRequests().size() == expectedRequests && toastText() != "发送验证码中"; });
    }

    // Becomes null when the screen is destroyed, instead of dangling.
    QPointer<PhoneVerificationViewController> screen;
    QObject observer;
    QStringList verified;
};

TEST_F(PhoneVerificationTest, TheCodeIsCheckedOnTheDeviceAndProvesThePhoneItWasSentTo)
{
    open(QStringLiteral("13800002001"), true);
    EXPECT_EQ(screen->title(), QStringLiteral("验证手机号"));
    EXPECT_TRUE(phoneCell()->textField()->isFirstResponder()) << "an editable phone takes the keyboard";
    EXPECT_FALSE(type(codeCell()->textField(), "123456")) << "no code field before a code was sent";

    ASSERT_TRUE(requestCode(1));
    EXPECT_EQ(codeRequests().first().param("phone"), QStringLiteral("13800002001"));
    ASSERT_TRUE(waitUntil([this] { return screen->codeEditable(); }));
    // The countdown starts at 300 seconds: 300 - 5 = 295.
    pf::Timer::advance(5s);
    EXPECT_EQ(codeCell()->button()->currentTitle(), JurvanCodeCheckerButton::countingTitle(295));
    EXPECT_TRUE(uitest::showsTexts(screen->view(), {"已发送验证码到绑定的手机号上", "为保证账户安全，请先验证手机号"}));

    ASSERT_TRUE(type(codeCell()->textField(), " 123456"));
    screen->confirm();
    EXPECT_EQ(toastText(), QStringLiteral("验证失败")) << "the digest covers the code as typed";
    ASSERT_TRUE(type(codeCell()->textField(), "123456"));
    screen->confirm();
    // Confirming does not use up a correct code, so the second call announces the phone again.
    screen->confirm();
    EXPECT_EQ(verified, (QStringList{"13800002001", "13800002001"}));

    // Another phone: the code of the first one proves nothing for it, until its own arrives.
    verified.clear();
    ASSERT_TRUE(type(phoneCell()->textField(), "13800002002"));
    // Must announce nothing, although the first code was right a moment ago. The comparison at the
    // end of the test lists one phone, which covers this call too.
    screen->confirm();
    ASSERT_TRUE(waitUntil([this] {
        uitest::settle();
        return !screen->codeEditable() && codeCell()->textField()->text().isEmpty();
    }));
    EXPECT_EQ(toastText(), QStringLiteral("请输入验证码"));
    // 295 seconds were left on the first countdown; running it out lets the button send again.
    pf::Timer::advance(300s);
    // Exactly 2 also shows that the confirms so far sent nothing to this path.
    ASSERT_TRUE(requestCode(2));
    ASSERT_TRUE(waitUntil([this] { return screen->codeEditable(); }));
    ASSERT_TRUE(type(codeCell()->textField(), "654321"));
    screen->confirm();
    EXPECT_EQ(toastText(), QStringLiteral("验证失败"));
    ASSERT_TRUE(type(codeCell()->textField(), "123456"));
    screen->confirm();
    EXPECT_EQ(verified, QStringList{"13800002002"});
}

TEST_F(PhoneVerificationTest, AnInvalidPhoneIsRefusedAndAFailedSendLeavesTheButtonReady)
{
    open(QString(), true);
    // An empty phone is stopped on the device: an alert appears and no request goes out.
    codeCell()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    pf::AlertView *alert = pf::Window::keyWindow()->findChild<pf::AlertView *>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), QStringLiteral("请填写有效手机号"));
    EXPECT_TRUE(codeRequests().isEmpty());
    pf::OverlayDialog::dismissAllAsCancelled();

    // This number passes the check on the device, so a request is made; the failure comes from
    // sending.
    ASSERT_TRUE(type(phoneCell()->textField(), "13800000000"));
    ASSERT_TRUE(requestCode(1));
    ASSERT_TRUE(waitUntil([this] { return toastText() == QStringLiteral("发送失败"); }));
    EXPECT_FALSE(screen->codeEditable());
    EXPECT_TRUE(screen->isRequesting()) << "the hint shows from the first tap on";
    // A failed send starts no countdown, so another try is possible at once.
    EXPECT_TRUE(codeCell()->button()->isEnabled());
    EXPECT_EQ(codeCell()->button()->currentTitle(), JurvanCodeCheckerButton::ReadyTitle);
    screen->confirm();
    EXPECT_EQ(toastText(), QStringLiteral("请输入验证码"));
}

TEST_F(PhoneVerificationTest, AFixedPhoneShowsMaskedCannotBeEditedAndIsSentWhole)
{
    open(QStringLiteral("138-0000-2001"), false);
    // The mask is for display. The request carries the full number without its dashes, while the
    // notification at the end carries the phone exactly as the opener gave it.
    EXPECT_EQ(phoneCell()->textField()->text(), QStringLiteral("138****2001"));
    EXPECT_FALSE(phoneCell()->textField()->isFirstResponder());
    EXPECT_FALSE(type(phoneCell()->textField(), "1"));
    ASSERT_TRUE(requestCode(1));
    EXPECT_EQ(codeRequests().first().param("phone"), QStringLiteral("13800002001"));
    ASSERT_TRUE(waitUntil([this] { return screen->codeEditable(); }));
    ASSERT_TRUE(type(codeCell()->textField(), "123456"));
    screen->confirm();
    EXPECT_EQ(verified, QStringList{"138-0000-2001"});
}

} // namespace
