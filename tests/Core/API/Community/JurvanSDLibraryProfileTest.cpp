#include "CommunityApiTest.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanActivity.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "support/WaitUntil.h"

#include <QImage>

#include <gtest/gtest.h>

using apitest::LegacyAnswer;
using sample::Fault;
using Library = JurvanSDLibrary;

namespace {

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

class JurvanSDLibraryProfileTest : public communitytest::CommunityApiTest
{
protected:
    LegacyAnswer changeName(const QString &name, const QString &avatar)
    {
        LegacyAnswer answer;
        Library::executeChangeUserName(name, avatar, {}, answer.block());
        EXPECT_TRUE(answer.waitForCall());
        return answer;
    }
};

TEST_F(JurvanSDLibraryProfileTest, ProfileCallsSendTheirPathsAndParameters)
{
    signIn(QStringLiteral("aming"));
    const QString get = QStringLiteral("GET");
    const QString post = QStringLiteral("POST");
    const QString none;
    const QString empty = QStringLiteral("");
    expectRequests({
        {"name only",
         [&](int &n) { Library::executeChangeUserName(QStringLiteral("阿明"), none, {}, countingLegacy(n)); },
         post,
         "/api/user/update",
         {{"name", "阿明"}}},
        {"avatar only, empty name",
         [&](int &n) {
             Library::executeChangeUserName(empty, QStringLiteral("avatar.150.150.0.1"), {}, countingLegacy(n));
         },
         post,
         "/api/user/update",
         {{"avatar", "avatar.150.150.0.1"}}},
        {"neither",
         [&](int &n) { Library::executeChangeUserName(empty, none, {}, countingLegacy(n)); },
         post,
         "/api/user/update",
         {}},
        {"description",
         [&](int &n) { Library::executeUserDescription(QStringLiteral("爱跑步"), {}, countingLegacy(n)); },
         post,
         "/api/user/updateDesc",
         {{"desc", "爱跑步"}}},
        {"no description",
         [&](int &n) { Library::executeUserDescription(none, {}, countingLegacy(n)); },
         post,
         "/api/user/updateDesc",
         {}},
        {"user info",
         [&](int &n) { Library::getUserInfoWithUserId(QStringLiteral("2003"), {}, countingLegacy(n)); },
         get,
         "/api/user/info",
         {{"userId", "2003"}}},
        {"activity",
         [&](int &n) { Library::getContribActivityWithOffset(QStringLiteral("8102"), {}, countingLegacy(n)); },
         get,
         "/api/contrib/activity",
         {{"offset", "8102"}}},
        {"block",
         [&](int &n) { Library::executeContribBlockWithUserId(QStringLiteral("2010"), {}, countingLegacy(n)); },
         post,
         "/api/contrib/block",
         {{"uid", "2010"}}},
        {"unblock",
         [&](int &n) { Library::executeContribRemoveBlockWithUserId(QStringLiteral("2010"), {}, countingLegacy(n)); },
         post,
         "/api/contrib/removeBlock",
         {{"uid", "2010"}}},
        {"block list",
         [&](int &n) { Library::getContribBlockListWithOffset(none, {}, countingLegacy(n)); },
         get,
         "/api/contrib/listBlock",
         {}},
        {"follows of a user",
         [&](int &n) { Library::getFollowingOfUser(QStringLiteral("2003"), counting(n)); },
         get,
         "/api/user/follows",
         {{"userId", "2003"}}},
        {"my follows", [&](int &n) { Library::getFollowingOfUser(none, counting(n)); }, get, "/api/user/follows", {}},
        {"follow a column",
         [&](int &n) { Library::followClip(QStringLiteral("101"), counting(n)); },
         get,
         "/api/user/follow",
         {{"targetId", "101"}, {"type", "0"}}},
        {"follow a user",
         [&](int &n) { Library::followUser(QStringLiteral("2003"), counting(n)); },
         get,
         "/api/user/follow",
         {{"targetId", "2003"}, {"type", "1"}}},
        {"unfollow a column",
         [&](int &n) { Library::unfollowClip(QStringLiteral("103"), counting(n)); },
         get,
         "/api/user/unfollow",
         {{"targetId", "103"}, {"type", "0"}}},
        {"unfollow a user",
         [&](int &n) { Library::unfollowUser(QStringLiteral("2009"), counting(n)); },
         get,
         "/api/user/unfollow",
         {{"targetId", "2009"}, {"type", "1"}}},
        {"followable columns",
         [&](int &n) { Library::getFollowableColumnsWithCompletionBlock(counting(n)); },
         get,
         "/api/app/cols",
         {}},
    });
}

TEST_F(JurvanSDLibraryProfileTest, NameChangeAnswersTheServersMessageOrATextToShow)
{
    EXPECT_EQ(changeName(QStringLiteral("阿明"), QString()).result.value(QStringLiteral("error")),
              QStringLiteral("未登录进行操作"));
    signIn(QStringLiteral("aming"));
    EXPECT_EQ(changeName(QStringLiteral("云溪小编"), QString()).result.value(QStringLiteral("error")),
              QStringLiteral("昵称不可用"));
    EXPECT_EQ(changeName(QStringLiteral("阿明"), QString()).result.value(QStringLiteral("data")),
              QStringLiteral("昵称已更新"));
    EXPECT_EQ(changeName(QString(), QStringLiteral("avatar.150.150.0.1")).result.value(QStringLiteral("data")),
              QStringLiteral("修改成功"));

    for (const QByteArray &reply : {QByteArray(R"({"result": 5})"), QByteArray(R"({"message": "?"})")}) {
        apitest::RouteFolder routes({{QStringLiteral("api/user/update"), R"({"reply": )" + reply + "}"}});
        LocalServer other(routes.path());
        JurvanHttpClient::setAPIHost(other.host());
        EXPECT_EQ(changeName(QStringLiteral("阿明"), QString()).result.value(QStringLiteral("error")),
                  QStringLiteral("修改失败"))
            << reply.toStdString();
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }
}

TEST_F(JurvanSDLibraryProfileTest, TheAvatarTravelsAsOneJpegPartAtMostOneHundredFiftyWide)
{
    signIn(QStringLiteral("aming"));
    struct Case
    {
        QSize sent;
        QSize received;
    };
    for (const Case &testCase : {Case{{600, 300}, {150, 75}}, Case{{100, 80}, {100, 80}}}) {
        LegacyAnswer upload;
        Library::executeUploadUserAvatarImage(picture(testCase.sent.width(), testCase.sent.height()), {},
                                              upload.block());
        ASSERT_TRUE(upload.waitForCall());

        const QString id = upload.result.value(QStringLiteral("data")).toString();
        EXPECT_TRUE(id.startsWith(QStringLiteral("avatar.%1.%2.0.").arg(testCase.received.width()).arg(testCase.received.height())))
            << id.toStdString();
        const auto request = lastTo(QStringLiteral("/api/upload/image"));
        ASSERT_EQ(request.parts.size(), 1);
        const sample::RecordedPart &part = request.parts.first();
        EXPECT_EQ(part.name, QStringLiteral("file"));
        EXPECT_EQ(part.fileName, QStringLiteral("aFileName"));
        EXPECT_EQ(part.contentType, QStringLiteral("img/jpg"));
        EXPECT_EQ(QImage::fromData(part.data, "JPEG").size(), testCase.received);
    }
}

TEST_F(JurvanSDLibraryProfileTest, AnAvatarThatCannotBeEncodedOrIsRefusedGivesTheUploadError)
{
    LegacyAnswer nothing, refused;
    Library::executeUploadUserAvatarImage(QImage(), {}, nothing.block());
    ASSERT_TRUE(nothing.waitForCall());
    EXPECT_EQ(nothing.error()->localizedDescription(), QStringLiteral("Upload user avatar error!"));
    EXPECT_TRUE(server.requests().all().isEmpty());

    server.faults().inject(QStringLiteral("/api/upload/image"), Fault::of(Fault::Kind::ServerError));
    Library::executeUploadUserAvatarImage(picture(40, 40), {}, refused.block());
    ASSERT_TRUE(refused.waitForCall());
    // A failed exchange reports the transport's own error, not the refusal text.
    ASSERT_TRUE(refused.error());
    EXPECT_FALSE(refused.error()->localizedDescription().isEmpty());
    EXPECT_FALSE(refused.result.contains(QStringLiteral("data")));
}

TEST_F(JurvanSDLibraryProfileTest, UserInfoIsTheWholeReplyAndARefusalIsNoUser)
{
    LegacyAnswer found, missing, failed;
    Library::getUserInfoWithUserId(QStringLiteral("2003"), QStringLiteral("row-3"), found.block());
    Library::getUserInfoWithUserId(QStringLiteral("77"), QStringLiteral("row-4"), missing.block());
    ASSERT_TRUE(waitUntil([&] { return found.calls && missing.calls; }));

    const auto user = found.data<std::shared_ptr<JurvanUser>>();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->userId, QStringLiteral("2003"));
    EXPECT_EQ(user->userName, QStringLiteral("老街茶客"));
    EXPECT_EQ(found.result.value(QStringLiteral("userInfo")), QStringLiteral("row-3"));
    EXPECT_FALSE(missing.result.contains(QStringLiteral("data")));
    EXPECT_EQ(missing.error()->localizedDescription(), QStringLiteral("Get user info error!"));
    EXPECT_EQ(missing.result.value(QStringLiteral("userInfo")), QStringLiteral("row-4"));

