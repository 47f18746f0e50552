#include "Core/API/Accounts/AccountCallsTest.h"

#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/VIPStatus.h"
#include "Core/Config/WXLibrary.h"
#include "Core/Model/JurvanUser.h"
#include "Vendors/Weibo/SinaWeibo.h"

#include <functional>

namespace {

class JurvanSDLibrarySessionTest : public AccountCallsTest
{
protected:
    apitest::Result logOut()
    {
        apitest::Result logout;
        JurvanSDLibrary::logoutWithCompletionBlock(logout.block());
        EXPECT_TRUE(logout.waitForCall());
        waitForPostedTasks();
        EXPECT_EQ(logout.calls, 1);
        return logout;
    }
};

TEST_F(JurvanSDLibrarySessionTest, SignInPostsToTheMainHostWithThePasswordOnlyInTheBody)
{
    apitest::Completion login;
    JurvanSDLibrary::loginWithUserName(QStringLiteral("aming"), QStringLiteral("yunxi123"), login.block());
    ASSERT_TRUE(login.waitForCall());

    const sample::RecordedRequest request = lastTo(QStringLiteral("/login/check"));
    EXPECT_EQ(request.method, QStringLiteral("POST"));
    EXPECT_TRUE(request.rawQuery.isEmpty());
    EXPECT_EQ(paramsOf(request), (Params{{"username", "aming"}, {"password", "yunxi123"}}));
    EXPECT_EQ(login.reply[QStringLiteral("auth")].toInt(-1), 0) << "the reply is the caller's to judge";
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser(), nullptr);
}

TEST_F(JurvanSDLibrarySessionTest, SignInWithoutPasswordAnswersOnceAndSendsNothing)
{
    apitest::Completion login;
    EXPECT_EQ(JurvanSDLibrary::loginWithUserName(QStringLiteral("aming"), QString(), login.block()), nullptr);
    ASSERT_TRUE(login.waitForCall());
    waitForPostedTasks();

    EXPECT_EQ(login.calls, 1);
    EXPECT_EQ(login.error->code(), 10002);
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(JurvanSDLibrarySessionTest, SignOutLeavesAnAnonymousUserWithoutTokenAndEndsVip)
{
    signIn(QStringLiteral("aming"));
    const QString token = JurvanSDLibrary::userToken();
    VIPStatus::setIsVIPUser(true);
    PostedNotifications posted({WeiboStatusNotice::Name, VIPStatus::ChangedNotification});

    const apitest::Result logout = logOut();

    EXPECT_TRUE(logout.succeeded);
    EXPECT_TRUE(logout.onMainThread);
    EXPECT_EQ(lastTo(QStringLiteral("/login/logout")).header("token"), token.toLatin1());
    const auto user = JurvanSDLibrary::getCurrentUser();
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->isAnoymous);
    EXPECT_EQ(user->userId, QStringLiteral("1000"));
    EXPECT_TRUE(user->userName.isNull()) << "whatever name the server sent";
    EXPECT_TRUE(JurvanSDLibrary::userToken().isEmpty());
    EXPECT_FALSE(VIPStatus::isVIPUser()) << "the stored flag too, so a restart is not VIP";
    EXPECT_EQ(posted.names, (QStringList{WeiboStatusNotice::Name, VIPStatus::ChangedNotification}));
    EXPECT_FALSE(posted.objects.first().isValid());
    EXPECT_FALSE(JurvanAppStatus::sharedInstance().userColumns.isEmpty()) << "the reply's columns";
}

TEST_F(JurvanSDLibrarySessionTest, SignOutEndsTheMicroblogSessionAndClearsTheWeChatRecord)
{
    signIn(QStringLiteral("aming"));
    const auto microblog = JurvanAppDelegateServices::current()->sinaweibo();
    microblog->setAuthData({QStringLiteral("sina-access"), {}, QStringLiteral("1404376560"), {}});
    WXLibrary::wirteObject(QVariantMap{{"access_token", "wx-access"}});

    logOut();

    EXPECT_TRUE(microblog->authData().isEmpty());
    EXPECT_TRUE(WXLibrary::hasWroteObject()) << "an archive of nothing";
    EXPECT_FALSE(WXLibrary::wroteObject().isValid());
}

