#include "Core/API/Accounts/AccountCallsTest.h"

#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "Core/API/Accounts/SocialVendors.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

class JurvanSDLibraryUserServicesTest : public AccountCallsTest
{
protected:
    using AccountCallsTest::AccountCallsTest;

    apitest::Result refreshUser()
    {
        apitest::Result refresh;
        JurvanSDLibrary::getUserMeWithCompletionBlock(refresh.block());
        EXPECT_TRUE(refresh.waitForCall());
        waitForPostedTasks();
        EXPECT_EQ(refresh.calls, 1);
        return refresh;
    }
};

TEST_F(JurvanSDLibraryUserServicesTest, SmallCallsSendTheirPathsAndParameters)
{
    struct Case
    {
        std::function<void(apitest::Completion &, apitest::Result &)> call;
        QString method;
        QString path;
        Params params;
    };
    const Case cases[] = {
        {[](auto &c, auto &) { JurvanSDLibrary::getVendorsWithCompletionBlock(c.block()); }, "GET", "/api/vendors", {}},
        {[](auto &, auto &r) { JurvanSDLibrary::feedbackWithContent("字太小了", r.block()); }, "POST", "/api/feedback",
         {{"content", "字太小了"}}},
        {[](auto &, auto &r) { JurvanSDLibrary::feedbackWithContent(QString(), r.block()); }, "POST", "/api/feedback",
         {{"content", ""}}},
        {[](auto &c, auto &) { JurvanSDLibrary::getAppItemsWithCompletionBlock(c.block()); }, "GET", "/api/app/navi", {}},
        {[](auto &c, auto &) { JurvanSDLibrary::searchArticlesWithKeywordFull("大桥", "20", "0", "1", c.block()); }, "GET",
         "/api/search/article", {{"keyword", "大桥"}, {"size", "20"}, {"offset", "0"}, {"full", "1"}}},
        {[](auto &c, auto &) { JurvanSDLibrary::searchArticlesWithKeywordFull("大桥", "20", QString(), "1", c.block()); },
         "GET", "/api/search/article", {{"keyword", "大桥"}, {"size", "20"}, {"full", "1"}}},
    };
    for (const Case &call : cases) {
        apitest::Completion completion;
        apitest::Result result;
        call.call(completion, result);
        ASSERT_TRUE(waitUntil([&] { return completion.calls + result.calls == 1; }));
        const sample::RecordedRequest request = lastTo(call.path);
        EXPECT_EQ(request.method, call.method);
        EXPECT_EQ(paramsOf(request), call.params) << call.path.toStdString();
    }
}

TEST_F(JurvanSDLibraryUserServicesTest, TheRefreshStoresTheUserAndVendorsAndAnnouncesIt)
{
    signIn(QStringLiteral("aming"));
    PostedNotifications posted({SocialVendors::ReloadVendorsCallbackNotification, WeiboStatusNotice::Name});

    const apitest::Result refresh = refreshUser();

    EXPECT_TRUE(refresh.succeeded);
    EXPECT_FALSE(refresh.error);
    EXPECT_EQ(lastTo(QStringLiteral("/api/user/me")).method, QStringLiteral("GET"));
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userName, QStringLiteral("溪畔阿明"));
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->addr, QStringLiteral("城南桂花巷"));
    EXPECT_EQ(JurvanSDLibrary::getVendors().value_or(JurvanSDLibraryAccount::VendorList()).size(), 5)
        << "QQ is left out without a QQ application id";
    EXPECT_EQ(posted.names, (QStringList{SocialVendors::ReloadVendorsCallbackNotification, WeiboStatusNotice::Name}));
    EXPECT_FALSE(announcedClips(posted.objects.last()).isEmpty()) << "the columns of \"navi\"";
    EXPECT_EQ(announcedClips(posted.objects.last()).size(), JurvanAppStatus::sharedInstance().userColumns.size());
}

TEST_F(JurvanSDLibraryUserServicesTest, ARefusedRefreshChangesNothing)
{
    const apitest::Result refresh = refreshUser();

    EXPECT_FALSE(refresh.succeeded);
    EXPECT_FALSE(refresh.error) << "the reply came; it only says no";
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser(), nullptr);
}