    server.faults().inject(QStringLiteral("/api/user/info"), Fault::of(Fault::Kind::ServerError));
    Library::getUserInfoWithUserId(QStringLiteral("2003"), QStringLiteral("row-5"), failed.block());
    ASSERT_TRUE(failed.waitForCall());
    EXPECT_EQ(failed.result.keys(), QStringList{QStringLiteral("error")});
}

TEST_F(JurvanSDLibraryProfileTest, ActivityPostsTakeTheirAuthorsFromTheReplysUsers)
{
    LegacyAnswer refused;
    Library::getContribActivityWithOffset(QString(), {}, refused.block());
    ASSERT_TRUE(refused.waitForCall());
    EXPECT_EQ(refused.error()->localizedDescription(), QStringLiteral("Get contrib activity error!"));

    signIn(QStringLiteral("aming"));
    LegacyAnswer activity;
    Library::getContribActivityWithOffset(QString(), {}, activity.block());
    ASSERT_TRUE(activity.waitForCall());
    const auto activities = activity.data<Library::ActivityList>();
    ASSERT_EQ(activities.size(), 6);
    ASSERT_TRUE(activities.first()->post);
    EXPECT_EQ(activities.first()->post->postUserName, QStringLiteral("溪畔阿明"));
    EXPECT_FALSE(activity.result.contains(QStringLiteral("next")));
}

