#include "App/Social/SocialTestSupport.h"

#include "App/Bridges/Social/QQSignIn.h"
#include "Platform/Foundation/Clock.h"

#include <QJsonDocument>

namespace {

using QQOutcome = QQClientStandIn::LoginOutcome;

class QQSignInTest : public SocialSignInTest
{
protected:
    QQSignInTest() { qq->setInstalled(true); }

    static QQSignInData signIn()
    {
        return {QStringLiteral("sample-qq-token"), QStringLiteral("QQ-OPEN-2008"), pf::Clock::now().addSecs(7776000)};
    }
    static QQApiResponse profile(int retCode = 0)
    {
        return {retCode, QJsonObject{{"ret", retCode}, {"nickname", QStringLiteral("小云")}},
                retCode ? QStringLiteral("client request's app is not existed") : QString()};
    }
};

TEST_F(QQSignInTest, ASignInReadsTheProfileAndBindsItWithTheTokenAndAnswersOnce)
{
    qq->setLoginAnswer(QQOutcome::SignedIn, signIn());
    qq->setUserInfoResponse(profile());
    bridgestest::SocialAnswer answer;

    bridges->tencentAuthorizeWithCompletionBlock(answer.block());

    ASSERT_TRUE(answer.waitForOne());
    EXPECT_FALSE(answer.error);
    EXPECT_EQ(qq->requestedPermissions(), QQSignIn::Permissions);
    EXPECT_EQ(answer.result.value(QQSignIn::ResponseKey).value<QQApiResponse>().jsonResponse, profile().jsonResponse);
    EXPECT_EQ(signedInUserId(), QStringLiteral("2008"));
    const QVariantMap bound = bindingSent();
    EXPECT_EQ(bound.value(QStringLiteral("provider")), QStringLiteral("15"));
    EXPECT_EQ(bound.value(QStringLiteral("openId")), signIn().openId);
    EXPECT_EQ(bound.value(QStringLiteral("token")), signIn().accessToken);
    EXPECT_NEAR(bound.value(QStringLiteral("expireTime")).toInt(), 7776000, 5);
    EXPECT_EQ(QJsonDocument::fromJson(bound.value(QStringLiteral("user")).toString().toUtf8()).object(),
              profile().jsonResponse);
}

TEST_F(QQSignInTest, EveryFailureBeforeTheBindingAnswersOnceWithItsMessage)
{
    const struct
    {
        bool installed;
        QQOutcome outcome;
        QString message;
    } cases[] = {
        {false, QQOutcome::SignedIn, QQSignIn::LoginFailedMessage},
        {true, QQOutcome::Cancelled, QQSignIn::LoginFailedMessage},
        {true, QQOutcome::Failed, QQSignIn::LoginFailedMessage},
        {true, QQOutcome::NoNetwork, QQSignIn::NetworkFailedMessage},
    };
    for (const auto &c : cases) {
        qq->setInstalled(c.installed);
        qq->setLoginAnswer(c.outcome);
        bridgestest::SocialAnswer answer;
        bridges->tencentAuthorizeWithCompletionBlock(answer.block());
        ASSERT_TRUE(answer.waitForOne()) << int(c.outcome);
        EXPECT_EQ(answer.result, (QVariantMap{{QStringLiteral("message"), c.message}}));
        ASSERT_TRUE(answer.error);
        EXPECT_EQ(answer.error->domain(), JurvanUnsucceedErrorDomain);
        EXPECT_EQ(answer.error->code(), 10002);
    }
    EXPECT_EQ(requestsTo("/api/user/bind"), 0);
}

TEST_F(QQSignInTest, AProfileWithAReturnCodeIsHandedBackUnbound)
{
    qq->setLoginAnswer(QQOutcome::SignedIn, signIn());
    qq->setUserInfoResponse(profile(100030));
    bridgestest::SocialAnswer answer;

    bridges->tencentAuthorizeWithCompletionBlock(answer.block());

    ASSERT_TRUE(answer.waitForOne());
    ASSERT_TRUE(answer.error);
    EXPECT_EQ(answer.error->code(), 10002);
    EXPECT_EQ(answer.result.value(QQSignIn::ResponseKey).value<QQApiResponse>().errorMsg, profile(100030).errorMsg);
    EXPECT_EQ(requestsTo("/api/user/bind"), 0);
}

TEST_F(QQSignInTest, ARefusedBindingKeepsTheResponseAndItsError)
{
    qq->setLoginAnswer(QQOutcome::SignedIn, signIn());
    qq->setUserInfoResponse(profile());
    server.faults().inject(QStringLiteral("/api/user/bind"), sample::Fault::of(sample::Fault::Kind::MalformedJson));
    bridgestest::SocialAnswer answer;

    bridges->tencentAuthorizeWithCompletionBlock(answer.block());

    ASSERT_TRUE(answer.waitForOne());
    EXPECT_TRUE(answer.error);
    EXPECT_TRUE(answer.result.contains(QQSignIn::ResponseKey));
}

} // namespace
