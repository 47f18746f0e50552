#include "ViewControllers/AccountTestSupport.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/TextField.h"
#include "ViewControllers/Registration/ConfirmPasswordViewController.h"
#include "ViewControllers/Registration/ForgotFlowViewController.h"
#include "ViewControllers/Registration/ForgotViewController.h"
#include "ViewControllers/Registration/VerificationCodeViewController.h"

namespace {

using accounttest::AccountTest;
using namespace std::chrono_literals;

const QString smsPath = QStringLiteral("/api/member/sendSms");

// Ends the flow as the login form does.
class FlowEnd : public JurvanRegistrationFlowViewDelegate
{
public:
    void flowViewControllerDidFinish(JurvanRegistrationFlowSuperViewController *flow) override
    {
        statuses.append(flow->flowStatus());
        flow->finishFlow();
    }
    QList<qint64> statuses;
};

class ForgotFlowTest : public AccountTest
{
protected:
    ForgotFlowTest()
    {
        pf::Clock::setFixedTime(QDateTime::fromSecsSinceEpoch(1'800'000'000));
        flow = new ForgotFlowViewController(stack);
        flow->setTitle(QStringLiteral("忘记密码"));
        flow->setDelegate(&end);
        flow->startFlow();
        uitest::settle();
    }
    ~ForgotFlowTest() override { pf::Clock::useSystemTime(); }

    template <class Step>
    Step *step() const { return qobject_cast<Step *>(top()); }
    void askCode(const QString &phone)
    {
        auto *phoneStep = step<ForgotViewController>();
        ASSERT_TRUE(phoneStep);
        type(phoneStep, ForgotViewController::kFieldTag, phone);
        phoneStep->headerButtonTapped();
    }
    void laterBy(qint64 seconds) { pf::Clock::setFixedTime(pf::Clock::now().addSecs(seconds)); }

    FlowEnd end;
    QPointer<ForgotFlowViewController> flow;
};

TEST_F(ForgotFlowTest, ResetsThePasswordStepByStep)
{
    ASSERT_TRUE(step<ForgotViewController>());
    EXPECT_EQ(step<ForgotViewController>()->navigationBar()->title(), QStringLiteral("忘记密码"));
    askCode(QStringLiteral("1390576000"));
    EXPECT_EQ(toastText(), QStringLiteral("请输入手机号"));
    askCode(QStringLiteral("13905760001"));
    ASSERT_TRUE(waitUntil([&] { return step<VerificationCodeViewController>() != nullptr; }));
    EXPECT_EQ(paramsOf(smsPath), (std::map<QString, QString>{{"phone", "13905760001"}, {"send", "0"}, {"type", "2"}}));
    EXPECT_EQ(flow->flowStatus(), 1);
    EXPECT_EQ(toastText(), QString()) << "the busy toast ended";

    type(top(), VerificationCodeViewController::kFieldTag, QStringLiteral("   "));
    step<VerificationCodeViewController>()->headerButtonTapped();
    EXPECT_EQ(toastText(), QStringLiteral("请输入验证码"));
    type(top(), VerificationCodeViewController::kFieldTag, QStringLiteral("000000"));
    step<VerificationCodeViewController>()->headerButtonTapped();
    EXPECT_TRUE(waitForToast(QStringLiteral("验证码不正确"))) << "the server's words";
    type(top(), VerificationCodeViewController::kFieldTag, QStringLiteral("123456"));
    step<VerificationCodeViewController>()->headerButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return step<ConfirmPasswordViewController>() != nullptr; }));
    EXPECT_EQ(flow->flowStatus(), 2);