TEST_F(JurvanSDLibraryProfileTest, BlockingChangesTheBlockListAndTheListKeepsANumericCursorAsText)
{
    signIn(QStringLiteral("aming"));
    LegacyAnswer block, listed, unblock, unblockAgain;
    Library::executeContribBlockWithUserId(QStringLiteral("2002"), {}, block.block());
    ASSERT_TRUE(block.waitForCall());
    EXPECT_TRUE(block.result.isEmpty());
    Library::getContribBlockListWithOffset(QString(), {}, listed.block());
    ASSERT_TRUE(listed.waitForCall());
    const auto users = listed.data<Library::UserList>();
    ASSERT_EQ(users.size(), 4);
    EXPECT_EQ(users.first()->userId, QStringLiteral("2002"));
    EXPECT_EQ(listed.result.value(QStringLiteral("next")), QStringLiteral("4")) << "aming's list spans two pages";

    Library::executeContribRemoveBlockWithUserId(QStringLiteral("2002"), {}, unblock.block());
    ASSERT_TRUE(unblock.waitForCall());
    EXPECT_TRUE(unblock.result.isEmpty());
    Library::executeContribRemoveBlockWithUserId(QStringLiteral("2002"), {}, unblockAgain.block());
    ASSERT_TRUE(unblockAgain.waitForCall());
    EXPECT_EQ(unblockAgain.error()->localizedDescription(), QStringLiteral("Contrib remove blocked user error!"));
}

TEST_F(JurvanSDLibraryProfileTest, BlockListCursorIsPassedOnOnlyWhenItIsANumber)
{
    struct Case
    {
        QByteArray reply;
        QVariant next;
        int users;
        bool error;
    };
    const QList<Case> cases{
        {R"({"next": 40, "items": [{"userId": 1}, {"userId": 2}, {"userId": 3}]})", QStringLiteral("40"), 3, false},
        {R"({"next": "40", "items": []})", QVariant(), 0, false},
        {R"({"next": 20})", QStringLiteral("20"), 0, true},
    };
    for (const Case &testCase : cases) {
        apitest::RouteFolder routes(
            {{QStringLiteral("api/contrib/listBlock"), R"({"reply": )" + testCase.reply + "}"}});
        LocalServer other(routes.path());
        JurvanHttpClient::setAPIHost(other.host());
        LegacyAnswer listed;
        Library::getContribBlockListWithOffset(QString(), {}, listed.block());
        ASSERT_TRUE(listed.waitForCall());
        EXPECT_EQ(listed.result.value(QStringLiteral("next")), testCase.next) << testCase.reply.toStdString();
        EXPECT_EQ(listed.data<Library::UserList>().size(), testCase.users);
        EXPECT_EQ(listed.error().has_value(), testCase.error);
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }
}

TEST_F(JurvanSDLibraryProfileTest, MissingIdsSendNothingButAnswerOnceWithAnError)
{
    LegacyAnswer block, unblock;
    apitest::Completion follow;
    EXPECT_EQ(Library::executeContribBlockWithUserId(QStringLiteral(""), {}, block.block()), nullptr);
    EXPECT_EQ(Library::executeContribRemoveBlockWithUserId(QString(), {}, unblock.block()), nullptr);
    EXPECT_EQ(Library::followUser(QString(), follow.block()), nullptr);
    ASSERT_TRUE(waitUntil([&] { return block.calls && unblock.calls && follow.calls; }));
    waitForPostedTasks();

    EXPECT_EQ(block.calls + unblock.calls + follow.calls, 3);
    EXPECT_EQ(block.error()->code(), 10002);
    EXPECT_EQ(unblock.error()->code(), 10002);
    EXPECT_EQ(follow.error->code(), 10002);
    EXPECT_TRUE(server.requests().all().isEmpty());
}

} // namespace
