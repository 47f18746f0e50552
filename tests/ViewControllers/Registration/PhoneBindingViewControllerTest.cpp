#include "ViewControllers/AccountTestSupport.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextViewEditor.h"
#include "Platform/UI/GestureRecognizer.h"
#include "UICommon/Cells/JurvanActionCellView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Input/MyTextView.h"
#include "ViewControllers/Registration/ConfirmDetailViewController.h"
#include "ViewControllers/Registration/ConfirmPasswordViewController.h"
#include "ViewControllers/Registration/PhoneBindingCouponViewController.h"
#include "ViewControllers/Registration/PhoneBindingViewController.h"
#include "ViewControllers/Registration/PhoneNumberStorage.h"
#include "ViewControllers/Registration/PhoneRegisterViewController.h"

namespace {

using accounttest::AccountTest;

const QString sendSmsPath = QStringLiteral("/api/member/sendSms");
const QString tracePath = QStringLiteral("/api/trace/sms");

class PhoneBindingViewControllerTest : public AccountTest
{
protected:
    PhoneBindingViewControllerTest()
    {
        pf::NotificationCenter::defaultCenter().addObserver(
            &observer, PhoneBindingViewController::PhoneBindingViewControllerDidBindNotification,
            [this](const pf::Notification &) { ++bindings; });
    }
    template <class Screen>
    Screen *open()
    {
        auto *screen = new Screen;
        push(screen);
        return screen;
    }
    void askCode(PhoneBindingViewController *screen, const QString &phone)
    {
        screen->phoneTextView()->setText(phone);
        screen->handleGetCodeCellTap();
    }
    void verify(PhoneBindingViewController *screen, const QString &code)
    {
        screen->codeTextView()->setText(code);
        screen->nextButtonTapped();
    }
    QString getCodeText(PhoneBindingViewController *screen) { return screen->getCodeCellView()->textLabel()->text(); }
    bool getCodeTakesTaps(PhoneBindingViewController *screen)
    {
        return screen->getCodeCellView()->gestureRecognizers().first()->isEnabled();
    }
    // The "step" and "act" of every SMS-funnel record, sorted: the records go out without
    // waiting, so they may arrive in any order.
    QStringList traced()
    {
        QStringList steps;
        for (const auto &request : server.requests().to(tracePath))
            steps.append(request.queryValue(QStringLiteral("step")) + QLatin1Char('/') + request.queryValue(QStringLiteral("act")));
        steps.sort();
        return steps;
    }
    void setPasswords(pf::ViewController *step, int passwordTag, int repeatTag, const QString &password)
    {
        type(step, passwordTag, password);
        type(step, repeatTag, password);
        static_cast<AccountFormViewController *>(step)->headerButtonTapped();
    }