TEST_F(JurvanSDLibraryUserServicesTest, UnbindingAnswersWithTheRefreshThatFollowsAndClearsConversations)
{
    signIn(QStringLiteral("aming"));
    WelmAppInfoManager::defaultManager().settings().loginType = 1;
    const QString conversations = JurvanSDLibrary::filePathForArchivedObject(JurvanArchiveFolders::Publics);
    QFile message(QDir(conversations).filePath(QStringLiteral("9001")));
    ASSERT_TRUE(message.open(QIODevice::WriteOnly));
    message.close();

    apitest::Result unbind;
    JurvanSDLibrary::unbindTarget(QStringLiteral("11"), unbind.block());
    ASSERT_TRUE(unbind.waitForCall());
    waitForPostedTasks();

    EXPECT_EQ(unbind.calls, 1);
    EXPECT_TRUE(unbind.succeeded);
    EXPECT_EQ(paramsOf(lastTo(QStringLiteral("/api/unbind"))), (Params{{"logout", "0"}, {"target", "11"}}));
    EXPECT_TRUE(server.requests().lastTo(QStringLiteral("/api/user/me")));
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(message.fileName()); }));
}

TEST_F(JurvanSDLibraryUserServicesTest, AFailedUnbindAnswersWithoutARefresh)
{
    signIn(QStringLiteral("aming"));
    apitest::Result unbind;
    JurvanSDLibrary::unbindTarget(QString(), unbind.block());
    ASSERT_TRUE(unbind.waitForCall());
    waitForPostedTasks();

    EXPECT_EQ(unbind.calls, 1);
    EXPECT_FALSE(unbind.succeeded);
    ASSERT_TRUE(unbind.error);
    EXPECT_EQ(unbind.error->code(), -1011);
    EXPECT_EQ(paramsOf(lastTo(QStringLiteral("/api/unbind"))), (Params{{"logout", "0"}}));
    EXPECT_FALSE(server.requests().lastTo(QStringLiteral("/api/user/me")));
}

// The refresh against a server whose "user/me" gives this reply.
apitest::Result refreshWithReply(const QByteArray &reply)
{
    const apitest::RouteFolder routes({{QStringLiteral("api/user/me"), R"({"method":"GET","reply":)" + reply + "}"}});
    LocalServer server(routes.path());
    JurvanHttpClient::setAPIHost(server.host());
    apitest::Result refresh;
    JurvanSDLibrary::getUserMeWithCompletionBlock(refresh.block());
    EXPECT_TRUE(refresh.waitForCall());
    JurvanHttpClient::sharedClient().clearConnectionCache();
    return refresh;
}

TEST_F(JurvanSDLibraryUserServicesTest, OnlyAReplyThatMakesAUserReplacesTheCurrentOne)
{
    auto earlier = std::make_shared<JurvanUser>();
    earlier->userId = QStringLiteral("2001");
    JurvanSDLibrary::setUser(earlier, QStringLiteral("t-1"));
    PostedNotifications posted({WeiboStatusNotice::Name, SocialVendors::ReloadVendorsCallbackNotification});

    for (const char *refused : {R"({"code":5,"userId":2002})", "{}", "[1]", R"("me")"}) {
        const apitest::Result refresh = refreshWithReply(refused);
        EXPECT_FALSE(refresh.succeeded) << refused;
        EXPECT_FALSE(refresh.error) << refused;
    }
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2001"));
    EXPECT_TRUE(posted.names.isEmpty());

    EXPECT_TRUE(refreshWithReply(R"({"userId":2002,"name":"小鱼爱吃面"})").succeeded);
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2002"));
    EXPECT_EQ(JurvanSDLibrary::userToken(), QStringLiteral("t-1"));
    EXPECT_EQ(posted.names, QStringList{WeiboStatusNotice::Name}) << "no vendors in the reply: none announced";
    EXPECT_EQ(posted.objects.first(), (QVariantMap{{QStringLiteral("data"), QVariantMap()}}));
}

} // namespace
