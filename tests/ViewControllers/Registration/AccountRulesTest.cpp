#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/Digest.h"
#include "ViewControllers/Registration/CarrierCellView.h"
#include "ViewControllers/Registration/CarrierItem.h"
#include "ViewControllers/Registration/MemberCheckSchedule.h"
#include "ViewControllers/Registration/PasswordPairCheck.h"
#include "ViewControllers/Registration/PhoneBindingViewController.h"
#include "ViewControllers/Registration/PhoneNumberStorage.h"
#include "ViewControllers/Registration/SMSResendWindow.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(SMSResendWindowTest, OpensOnlyForAnAcceptedRequestAndEndsStrictlyAfterFiveMinutes)
{
    const QDateTime sent = QDateTime::fromSecsSinceEpoch(1'800'000'000);
    SMSResendWindow window;
    EXPECT_TRUE(window.canResend(sent)) << "no accepted request yet";
    window.open(sent);
    const struct {
        qint64 msecsLater;
        bool allowed;
    } cases[] = {{10'000, false}, {299'000, false}, {300'000, false}, {300'001, true}, {301'000, true}};
    for (const auto &c : cases) {
        EXPECT_EQ(window.canResend(sent.addMSecs(c.msecsLater)), c.allowed) << c.msecsLater;
        EXPECT_NEAR(window.remainInterval(sent.addMSecs(c.msecsLater)), 300 - c.msecsLater / 1000.0, 1e-9);
    }
}

TEST(MemberCheckScheduleTest, WaitsThreeSecondsAndBacksOffToThirtyAfterFailures)
{
    MemberCheckSchedule schedule;
    EXPECT_EQ(schedule.afterNotYet(), 3000ms);
    const std::chrono::milliseconds failures[] = {3000ms, 6000ms, 12000ms, 24000ms, 30000ms, 30000ms};
    for (auto expected : failures)
        EXPECT_EQ(schedule.afterFailure(), expected);
    EXPECT_EQ(schedule.afterNotYet(), 3000ms);
    EXPECT_EQ(schedule.afterFailure(), 3000ms) << "an answer from the server starts the back-off again";
}

TEST(PasswordPairCheckTest, OnlyLengthAndEqualityCount)
{
    using Problem = PasswordPairCheck::Problem;
    const struct {
        const char *password;
        const char *repeat;
        Problem problem;
    } cases[] = {{"", "", Problem::Empty},       {"abc", "", Problem::Empty},   {"", "abc", Problem::Empty},
                 {"Abc", "abc", Problem::Mismatch}, {"   ", "   ", Problem::None}, {"密码1", "密码1", Problem::None}};
    for (const auto &c : cases)
        EXPECT_EQ(PasswordPairCheck::check(QString::fromUtf8(c.password), QString::fromUtf8(c.repeat)), c.problem)
            << c.password << "/" << c.repeat;
}

TEST(PhoneNumberRuleTest, OnlyElevenDigitsBeginningWithOneAskForACode)
{
    const struct {
        const char *number;
        bool valid;
    } cases[] = {{"13905760001", true},  {"+8613905760001", false}, {"1390576000", false}, {"23905760001", false},
                 {"139057600011", false}, {"1390576000a", false},    {" 13905760001", false}, {"", false}};
    for (const auto &c : cases)
        EXPECT_EQ(PhoneBindingViewController::isValidPhoneNumber(QString::fromLatin1(c.number)), c.valid) << c.number;
}

TEST(PhoneNumberStorageTest, KeyIsTheDigestOfClassAppAndPortal)
{
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("1201"));
    EXPECT_EQ(PhoneNumberStorage::phoneNumberKey(QStringLiteral("PhoneRegisterViewController")),
              pf::Digest::md5Hex(QStringLiteral("PhoneRegisterViewController_1201_(null)")));
    const QString screen = QStringLiteral("RulesTestScreen");
    PhoneNumberStorage::syncPhoneNumberIfNeeded(screen, QString());
    EXPECT_TRUE(PhoneNumberStorage::fetchPhoneNumber(screen).isEmpty());
    PhoneNumberStorage::syncPhoneNumberIfNeeded(screen, QStringLiteral("13905761234"));
    EXPECT_EQ(PhoneNumberStorage::fetchPhoneNumber(screen), QStringLiteral("13905761234"));
    EXPECT_TRUE(PhoneNumberStorage::fetchPhoneNumber(QStringLiteral("OtherRulesTestScreen")).isEmpty())
        << "each screen class keeps its own number";
}

TEST(CarrierItemTest, ARowSaysWhatToSendWhereOnlyWithBothTexts)
{
    WelmAppInfoManager &info = WelmAppInfoManager::defaultManager();
    info.setSmsAuthCode(QStringLiteral("YX8848"));
    info.setSmsAuthNumberMobile(QStringLiteral("106900001001"));
    info.setSmsAuthNumberUnicom(QString());
    const auto mobile = CarrierItem::chinaMobileItem();
    const auto text = CarrierCellView::attributedTextOfCarrierItem(*mobile);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), QStringLiteral("发送短信 YX8848\n到 106900001001"));
    EXPECT_EQ(mobile->name, QStringLiteral("移动用户"));
    EXPECT_FALSE(CarrierCellView::attributedTextOfCarrierItem(*CarrierItem::chinaUnicomItem()))
        << "no number, no text";
    info.setSmsAuthCode(QString());
    EXPECT_FALSE(CarrierItem::chinaMobileItem()->attributedTextOfAuthCode());
    info.setSmsAuthNumberMobile(QString());
}

} // namespace