    QObject observer;
    int bindings = 0;
};

TEST_F(PhoneBindingViewControllerTest, ASignedInUserBindsANumberWithItsCode)
{
    signIn(QStringLiteral("xiaobian"));
    PhoneNumberStorage::syncPhoneNumberIfNeeded(QStringLiteral("PhoneBindingViewController"), QStringLiteral("13905760001"));
    auto *screen = open<PhoneBindingViewController>();
    EXPECT_EQ(screen->navigationBar()->title(), QStringLiteral("绑定手机号"));
    EXPECT_EQ(screen->phoneTextView()->text(), QStringLiteral("13905760001")) << "the last number of this screen";
    EXPECT_FALSE(screen->nextButton()->isEnabled());

    askCode(screen, QStringLiteral("+8613905760001"));
    EXPECT_EQ(alertTitles(), QStringList{PhoneBindingViewController::InvalidPhoneText});
    pf::OverlayDialog::dismissAllAsCancelled();
    EXPECT_EQ(countTo(sendSmsPath), 0);

    askCode(screen, QStringLiteral("13905760001"));
    EXPECT_TRUE(waitForToast(QStringLiteral("电话已使用")));
    EXPECT_FALSE(screen->isCountingDown()) << "a refused request starts no countdown";
    EXPECT_TRUE(getCodeTakesTaps(screen));
    EXPECT_FALSE(screen->scrollSubviews().contains(screen->promptView()));

    askCode(screen, QStringLiteral("13905761111"));
    ASSERT_TRUE(waitUntil([&] { return screen->isCountingDown(); }));
    EXPECT_EQ(paramsOf(sendSmsPath), (std::map<QString, QString>{{"phone", "13905761111"}, {"send", "0"}, {"type", "1"}}));
    EXPECT_EQ(getCodeText(screen), QStringLiteral("验证码已发送（300）"));
    EXPECT_FALSE(getCodeTakesTaps(screen));
    const QList<pf::View *> rows = screen->scrollSubviews();
    ASSERT_TRUE(rows.contains(screen->promptView()));
    EXPECT_EQ(rows.indexOf(screen->promptView()), rows.indexOf(screen->getCodeCellView()) + 1);
    EXPECT_EQ(screen->promptView()->frame().y(), screen->getCodeCellView()->frame().bottom());
    EXPECT_EQ(WelmAppInfoManager::defaultManager().smsAuthCode(), QStringLiteral("YX8848"));
    EXPECT_TRUE(rows.contains(screen->smsActionHeaderView())) << "the SMS text and numbers came with the code";

    screen->codeTextView()->setText(QStringLiteral("1"));
    EXPECT_TRUE(screen->nextButton()->isEnabled());
    screen->codeTextView()->setText(QString());
    EXPECT_FALSE(screen->nextButton()->isEnabled());
    verify(screen, QStringLiteral("000000"));
    EXPECT_TRUE(waitForToast(QStringLiteral("验证码不正确")));
    verify(screen, QStringLiteral("123456"));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ConfirmPasswordViewController *>(top()) != nullptr; }));
    EXPECT_EQ(static_cast<ConfirmPasswordViewController *>(top())->navigationBar()->title(), QStringLiteral("绑定手机号"));

    setPasswords(top(), ConfirmPasswordViewController::kPasswordTag, ConfirmPasswordViewController::kRepeatTag,
                 QStringLiteral("phone-pw"));
    ASSERT_TRUE(waitUntil([&] { return bindings == 1; }));
    EXPECT_EQ(toastText(), PhoneBindingViewController::BoundText) << "the user hears that the number is bound";
    const auto bind = server.requests().lastTo(QStringLiteral("/api/member/bind"));
    EXPECT_EQ(bind->formValue(QStringLiteral("phone")), QStringLiteral("13905761111"));
    EXPECT_EQ(bind->formValue(QStringLiteral("code")), QStringLiteral("123456"));
    EXPECT_EQ(bind->formValue(QStringLiteral("password")), QStringLiteral("phone-pw"));
    EXPECT_FALSE(bind->formValue(QStringLiteral("sec")).isEmpty());
    EXPECT_TRUE(bind->rawQuery.isEmpty());
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->phoneNumber, QStringLiteral("+8613905761111"));
    EXPECT_TRUE(waitUntil([&] { return traced().size() == 5; }));
    EXPECT_EQ(traced(), (QStringList{"editdetail/finish", "editdetail/finish", "start/finish", "waitcode/finish",
                                     "waitcode/finish"}));
    EXPECT_EQ(server.requests().lastTo(tracePath)->queryValue(QStringLiteral("process")), QStringLiteral("bind"));
    EXPECT_TRUE(qobject_cast<ConfirmPasswordViewController *>(top())) << "the form never pops itself: its opener does";
}

TEST_F(PhoneBindingViewControllerTest, TheNumberAndCodeFieldsAskForADigitKeyboard)
{
    auto *screen = open<PhoneBindingViewController>();
    for (JVSDTextView *field : {screen->phoneTextView(), screen->codeTextView()})
        EXPECT_TRUE(field->textView()->editor()->inputMethodHints().testFlag(Qt::ImhDigitsOnly));
}

