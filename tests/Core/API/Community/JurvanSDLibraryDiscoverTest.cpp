#include "CommunityApiTest.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/JurvanUser.h"
#include "support/WaitUntil.h"

#include <QFile>

#include <gtest/gtest.h>

using apitest::LegacyAnswer;
using Library = JurvanSDLibrary;

namespace {

class JurvanSDLibraryDiscoverTest : public communitytest::CommunityApiTest
{
};

TEST_F(JurvanSDLibraryDiscoverTest, ConversationCallsSendTheirPathsAndParameters)
{
    signIn(QStringLiteral("aming"));
    const QString get = QStringLiteral("GET");
    const QString none;
    QFile recording(dataRoot.path() + QStringLiteral("/clip.caf"));
    ASSERT_TRUE(recording.open(QIODevice::WriteOnly));
    recording.write("caff-voice");
    recording.close();
    expectRequests({
        {"discover kinds",
         [&](int &n) { Library::getDiscoverTypesWith({}, countingLegacy(n)); },
         get,
         "/api/discover/types",
         {}},
        {"discover kinds, plain",
         [&](int &n) { Library::getDiscoverTypesWithCompletionBlock(counting(n)); },
         get,
         "/api/discover/types2",
         {}},
        {"people, first page",
         [&](int &n) {
             Library::getDiscoverUsersWithType(QStringLiteral("1"), QStringLiteral(""), QStringLiteral("117.0,27.3"),
                                               {}, countingLegacy(n));
         },
         get,
         "/api/discover/users",
         {{"loc", "117.0,27.3"}, {"offset", ""}, {"type", "1"}}},
        {"people without a place",
         [&](int &n) {
             Library::getDiscoverUsersWithType(QStringLiteral("2"), QStringLiteral("5"), none, {}, countingLegacy(n));
         },
         get,
         "/api/discover/users",
         {{"offset", "5"}, {"type", "2"}}},
        {"groups",
         [&](int &n) { Library::getDiscoverGroupsWithType(QStringLiteral("3"), none, 20, counting(n)); },
         get,
         "/api/discover/groups",
         {{"size", "20"}, {"type", "3"}}},
        {"conversation list of 20",
         [&](int &n) { Library::getPublicTaskListWithSize(20, counting(n)); },
         get,
         "/api/mp/list",
         {{"size", "20"}, {"task", "-1"}}},
        {"conversation list of size 0",
         [&](int &n) { Library::getPublicTaskListWithSize(0, counting(n)); },
         get,
         "/api/mp/list",
         {{"task", "-1"}}},
        {"conversation list",
         [&](int &n) { Library::getPublicTaskListWithCompletionBlock(counting(n)); },
         get,
         "/api/mp/list",
         {{"task", "-1"}}},
        {"clear",
         [&](int &n) { Library::clearPublicTaskMessages(QStringLiteral("2003"), countingResult(n)); },
         get,
         "/api/mp/clear",
         {{"taskId", "2003"}}},
        {"delete a conversation",
         [&](int &n) { Library::deletePublicTask(QStringLiteral("2003"), countingResult(n)); },
         get,
         "/api/mp/delete",
         {{"taskId", "2003"}, {"type", "1"}}},
        {"leave a group",
         [&](int &n) { Library::deleteGroupTask(QStringLiteral("g601"), countingResult(n)); },
         get,
         "/api/mp/delete",
         {{"taskId", "g601"}, {"type", "2"}}},
        {"apply",
         [&](int &n) { Library::addToGroup(QStringLiteral("g602"), counting(n)); },
         get,
         "/api/mp/apply",
         {{"groupId", "g602"}}},
        {"group",
         [&](int &n) { Library::getGroupInfo(QStringLiteral("g601"), counting(n)); },
         get,
         "/api/mp/group",
         {{"groupId", "g601"}}},
        {"members",
         [&](int &n) { Library::getGroupMembers(QStringLiteral("g601"), counting(n)); },
         get,
         "/api/mp/members",
         {{"groupId", "g601"}}},
        {"push off",
         [&](int &n) { Library::setGroup(QStringLiteral("g601"), false, countingResult(n)); },
         get,
         "/api/mp/setPush",
         {{"on", "0"}, {"taskId", "g601"}}},
        {"push on",
         [&](int &n) { Library::setGroup(QStringLiteral("g601"), true, countingResult(n)); },
         get,
         "/api/mp/setPush",
         {{"on", "1"}, {"taskId", "g601"}}},
        {"older voice message entry",
         [&](int &n) {
             Library::uploadMPAudioURL(QUrl::fromLocalFile(recording.fileName()), QStringLiteral("v1.caf"),
                                       QStringLiteral("35"), QStringLiteral("2003"), counting(n));
         },
         QStringLiteral("POST"),
         "/api/mp/audio",
         {{"len", "35"}, {"task", "2003"}}},
    });
}

TEST_F(JurvanSDLibraryDiscoverTest, DiscoverKindsMustBeAList)
{
    LegacyAnswer kinds;
    Library::getDiscoverTypesWith({}, kinds.block());
    ASSERT_TRUE(kinds.waitForCall());
    const auto list = kinds.data<Library::DiscoverList>();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.first()->name, QStringLiteral("附近的人"));

