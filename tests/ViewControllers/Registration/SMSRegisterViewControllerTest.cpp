#include "ViewControllers/AccountTestSupport.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICommon/Headers/JurvanActionHeaderFooterView.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "ViewControllers/Registration/CarrierCellView.h"
#include "ViewControllers/Registration/CarrierTableCellsView.h"
#include "ViewControllers/Registration/ConfirmDetailViewController.h"
#include "ViewControllers/Registration/ConfirmPasswordViewController.h"
#include "ViewControllers/Registration/SMSBindingViewController.h"
#include "ViewControllers/Registration/SMSRegisterViewController.h"
#include "support/MessageComposerDouble.h"

namespace {

using accounttest::AccountTest;
using namespace std::chrono_literals;

const QString checkPath = QStringLiteral("/api/member/check");

class SMSRegisterViewControllerTest : public AccountTest
{
protected:
    SMSRegisterViewControllerTest() : composer(std::make_shared<MessageComposerDouble>())
    {
        pf::Timer::setManualTime(true);
        pf::MessageComposer::install(composer);
        WelmAppInfoManager &info = WelmAppInfoManager::defaultManager();
        info.setSmsAuthCode(QStringLiteral("YX8848"));
        info.setSmsAuthNumber(QStringLiteral("106900001234"));
        info.setSmsAuthNumberMobile(QStringLiteral("106900001001"));
        info.setSmsAuthNumberUnicom(QString());
        info.setSmsAuthNumberTelcom(QStringLiteral("106900001003"));
        pf::NotificationCenter::defaultCenter().addObserver(
            &observer, SMSRegisterViewController::SMSRegisterViewControllerDidRegisteredNotification,
            [this](const pf::Notification &) { ++registered; });
    }
    ~SMSRegisterViewControllerTest() override
    {
        pf::MessageComposer::install(nullptr);
        pf::Timer::setManualTime(false);
    }
    template <class Screen>
    Screen *open()
    {
        auto *screen = new Screen(QStringLiteral("13905764444"));
        push(screen);
        return screen;
    }
    QString status(SMSRegisterViewController *screen) { return screen->phoneHeaderView()->actionTextLabel()->text(); }
    // Lets the poll timer reach its due time, then waits for the request it sends.
    void advance(std::chrono::milliseconds by) { pf::Timer::advance(by); }
    // Whether the screen waits to check again (its reply to the last check was handled).
    static bool checkScheduled(const SMSRegisterViewController *screen)
    {
        const auto timers = screen->findChildren<pf::Timer *>(Qt::FindDirectChildrenOnly);
        return std::any_of(timers.cbegin(), timers.cend(), [](const pf::Timer *timer) { return timer->isActive(); });
    }
    static bool waitForNextCheck(const SMSRegisterViewController *screen)
    {
        return waitUntil([screen] { return checkScheduled(screen); });
    }
    CarrierCellView *row(SMSRegisterViewController *screen, int index)
    {
        return static_cast<CarrierCellView *>(screen->carriersView()->cells().at(index));
    }