TEST_F(PhoneBindingViewControllerTest, ANewMemberRegistersWithNicknameAndPassword)
{
    auto *screen = open<PhoneRegisterViewController>();
    EXPECT_EQ(screen->navigationBar()->title(), QStringLiteral("注册"));
    askCode(screen, QStringLiteral("13905762222"));
    ASSERT_TRUE(waitUntil([&] { return screen->isCountingDown(); }));
    verify(screen, QStringLiteral("123456"));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ConfirmDetailViewController *>(top()) != nullptr; }));
    auto *details = static_cast<ConfirmDetailViewController *>(top());
    details->headerButtonTapped();
    EXPECT_EQ(details->warningLabel()->text(), QStringLiteral("请输入密码"));
    type(details, ConfirmDetailViewController::kNickNameTag, QStringLiteral("河边人"));
    setPasswords(details, ConfirmDetailViewController::kPasswordTag, ConfirmDetailViewController::kRepeatTag,
                 QStringLiteral("member-pw"));
    ASSERT_TRUE(waitUntil([&] { return bindings == 1; }));
    EXPECT_EQ(paramsOf(QStringLiteral("/api/member/create")).count("avatar"), 0u) << "no avatar was chosen";
    EXPECT_EQ(paramsOf(QStringLiteral("/api/member/create"))["nick"], QStringLiteral("河边人"));
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userName, QStringLiteral("河边人"));
    EXPECT_FALSE(JurvanSDLibrary::userToken().isEmpty());
    EXPECT_EQ(server.requests().lastTo(tracePath)->queryValue(QStringLiteral("process")), QStringLiteral("register"));
}

TEST_F(PhoneBindingViewControllerTest, GoingBackCancelsAndALateReplyTouchesNothing)
{
    auto *screen = open<PhoneBindingCouponViewController>();
    server.faults().inject(sendSmsPath, sample::Fault::delayed(std::chrono::milliseconds(300)));
    askCode(screen, QStringLiteral("13905763333"));
    EXPECT_EQ(toastText(), QStringLiteral("发送中…"));
    screen->navigationLeftButtonTapped();
    uitest::settle();
    EXPECT_EQ(top(), start.data());
    processEventsFor(500);
    EXPECT_EQ(toastText(), QString());
    EXPECT_TRUE(waitUntil([&] { return traced().size() == 3; }));
    EXPECT_EQ(traced(), (QStringList{"start/finish", "waitcode/cancel", "waitcode/finish"}));
    EXPECT_EQ(server.requests().lastTo(tracePath)->queryValue(QStringLiteral("process")), QStringLiteral("coupon"));
}

} // namespace

// The keyboard rises as the finger lifts from the code field, not under a finger still down, and
// moves the form; a drag that starts on a field only scrolls the form back, and the next tap
// where the number field now shows edits the number and nothing else.
TEST_F(PhoneBindingViewControllerTest, ATapAfterTheKeyboardMovedTheFormEditsTheFieldUnderIt)
{
    auto *screen = open<PhoneRegisterViewController>();
    JVSDTextView *phone = screen->phoneTextView();
    JVSDTextView *code = screen->codeTextView();
    const auto editing = [](JVSDTextView *field) { return field->textView()->isFirstResponder(); };
    const auto onScreen = [](JVSDTextView *field) { return field->convertPointTo(field->bounds().center(), nullptr); };
    const QPointF codeAt = onScreen(code);
    uitest::Finger finger(window());
    finger.down(codeAt);
    uitest::settle();
    EXPECT_FALSE(editing(code));
    EXPECT_FALSE(pf::SimulatedKeyboard::shared().isVisible());
    EXPECT_EQ(onScreen(code), codeAt) << "nothing moves under the finger";
    finger.up();
    ASSERT_TRUE(editing(code));
    ASSERT_TRUE(waitUntil([] { return pf::SimulatedKeyboard::shared().isVisible(); }));
    uitest::settle();
    EXPECT_LT(onScreen(code).y(), codeAt.y()) << "the form made room for the keyboard";

    finger.down(onScreen(code));
    finger.dragBy(QPointF(0, 250), 10);
    finger.up();
    EXPECT_TRUE(uitest::waitForRest(&window()));
    EXPECT_FALSE(editing(phone)) << "a drag begins no editing";
    finger.tap(onScreen(phone));
    EXPECT_TRUE(editing(phone));
    EXPECT_FALSE(editing(code));
    QTest::keyClicks(phone->textView()->editor(), QStringLiteral("139"));
    EXPECT_EQ(phone->text(), QStringLiteral("139"));
    EXPECT_EQ(code->text(), QString());
}
