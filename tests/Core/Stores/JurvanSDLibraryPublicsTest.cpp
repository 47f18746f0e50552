#include "Core/Config/ConfigTestSupport.h"

#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Archives/JurvanSDLibraryArchives.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Community/JurvanSDLibraryPublics.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/AppFolders.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Publics = JurvanSDLibraryPublics;

constexpr qreal publicRowHeight = 40; // 12 rows fit the 484-point budget of the 4-inch screen, 13 cross it

class JurvanSDLibraryPublicsTest : public AppStateTest
{
protected:
    JurvanSDLibraryPublicsTest()
    {
        Publics::setMessageHeightMeasure([](const JurvanPublic &) { return publicRowHeight; });
    }
    ~JurvanSDLibraryPublicsTest() override { Publics::setMessageHeightMeasure({}); }

    static QJsonArray messages(int first, int count, const char *taskId = "5")
    {
        QJsonArray array;
        for (int id = first; id < first + count; ++id)
            array.append(QJsonObject{{"id", id}, {"taskId", taskId}, {"message", QStringLiteral("第%1条").arg(id)}});
        return array;
    }
    static QStringList ids(const std::optional<Publics::PublicList> &list)
    {
        QStringList result;
        for (const auto &message : list.value_or(Publics::PublicList()))
            result.append(message->publicId);
        return result;
    }
    static QStringList range(int first, int last)
    {
        QStringList result;
        for (int id = first; id <= last; ++id)
            result.append(QString::number(id));
        return result;
    }
    static QString folder(const QString &taskId)
    {
        return JurvanSDLibraryArchives::filePathForArchivedObject(JurvanArchiveFolders::Publics, taskId);
    }
};

TEST_F(JurvanSDLibraryPublicsTest, APageKeepsEveryMessageButAnswersTheNewestScreenful)
{
    ASSERT_EQ(Publics::screenHeightBudget(), 484);
    const auto screenful = Publics::publicsWithArray(messages(1, 50), "5");
    EXPECT_EQ(ids(screenful), range(38, 50));
    settle();
    EXPECT_EQ(QDir(folder("5")).entryList(QDir::Files).size(), 50);
}

TEST_F(JurvanSDLibraryPublicsTest, StoredMessagesAreReadOneScreenfulAtATime)
{
    Publics::publicsWithArray(messages(1, 30), "5");
    settle();
    EXPECT_EQ(ids(Publics::publicsWithFirstId(QString(), "5")), range(18, 30));
    EXPECT_EQ(ids(Publics::publicsWithFirstId("18", "5")), range(5, 17));
    EXPECT_EQ(ids(Publics::publicsWithFirstId("5", "5")), range(1, 4));
    const auto beforeOldest = Publics::publicsWithFirstId("1", "5");
    ASSERT_TRUE(beforeOldest.has_value());
    EXPECT_TRUE(beforeOldest->isEmpty());
    EXPECT_FALSE(Publics::publicsWithFirstId("99", "5").has_value()) << "an id that is not stored";
    EXPECT_FALSE(Publics::publicsWithFirstId(QString(), "6").has_value()) << "nothing stored";
}

TEST_F(JurvanSDLibraryPublicsTest, MessagesAreReadInNumericOrderAndDamagedFilesSkipped)
{
    Publics::setMessageHeightMeasure({});
    QJsonArray array;
    for (int id : {100, 9, 10})
        array.append(QJsonObject{{"id", id}, {"taskId", "5"}});
    Publics::publicsWithArray(array, "5");
    settle();
    writeBytes(folder("5") + "/50", "damaged");
    writeBytes(folder("5") + "/.DS_Store", "finder");
    EXPECT_EQ(ids(Publics::publicsWithFirstId(QString(), "5")), (QStringList{"9", "10", "100"}));
}

TEST_F(JurvanSDLibraryPublicsTest, MessagesOfManyConversationsGoToTheirOwnFolders)
{
    QJsonArray array = messages(1, 2, "5");
    array.append(QJsonObject{{"id", 3}, {"taskId", "6"}});
    array.append(QStringLiteral("not a message"));
    EXPECT_EQ(ids(Publics::publicsWithArray(array)), (QStringList{"1", "2", "3"}));
    settle();
    EXPECT_TRUE(QFileInfo::exists(folder("5") + "/2"));
    EXPECT_TRUE(QFileInfo::exists(folder("6") + "/3"));

    Publics::removeLocalPublic("2", "5");
    settle();
    EXPECT_FALSE(QFileInfo::exists(folder("5") + "/2"));
    const QString removed = folder("6");
    Publics::removeLocalMessagesWithTaskId("6");
    EXPECT_FALSE(QFileInfo::exists(removed + "/3"));
}

