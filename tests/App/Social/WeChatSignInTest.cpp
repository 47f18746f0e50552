#include "App/Social/SocialTestSupport.h"

#include "App/Bridges/Social/WeChatSignIn.h"
#include "Core/Config/WXLibrary.h"

namespace {

const QString sampleCode = QStringLiteral("sample-wechat-code");
const QString sampleOpenId = QStringLiteral("o-yunxi-wechat-2006");

class WeChatSignInTest : public SocialSignInTest
{
protected:
    WeChatSignInTest()
    {
        weChat->setInstalled(true);
        weChat->setAuthCode(sampleCode);
    }

    static QVariantMap storedToken(const char *accessToken, const char *refreshToken)
    {
        return {{"access_token", accessToken}, {"refresh_token", refreshToken}, {"openid", sampleOpenId}};
    }

    bridgestest::SocialAnswer signIn()
    {
        bridgestest::SocialAnswer answer;
        bridges->wxAuthorizeWithCompletionBlock(answer.block());
        EXPECT_TRUE(answer.waitForOne());
        return answer;
    }

    QStringList platformPaths()
    {
        QStringList paths;
        for (const auto &request : server.requests().all()) {
            if (request.path.startsWith(QStringLiteral("/sns/")))
                paths.append(request.path);
        }
        return paths;
    }
};

TEST_F(WeChatSignInTest, TheAnswersCodeBecomesATokenAProfileAndABinding)
{
    const bridgestest::SocialAnswer answer = signIn();

    EXPECT_FALSE(answer.error);
    EXPECT_EQ(signedInUserId(), QStringLiteral("2006"));
    const auto sent = std::get<SendAuthReq>(weChat->sentRequests().first());
    EXPECT_EQ(sent.scope, QStringLiteral("snsapi_userinfo"));
    EXPECT_EQ(sent.state, MainBundle::infoValue(MainBundle::NameKey));
    EXPECT_EQ(platformPaths(), (QStringList{"/sns/oauth2/access_token", "/sns/userinfo"}));
    const auto exchange = server.requests().lastTo(QStringLiteral("/sns/oauth2/access_token"));
    EXPECT_EQ(exchange->param(QStringLiteral("appid")), WeChatKey);
    EXPECT_EQ(exchange->param(QStringLiteral("secret")), WeChatSecret);
    EXPECT_EQ(exchange->param(QStringLiteral("code")), sampleCode);
    const QVariantMap bound = bindingSent();
    EXPECT_EQ(bound.value(QStringLiteral("provider")), QStringLiteral("16"));
    EXPECT_EQ(bound.value(QStringLiteral("openId")), sampleOpenId);
    EXPECT_EQ(bound.value(QStringLiteral("name")), QStringLiteral("云溪微信用户"));
    EXPECT_EQ(WXLibrary::wroteObject().toMap().value("access_token"), QStringLiteral("sample-wechat-access"));
}

TEST_F(WeChatSignInTest, AStoredTokenIsReusedAndRefreshedWhenThePlatformRefusesIt)
{
    const struct
    {
        QVariantMap stored;
        QStringList paths;
        QString keptToken;
    } cases[] = {
        {storedToken("sample-wechat-access", "sample-wechat-refresh"), {"/sns/userinfo"}, "sample-wechat-access"},
        {storedToken("stale-access", "sample-wechat-refresh"),
         {"/sns/userinfo", "/sns/oauth2/refresh_token", "/sns/userinfo"},
         "sample-wechat-access-renewed"},
        // A refresh token that ran out is dropped; the answer's fresh code still signs in.
        {storedToken("stale-access", "expired-refresh"),
         {"/sns/userinfo", "/sns/oauth2/refresh_token", "/sns/oauth2/access_token", "/sns/userinfo"},
         "sample-wechat-access"},
    };
    for (const auto &c : cases) {
        server.requests().clear();
        saveSampleVendors();
        WXLibrary::wirteObject(c.stored);
        const bridgestest::SocialAnswer answer = signIn();
        EXPECT_FALSE(answer.error) << c.keptToken.toStdString();
        EXPECT_EQ(platformPaths(), c.paths);
        EXPECT_EQ(WXLibrary::wroteObject().toMap().value("access_token"), c.keptToken);
        EXPECT_EQ(requestsTo("/api/user/bind"), 1);
    }
}

struct FailureCase
{
    const char *name;
    std::function<void(WXApiStandIn &weChat, LocalServer &server)> arrange;
};

void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

class WeChatSignInFailure : public WeChatSignInTest, public ::testing::WithParamInterface<FailureCase>
{ };

TEST_P(WeChatSignInFailure, AnswersOnceWithAnErrorAndSignsNobodyIn)
{
    GetParam().arrange(*weChat, server);
    const bridgestest::SocialAnswer answer = signIn();
    EXPECT_TRUE(answer.error);
    EXPECT_FALSE(answer.result.contains(QStringLiteral("me")));
    EXPECT_NE(signedInUserId(), QStringLiteral("2006"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryFailureOnTheWay, WeChatSignInFailure,
    ::testing::Values(
        FailureCase{"no WeChat app", [](WXApiStandIn &weChat, LocalServer &) { weChat.setInstalled(false); }},
        FailureCase{"the user refused",
                    [](WXApiStandIn &weChat, LocalServer &) { weChat.setAnswer(WXBaseResp::WXErrCodeUserCancel); }},
        FailureCase{"a code the platform refuses",
                    [](WXApiStandIn &weChat, LocalServer &) { weChat.setAuthCode(QStringLiteral("bad")); }},
        FailureCase{"no secret",
                    [](WXApiStandIn &, LocalServer &) {
                        JurvanSDLibraryAccount::saveVendors(JurvanSDLibraryAccount::VendorList{});
                    }},
        FailureCase{"no key",
                    [](WXApiStandIn &, LocalServer &) { WelmAppInfoManager::defaultManager().settings().wxKey = QString(); }},
        FailureCase{"the profile is refused",
                    [](WXApiStandIn &, LocalServer &server) {
                        server.faults().inject("/sns/userinfo", sample::Fault::of(sample::Fault::Kind::ServerError));
                    }},
        FailureCase{"the binding is refused", [](WXApiStandIn &, LocalServer &server) {
                        server.faults().inject("/api/user/bind", sample::Fault::of(sample::Fault::Kind::ServerError));
                    }}));

TEST_F(WeChatSignInTest, AnAnswerOfAnotherRequestIsRefusedAndTheRealOneComesTooLate)
{
    bridgestest::SocialAnswer answer;
    bridges->wxAuthorizeWithCompletionBlock(answer.block());
    pf::UrlOpener::shared().openUrl(QUrl(QStringLiteral("%1://oauth?errCode=0&code=%2&state=other").arg(WeChatKey, sampleCode)));

    ASSERT_TRUE(answer.waitForOne());
    EXPECT_TRUE(answer.error);
    processEventsFor(100);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(platformPaths().isEmpty()) << "nothing is exchanged for a code of another request";
}

} // namespace