TEST_F(JurvanSDLibrarySessionTest, AFailedSignOutKeepsTheUserButStillEndsVip)
{
    signIn(QStringLiteral("aming"));
    const QString token = JurvanSDLibrary::userToken();
    VIPStatus::setIsVIPUser(true);
    server.faults().inject(QStringLiteral("/login/logout"), sample::Fault::of(sample::Fault::Kind::ServerError));
    PostedNotifications posted({WeiboStatusNotice::Name, VIPStatus::ChangedNotification});

    const apitest::Result logout = logOut();

    EXPECT_FALSE(logout.succeeded);
    ASSERT_TRUE(logout.error);
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2001"));
    EXPECT_EQ(JurvanSDLibrary::userToken(), token);
    EXPECT_FALSE(JurvanAppStatus::sharedInstance().isVipNow());
    EXPECT_EQ(posted.names.size(), 2);
}

struct CallCase
{
    const char *name;
    std::function<void(apitest::Completion &, apitest::Result &)> call;
    QString method;
    QString path;
    Params params;
};

void PrintTo(const CallCase &call, std::ostream *os)
{
    *os << call.name;
}

class SessionCallTest : public JurvanSDLibrarySessionTest, public ::testing::WithParamInterface<CallCase>
{
};

TEST_P(SessionCallTest, SendsItsPathAndParameters)
{
    signIn(QStringLiteral("aming"));
    apitest::Completion completion;
    apitest::Result result;
    GetParam().call(completion, result);
    ASSERT_TRUE(waitUntil([&] { return completion.calls + result.calls == 1; }));

    const sample::RecordedRequest request = lastTo(GetParam().path);
    EXPECT_EQ(request.method, GetParam().method);
    EXPECT_EQ(paramsOf(request), GetParam().params);
    EXPECT_FALSE(completion.error || result.error);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, SessionCallTest,
    ::testing::Values(
        CallCase{"StartUp",
                 [](auto &c, auto &) { JurvanSDLibrary::getStartupInfoWithParameters({"build", "user", "feed"}, c.block()); },
                 "GET", "/api/app/startup", {{"p", "build;user;feed"}}},
        CallCase{"StartUpWithoutParts",
                 [](auto &c, auto &) { JurvanSDLibrary::getStartupInfoWithParameters({}, c.block()); },
                 "GET", "/api/app/startup", {{"p", ""}}},
        CallCase{"ReportPost", [](auto &, auto &r) { JurvanSDLibrary::informPostId("5001", r.block()); },
                 "POST", "/api/user/inform", {{"id", "5001"}, {"type", "1"}}},
        CallCase{"ReportComment", [](auto &, auto &r) { JurvanSDLibrary::informCommentId("7001", r.block()); },
                 "POST", "/api/user/inform", {{"id", "7001"}, {"type", "2"}}},
        CallCase{"ReportWithoutId", [](auto &, auto &r) { JurvanSDLibrary::informCommentId(QString(), r.block()); },
                 "POST", "/api/user/inform", {}},
        CallCase{"Counts", [](auto &c, auto &) { JurvanSDLibrary::getAppCountsWithCompletionBlock(c.block()); },
                 "GET", "/api/app/counts", {{"user", "1"}}},
        CallCase{"ShareText", [](auto &c, auto &) { JurvanSDLibrary::getShareTextWithCompletionBlock(c.block()); },
                 "GET", "/api/share/appText", {}}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(JurvanSDLibrarySessionTest, TheOlderPostingCallsReportThroughTheLibrarysBlocks)
{
    signIn(QStringLiteral("aming"));
    std::optional<QJsonValue> posted;
    JurvanSDLibrary::postArticleToClipId(QStringLiteral("105"), QString(), QString(), QString(), QStringLiteral("九成新自行车"),
                                         QString(), [&](const auto &, const QJsonValue &reply) { posted = reply; }, {});
    ASSERT_TRUE(waitUntil([&] { return posted.has_value(); }));
    EXPECT_EQ(paramsOf(lastTo(QStringLiteral("/api/clip/post"))), (Params{{"clipId", "105"}, {"text", "九成新自行车"}}));
    EXPECT_EQ((*posted)[QStringLiteral("code")].toInt(-1), 0);

    int failures = 0;
    std::optional<pf::Error> failure;
    EXPECT_EQ(JurvanSDLibrary::destroyPost(QString(), {}, [&](const auto &operation, const pf::Error &error) {
                  ++failures;
                  failure = error;
                  EXPECT_EQ(operation, nullptr);
              }),
              nullptr);
    ASSERT_TRUE(waitUntil([&] { return failures > 0; }));
    waitForPostedTasks();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(failure->code(), 10002);
    EXPECT_FALSE(server.requests().lastTo(QStringLiteral("/api/contrib/destroy")));
}

} // namespace