TEST_F(JurvanSDLibraryPublicsTest, TaskIdsThatCannotNameAFolderStoreNothing)
{
    const QString outside = pf::AppFolders::cachesPath() + "/escaped";
    Publics::publicsWithArray(messages(1, 3, "../escaped"), "../escaped");
    settle();
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_FALSE(Publics::publicsWithFirstId(QString(), "../escaped").has_value());
    Publics::removeLocalMessagesWithTaskId("..");
    EXPECT_TRUE(QFileInfo::exists(pf::AppFolders::cachesPath()));
}

TEST_F(JurvanSDLibraryPublicsTest, FoldersBelongToTheSignedInUser)
{
    auto user = std::make_shared<JurvanUser>();
    user->userId = "7";
    JurvanSDLibraryAccount::setCurrentUser(user, false);
    Publics::publicsWithArray(messages(1, 2), "5");
    settle();
    user = std::make_shared<JurvanUser>();
    user->userId = "8";
    JurvanSDLibraryAccount::setCurrentUser(user, false);
    EXPECT_FALSE(Publics::publicsWithFirstId(QString(), "5").has_value());
}

TEST_F(JurvanSDLibraryPublicsTest, ConversationListIsStoredWhole)
{
    EXPECT_TRUE(Publics::publicTaskList().isEmpty());
    const auto tasks = Publics::publicTasksWithArray(
        QJsonArray{QJsonObject{{"id", "5"}, {"title", "张三"}}, 3, QJsonObject{{"id", "6"}}});
    ASSERT_EQ(tasks.size(), 2);
    Publics::savePublicTaskList(tasks);
    EXPECT_EQ(Publics::publicTaskList().size(), 2) << "a read right after the save sees it";
    settle();
    EXPECT_EQ(Publics::publicTaskList().at(0)->title, "张三");
    Publics::removePublicTaskList();
    EXPECT_TRUE(Publics::publicTaskList().isEmpty());
}

TEST_F(JurvanSDLibraryPublicsTest, ListCallsSendTheirParametersWithTheCurrentHeaders)
{
    LocalServer server;
    ASSERT_TRUE(server.start());
    // Closed connections let the server stop at once; the requests are recorded all the same.
    server.faults().inject("/api/mp/list", sample::Fault::of(sample::Fault::Kind::DropConnection));
    JurvanHttpClient::setAPIHost(server.host());
    JurvanSDLibraryAccount::setToken("token-7");

    int replies = 0;
    const auto count = [&replies](const QJsonValue &, const std::optional<pf::Error> &) { ++replies; };
    Publics::getPublicListWithTaskId(QString(), count);
    Publics::getMorePublicListWithFirstPublicId("30", QString(), count);
    Publics::getMorePublicListWithLastPublicId(QString(), "5", count);
    ASSERT_TRUE(waitUntil([&] { return replies == 3; }, 10000));

    QList<sample::RecordedRequest::Pairs> queries; // a dropped GET is sent twice
    for (const auto &request : server.requests().to("/api/mp/list")) {
        if (!queries.contains(request.query))
            queries.append(request.query);
        EXPECT_EQ(request.header("app"), "12");
        EXPECT_EQ(request.header("token"), "token-7");
    }
    const QList<sample::RecordedRequest::Pairs> expected = {
        {{"task", "-1"}}, {{"before", "30"}}, {{"task", "5"}}};
    ASSERT_EQ(queries.size(), 3);
    for (const auto &query : expected)
        EXPECT_TRUE(queries.contains(query));

    bool removed = true;
    Publics::removePublicWithId(QString(), [&](bool succeeded, const std::optional<pf::Error> &error) {
        removed = succeeded || !error;
    });
    ASSERT_TRUE(waitUntil([&] { return !removed; }));
    EXPECT_TRUE(server.requests().to("/api/mp/remove").isEmpty());
    JurvanSDLibraryAccount::removeUserToken();
}

TEST(JurvanSDLibraryPublicsReplies, ATaskListReplyRefusesOnlyWithACodeThatReadsAsANumberOtherThanZero)
{
    const struct
    {
        QJsonValue reply;
        bool refuses;
    } cases[] = {
        {QJsonObject{{"code", 0}, {"tasks", QJsonArray()}}, false},
        {QJsonObject{{"code", 3}, {"message", "请先登录"}}, true},
        {QJsonObject{{"code", "0"}}, false},
        {QJsonObject{{"code", "3"}}, true},
        {QJsonObject{{"code", QJsonValue()}}, false},
        {QJsonObject{{"code", "x"}}, false},
        {QJsonObject{{"code", QJsonArray{3}}}, false},
        {QJsonObject{{"tasks", QJsonArray()}}, false},
        {QJsonArray{QJsonObject{{"code", 3}}}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QJsonDocument(QJsonArray{c.reply}).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(JurvanSDLibraryPublics::refusesTaskList(c.reply), c.refuses);
    }
}

} // namespace