    auto *passwordStep = step<ConfirmPasswordViewController>();
    type(passwordStep, ConfirmPasswordViewController::kPasswordTag, QStringLiteral("new-secret"));
    type(passwordStep, ConfirmPasswordViewController::kRepeatTag, QStringLiteral("New-secret"));
    passwordStep->headerButtonTapped();
    EXPECT_EQ(passwordStep->prompt()->text(), QStringLiteral("两次输入的密码不一致"));
    type(passwordStep, ConfirmPasswordViewController::kRepeatTag, QStringLiteral("new-secret"));
    passwordStep->headerButtonTapped();
    EXPECT_TRUE(passwordStep->prompt()->isHidden());
    ASSERT_TRUE(waitUntil([&] { return !end.statuses.isEmpty(); }));
    EXPECT_EQ(end.statuses, QList<qint64>{3});
    const auto reset = server.requests().lastTo(QStringLiteral("/api/member/setPwd"));
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->formValue(QStringLiteral("password")), QStringLiteral("new-secret"));
    EXPECT_TRUE(reset->rawQuery.isEmpty()) << "the password travels only in the body";
    uitest::settle();
    EXPECT_EQ(top(), start.data()) << "the flow and its steps leave together";
    EXPECT_EQ(toastText(), ForgotFlowViewController::PasswordResetText) << "and say that the password is new";
}

TEST_F(ForgotFlowTest, OnlyAnAcceptedRequestClosesTheResendWindow)
{
    askCode(QStringLiteral("13905769876"));
    EXPECT_TRUE(waitForToast(QStringLiteral("该手机号尚未注册")));
    JVSDUtilitiesToast::removeToastFromParentView();
    askCode(QStringLiteral("13905769876"));
    EXPECT_TRUE(waitForToast(QStringLiteral("该手机号尚未注册")));
    EXPECT_EQ(countTo(smsPath), 2) << "a refused request leaves the window open";

    askCode(QStringLiteral("13905760002"));
    ASSERT_TRUE(waitUntil([&] { return step<VerificationCodeViewController>() != nullptr; }));
    laterBy(10);
    step<VerificationCodeViewController>()->linkLabelTapped();
    EXPECT_EQ(toastText(), ForgotFlowViewController::JurvanFlowViewControllerCannotResendToastText);
    step<VerificationCodeViewController>()->navigationLeftButtonTapped();
    uitest::settle();
    EXPECT_EQ(flow->flowStatus(), 0);
    laterBy(289);
    askCode(QStringLiteral("13905760002"));
    EXPECT_EQ(toastText(), ForgotFlowViewController::JurvanFlowViewControllerCannotResendToastText);
    EXPECT_EQ(countTo(smsPath), 3);
    laterBy(2);
    askCode(QStringLiteral("13905760002"));
    EXPECT_TRUE(waitUntil([&] { return step<VerificationCodeViewController>() != nullptr; }));
    EXPECT_EQ(countTo(smsPath), 4);
}

TEST_F(ForgotFlowTest, AResendOnceTheWindowIsOpenSaysTheCodeIsSent)
{
    askCode(QStringLiteral("13905760002"));
    ASSERT_TRUE(waitUntil([&] { return step<VerificationCodeViewController>() != nullptr; }));
    EXPECT_EQ(toastText(), QString());
    laterBy(301);
    step<VerificationCodeViewController>()->linkLabelTapped();
    EXPECT_TRUE(waitForToast(ForgotFlowViewController::JurvanFlowViewControllerCannotResendToastText));
    EXPECT_EQ(countTo(smsPath), 2);
    EXPECT_TRUE(step<VerificationCodeViewController>()) << "the code step stays";
}

TEST_F(ForgotFlowTest, AReplyAfterTheFlowEndedChangesNothing)
{
    server.faults().inject(smsPath, sample::Fault::delayed(300ms));
    askCode(QStringLiteral("13905760001"));
    EXPECT_EQ(toastText(), QStringLiteral("发送中…"));
    step<ForgotViewController>()->navigationLeftButtonTapped();
    EXPECT_EQ(end.statuses, QList<qint64>{0});
    ASSERT_TRUE(waitForRequests(smsPath, 1));
    processEventsFor(500);
    uitest::settle();
    EXPECT_EQ(top(), start.data()) << "no code step is pushed onto a stack the flow has left";
    EXPECT_EQ(toastText(), QString());
}

} // namespace