    std::shared_ptr<MessageComposerDouble> composer;
    QObject observer;
    int registered = 0;
};

TEST_F(SMSRegisterViewControllerTest, ChecksUntilTheServerHasTheSMSThenRegisters)
{
    auto *screen = open<SMSRegisterViewController>();
    ASSERT_TRUE(waitForRequests(checkPath, 1)) << "the first check goes out as the screen loads";
    ASSERT_TRUE(waitForNextCheck(screen));
    EXPECT_EQ(status(screen), SMSRegisterViewController::WaitingText);
    EXPECT_FALSE(screen->nextButton()->isEnabled());
    advance(2999ms);
    EXPECT_TRUE(checkScheduled(screen)) << "never more often than every 3 s";
    EXPECT_EQ(countTo(checkPath), 1);
    advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return screen->isConfirmed(); }));
    EXPECT_EQ(paramsOf(checkPath)["code"], QStringLiteral("YX8848"));
    EXPECT_EQ(status(screen), QStringLiteral("你已成功绑定手机号: 13905764444"));
    EXPECT_TRUE(screen->nextButton()->isEnabled());
    EXPECT_FALSE(checkScheduled(screen)) << "no check after the confirmation";
    advance(60s);
    EXPECT_EQ(countTo(checkPath), 2);

    screen->nextButtonTapped();
    uitest::settle();
    auto *details = qobject_cast<ConfirmDetailViewController *>(top());
    ASSERT_TRUE(details);
    details->textFieldWithTag(ConfirmDetailViewController::kNickNameTag)->setText(QStringLiteral("短信新人"));
    details->textFieldWithTag(ConfirmDetailViewController::kPasswordTag)->setText(QStringLiteral("sms-pw"));
    details->textFieldWithTag(ConfirmDetailViewController::kRepeatTag)->setText(QStringLiteral("sms-pw"));
    details->headerButtonTapped();
    EXPECT_EQ(toastText(), QStringLiteral("注册中…"));
    ASSERT_TRUE(waitUntil([&] { return registered == 1; }));
    const auto confirm = server.requests().lastTo(QStringLiteral("/api/member/confirm"));
    EXPECT_EQ(confirm->formValue(QStringLiteral("nick")), QStringLiteral("短信新人"));
    EXPECT_EQ(confirm->formValue(QStringLiteral("code")), QStringLiteral("YX8848"));
    EXPECT_FALSE(confirm->formValue(QStringLiteral("sec")).isEmpty());
    EXPECT_TRUE(confirm->rawQuery.isEmpty());
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userName, QStringLiteral("短信新人"));
    EXPECT_EQ(toastText(), QString());
}

TEST_F(SMSRegisterViewControllerTest, TheCarrierRowsOpenTheComposerFilledIn)
{
    auto *screen = open<SMSRegisterViewController>();
    ASSERT_EQ(screen->carriersView()->cells().size(), 3);
    row(screen, 0)->buttonTapped();
    EXPECT_EQ(toastTextNow(), QStringLiteral("等待验证中…"));
    ASSERT_EQ(composer->presented.size(), 1);
    EXPECT_EQ(composer->presented.first().body, QStringLiteral("YX8848"));
    EXPECT_EQ(composer->presented.first().recipients, QStringList{QStringLiteral("106900001001")});
    EXPECT_TRUE(waitForToast(QStringLiteral("短信发送成功")));

    composer->answer = pf::MessageComposeResult::Cancelled;
    row(screen, 2)->buttonTapped();
    EXPECT_TRUE(waitForToast(QStringLiteral("短信发送失败")));
    row(screen, 1)->buttonTapped();
    EXPECT_EQ(toastText(), SMSRegisterViewController::MissingDataText) << "Unicom has no number";
    EXPECT_EQ(composer->presented.size(), 2);

    composer->canSend = false;
    row(screen, 0)->buttonTapped();
    EXPECT_EQ(alertTitles(), QStringList{SMSRegisterViewController::NoSMSText});
}

TEST_F(SMSRegisterViewControllerTest, FailedChecksBackOffAndStopWhenTheScreenGoes)
{
    server.faults().inject(checkPath, sample::Fault::of(sample::Fault::Kind::ServerError));
    auto *screen = open<SMSBindingViewController>();
    EXPECT_EQ(screen->navigationBar()->title(), QStringLiteral("发送短信绑定"));
    ASSERT_TRUE(waitForRequests(checkPath, 1));
    ASSERT_TRUE(waitForNextCheck(screen));
    advance(3s);
    ASSERT_TRUE(waitForRequests(checkPath, 2));
    ASSERT_TRUE(waitForNextCheck(screen));
    advance(5900ms);
    EXPECT_TRUE(checkScheduled(screen)) << "6 s after the second failure";
    EXPECT_EQ(countTo(checkPath), 2);
    advance(100ms);
    ASSERT_TRUE(waitForRequests(checkPath, 3));
    ASSERT_TRUE(waitForNextCheck(screen));

    const QPointer<SMSRegisterViewController> leaving(screen);
    screen->navigationLeftButtonTapped();
    uitest::settle();
    EXPECT_FALSE(leaving && checkScheduled(leaving)) << "the screen is gone, so are its checks";
    advance(120s);
    EXPECT_EQ(countTo(checkPath), 3);
}

} // namespace
