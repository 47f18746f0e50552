#include "ViewControllers/Registration/PhoneBindingFlow.h"
#include "ViewControllers/Registration/PhoneBindingReplies.h"
#include "ViewControllers/Registration/PhoneCodeCountdown.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Step = PhoneBindingFlow::Step;

QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

TEST(PhoneBindingFlow, EachEventMovesToOneStepAndKeepsWhatTheServerAccepted)
{
    struct Case
    {
        const char *path;
        std::function<void(PhoneBindingFlow &)> events;
        Step step;
        QString phone;
        QString code;
    };
    const QList<Case> cases{
        {"fresh", [](PhoneBindingFlow &) {}, Step::EnteringNumber, {}, {}},
        {"code asked", [](PhoneBindingFlow &f) { f.codeRequested("13905761111"); }, Step::WaitingForCode,
         "13905761111", {}},
        {"verification started: the number is taken at the tap",
         [](PhoneBindingFlow &f) {
             f.codeRequested("13905761111");
             f.verificationStarted("13905762222");
         },
         Step::WaitingForCode, "13905762222", {}},
        {"verified",
         [](PhoneBindingFlow &f) {
             f.codeRequested("13905761111");
             f.codeVerified("123456");
         },
         Step::EnteringDetails, "13905761111", "123456"},
        {"own SMS chosen", [](PhoneBindingFlow &f) { f.ownSMSChosen(); }, Step::WaitingForOwnSMS, {}, {}},
        {"registered by own SMS",
         [](PhoneBindingFlow &f) {
             f.ownSMSChosen();
             f.registeredByOwnSMS();
         },
         Step::EnteringDetails, {}, {}},
        {"a new code after the own SMS",
         [](PhoneBindingFlow &f) {
             f.ownSMSChosen();
             f.codeRequested("13905763333");
         },
         Step::WaitingForCode, "13905763333", {}},
    };
    for (const Case &c : cases) {
        PhoneBindingFlow flow;
        c.events(flow);
        EXPECT_EQ(flow.step(), c.step) << c.path;
        EXPECT_EQ(flow.traceStep(), qint32(c.step)) << c.path;
        EXPECT_EQ(flow.phoneNumber(), c.phone) << c.path;
        EXPECT_EQ(flow.authCode(), c.code) << c.path;
    }
}

TEST(PhoneBindingFlow, TheTracedStepNumbersAreTheFunnelsOwn)
{
    PhoneBindingFlow flow;
    flow.setTraceStep(2);
    EXPECT_EQ(flow.step(), Step::WaitingForOwnSMS);
    EXPECT_EQ(qint32(Step::EnteringNumber), 0);
    EXPECT_EQ(qint32(Step::WaitingForCode), 1);
    EXPECT_EQ(qint32(Step::EnteringDetails), 3);
}

TEST(PhoneBindingReplies, ACodeRequestIsAcceptedOrRefusedWithItsToast)
{
    const pf::Error offline(QStringLiteral("NSURLErrorDomain"), -1009);
    struct Case
    {
        const char *reply;
        std::optional<pf::Error> error;
        bool accepted;
        QString refusal;
    };
    const QList<Case> cases{
        {R"({"code": 0})", std::nullopt, true, PhoneBindingReplies::SendFailedText},
        {R"({"code": 79})", std::nullopt, false, PhoneBindingReplies::PhoneTakenText},
        {R"({"code": "79", "message": "已注册"})", std::nullopt, false, PhoneBindingReplies::PhoneTakenText},
        {R"({"code": 79})", offline, false, PhoneBindingReplies::SendFailedText},
        {R"({"code": 12, "message": "太频繁"})", std::nullopt, false, QStringLiteral("太频繁")},
        {R"({"code": 0})", offline, false, PhoneBindingReplies::SendFailedText},
        {R"({})", std::nullopt, false, PhoneBindingReplies::SendFailedText},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PhoneBindingReplies::isAccepted(json(c.reply), c.error), c.accepted) << c.reply;
        EXPECT_EQ(PhoneBindingReplies::sendRefusal(json(c.reply), c.error), c.refusal) << c.reply;
    }
    EXPECT_FALSE(PhoneBindingReplies::isAccepted(QJsonValue(QStringLiteral("0")), std::nullopt)) << "not an object";
}

TEST(PhoneBindingReplies, RefusalsShowTheServersTextElseTheScreensOwn)
{
    EXPECT_EQ(PhoneBindingReplies::verifyRefusal(json(R"({"code": 3, "message": "验证码不正确"})")),
              QStringLiteral("验证码不正确"));
    EXPECT_EQ(PhoneBindingReplies::verifyRefusal(QJsonValue()), PhoneBindingReplies::VerifyFailedText);
    EXPECT_EQ(PhoneBindingReplies::bindRefusal(QStringLiteral("已绑定")), QStringLiteral("已绑定"));
    EXPECT_EQ(PhoneBindingReplies::bindRefusal(QVariant::fromValue(pf::Error(QStringLiteral("x"), 1))),
              PhoneBindingReplies::BindFailedText);
    EXPECT_EQ(PhoneBindingReplies::registerRefusal(QString()), PhoneBindingReplies::RegisterFailedText);
}

TEST(PhoneBindingReplies, TheOwnSMSIsOfferedWithATextAndANumber)
{
    struct Case
    {
        const char *reply;
        bool offered;
    };
    const QList<Case> cases{
        {R"({"upInfo": {"msg": "YX8848", "to": "10690001"}})", true},
        {R"({"upInfo": {"msg": "YX8848", "联通": "10690002"}})", true},
        {R"({"upInfo": {"msg": "YX8848"}})", false},
        {R"({"upInfo": {"to": "10690001"}})", false},
        {R"({"upInfo": {"msg": 8848, "to": "10690001"}})", false},
        {R"({"upInfo": "YX8848"})", false},
        {R"({})", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PhoneBindingReplies::ownSMSOfReply(json(c.reply)).isOffered(), c.offered) << c.reply;
    const auto sms = PhoneBindingReplies::ownSMSOfReply(
        json(R"({"upInfo": {"msg": "YX8848", "移动": "1", "联通": "2", "电信": "3", "to": []}})"));
    EXPECT_EQ(QStringList({sms.text, sms.number, sms.mobileNumber, sms.unicomNumber, sms.telcomNumber}),
              QStringList({"YX8848", "", "1", "2", "3"}));
}

TEST(PhoneCodeCountdown, TheRowCountsWholeSecondsAndStopsWhenAsked)
{
    EXPECT_EQ(PhoneCodeCountdown::sentText(300), QStringLiteral("验证码已发送（300）"));
    EXPECT_EQ(PhoneCodeCountdown::sentText(9.4), QStringLiteral("验证码已发送（9）"));
    auto &service = JurvanCountdownTimer::sharedInstance();
    const int before = service.runningTaskCount();
    int ticks = 0;
    PhoneCodeCountdown countdown;
    countdown.start([&ticks](double) { ++ticks; }, [] {});
    EXPECT_TRUE(countdown.isRunning());
    EXPECT_EQ(ticks, 1) << "the first tick comes at once";
    countdown.start([&ticks](double) { ++ticks; }, [] {});
    EXPECT_EQ(service.runningTaskCount(), before + 1) << "a restart replaces the wait";
    countdown.stop();
    EXPECT_FALSE(countdown.isRunning());
    EXPECT_EQ(service.runningTaskCount(), before);
}

} // namespace