    apitest::RouteFolder routes({{QStringLiteral("api/discover/types"), R"({"reply": {"code": 0, "items": []}})"}});
    LocalServer other(routes.path());
    JurvanHttpClient::setAPIHost(other.host());
    LegacyAnswer dictionary;
    Library::getDiscoverTypesWith({}, dictionary.block());
    ASSERT_TRUE(dictionary.waitForCall());
    EXPECT_EQ(dictionary.error()->localizedDescription(), QStringLiteral("Get discover types error!"));
    EXPECT_FALSE(dictionary.result.contains(QStringLiteral("data")));
    JurvanHttpClient::sharedClient().clearConnectionCache();
}

TEST_F(JurvanSDLibraryDiscoverTest, PeoplePagesCarryTheServersCursorAsText)
{
    struct Case
    {
        QByteArray reply;
        QVariant next;
        int users;
        bool error;
    };
    const QList<Case> cases{
        {R"({"items": [{"userId": 2001}, {"userId": 2002}], "next": 20})", QStringLiteral("20"), 2, false},
        {R"({"items": [{"userId": 2001}, "not a user"], "next": "u-40"})", QStringLiteral("u-40"), 1, false},
        {R"({"items": []})", QVariant(), 0, false},
        {R"({"code": 1, "next": 5})", QVariant(), 0, true},
    };
    for (const Case &testCase : cases) {
        apitest::RouteFolder routes({{QStringLiteral("api/discover/users"), R"({"reply": )" + testCase.reply + "}"}});
        LocalServer other(routes.path());
        JurvanHttpClient::setAPIHost(other.host());
        LegacyAnswer people;
        Library::getDiscoverUsersWithType(QStringLiteral("1"), QStringLiteral(""), QString(), {}, people.block());
        ASSERT_TRUE(people.waitForCall());
        SCOPED_TRACE(testCase.reply.toStdString());
        EXPECT_EQ(people.result.value(QStringLiteral("next")), testCase.next);
        EXPECT_EQ(people.data<Library::DiscoveredUserList>().size(), testCase.users);
        EXPECT_EQ(people.error().has_value(), testCase.error);
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }
}

TEST_F(JurvanSDLibraryDiscoverTest, GroupHousekeepingAnswersAFlagOnlyForResultZero)
{
    apitest::Result cleared, refused;
    Library::clearPublicTaskMessages(QStringLiteral("2003"), refused.block()); // not signed in
    signIn(QStringLiteral("aming"));
    Library::clearPublicTaskMessages(QStringLiteral("2003"), cleared.block());
    ASSERT_TRUE(waitUntil([&] { return cleared.calls && refused.calls; }));

    EXPECT_TRUE(cleared.succeeded);
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(refused.error->code(), -1011);
}

TEST_F(JurvanSDLibraryDiscoverTest, RequiredIdsAreRefusedWithOneAnswer)
{
    apitest::Completion groups, group;
    apitest::Result push;
    EXPECT_EQ(Library::getDiscoverGroupsWithType(QString(), QString(), 10, groups.block()), nullptr);
    EXPECT_EQ(Library::getGroupInfo(QString(), group.block()), nullptr);
    EXPECT_EQ(Library::setGroup(QString(), true, push.block()), nullptr);
    ASSERT_TRUE(waitUntil([&] { return groups.calls && group.calls && push.calls; }));
    waitForPostedTasks();

    EXPECT_EQ(groups.calls + group.calls + push.calls, 3);
    EXPECT_EQ(push.error->code(), 10002);
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(JurvanSDLibraryDiscoverTest, StickerAddressUsesTheCurrentMainHostAndKeepsEachPartOneSegment)
{
    WelmAppHostInfo &hosts = WelmAppHostInfo::info();
    const QString previous = hosts.mainHost();
    hosts.setMainHost(QStringLiteral("api.yunxi.example"));
    EXPECT_EQ(Library::stickerURLWithId(QStringLiteral("12"), QStringLiteral("happy face.png")),
              QStringLiteral("http://api.yunxi.example/api/sticker/12/happy%20face.png"));
    hosts.setMainHost(QStringLiteral("127.0.0.1:8080"));
    EXPECT_EQ(Library::stickerURLWithId(QStringLiteral("../../user"), QStringLiteral("a/b")),
              QStringLiteral("http://127.0.0.1:8080/api/sticker/..%2F..%2Fuser/a%2Fb"));
    hosts.setMainHost(previous);
}

} // namespace
