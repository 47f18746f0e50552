#include "CommunityApiTest.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/CoreTestSupport.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/SerialQueue.h"
#include "support/WaitUntil.h"

#include <QFile>

#include <gtest/gtest.h>

using apitest::LegacyAnswer;
using coretest::json;
using coretest::object;
using Library = JurvanSDLibrary;

namespace {

QByteArray cssFile()
{
    QFile file(Library::getCssPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class JurvanSDLibrarySettingsTest : public communitytest::CommunityApiTest
{
protected:
    // Style-sheet writes land off the GUI thread, in order.
    static void waitForCssWrites() { ASSERT_TRUE(Library::ioQueue().waitForDone(5000)); }

    JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
};

TEST_F(JurvanSDLibrarySettingsTest, RecordAndMessageCallsSendTheirPathsAndParameters)
{
    signIn(QStringLiteral("aming"));
    const QString get = QStringLiteral("GET");
    const QString post = QStringLiteral("POST");
    expectRequests({
        {"click",
         [&](int &n) {
             Library::userClickWithType(QStringLiteral("sp"), QStringLiteral("0591-1234"), {}, counting(n));
         },
         post,
         "/api/user/click",
         {{"num", "0591-1234"}, {"type", "sp"}}},
        {"click whose params name the type",
         [&](int &n) {
             Library::userClickWithType(QStringLiteral("tel"), QStringLiteral("110"),
                                        {{QStringLiteral("type"), QStringLiteral("sp")}}, counting(n));
         },
         post,
         "/api/user/click",
         {{"num", "110"}, {"type", "sp"}}},
        {"settings save",
         [&](int &n) { Library::saveUserSettings(object(R"({"push": "1", "discoverable": 0})"), countingLegacy(n)); },
         post,
         "/api/user/saveSetting",
         {{"discoverable", "0"}, {"push", "1"}}},
        {"settings",
         [&](int &n) { Library::getUserSettingsWithCompletionBlock(countingLegacy(n)); },
         get,
         "/api/user/setting",
         {}},
        {"remove a comment",
         [&](int &n) { Library::removeCommentWithId(QStringLiteral("7001"), counting(n)); },
         get,
         "/api/user/removeComment",
         {{"commentId", "7001"}}},
        {"remove a post",
         [&](int &n) { Library::removeArticleWithId(QStringLiteral("5013"), counting(n)); },
         get,
         "/api/user/removeItem",
         {{"itemId", "5013"}}},
        {"messages by texts",
         [&](int &n) { Library::getMessagesWithType(JurvanSDLibraryMessagesTypeAll, QStringLiteral(""), counting(n)); },
         get,
         "/api/user/messages",
         {{"offset", ""}, {"type", "-1"}}},
        {"messages, offset 0 and size 20",
         [&](int &n) { Library::getMessagesWithType(3, 0, 20, counting(n)); },
         get,
         "/api/user/messages",
         {{"size", "20"}, {"type", "3"}}},
        {"messages, offset 10 and size 0",
         [&](int &n) { Library::getMessagesWithType(-1, 10, 0, counting(n)); },
         get,
         "/api/user/messages",
         {{"offset", "10"}, {"type", "-1"}}},
    });
}

TEST_F(JurvanSDLibrarySettingsTest, RecordsWithoutBlocksStillReachTheServer)
{
    const QVariantMap article{{QStringLiteral("articleId"), QStringLiteral("3001")}};
    Library::recordTelClicked(QStringLiteral("0591-8888"), article);
    Library::recordHyperLinkClicked(QStringLiteral("http://yunxi.example/a"), article);
    ASSERT_TRUE(Library::recordSplashShow(QStringLiteral("portal.640.960.0.1")));
    EXPECT_EQ(Library::recordSplashShow(QString()), nullptr);
    ASSERT_TRUE(waitUntil([&] { return server.requests().all().size() == 3; }));
    waitForPostedTasks();

    const auto requests = server.requests().to(QStringLiteral("/api/user/click"));
    ASSERT_EQ(requests.size(), 2);
    const QList<communitytest::Pairs> expected{
        {{"articleId", "3001"}, {"num", "0591-8888"}, {"type", "tel"}},
        {{"articleId", "3001"}, {"num", "http://yunxi.example/a"}, {"type", "url"}},
    };
    QList<communitytest::Pairs> sent{parametersOf(requests.at(0)), parametersOf(requests.at(1))};
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, expected);
    const auto splash = lastTo(QStringLiteral("/api/user/show"));
    EXPECT_EQ(splash.method, QStringLiteral("POST"));
    EXPECT_EQ(parametersOf(splash), (communitytest::Pairs{{"id", "portal.640.960.0.1"}, {"type", "splash"}}));
    EXPECT_EQ(server.requests().all().size(), 3);
}

TEST_F(JurvanSDLibrarySettingsTest, TheStyleSheetIsReplacedOnlyByANonEmptyText)
{
    EXPECT_EQ(Library::getCssPath(), pf::AppFolders::documentsPath() + QStringLiteral("/article.css"));
    EXPECT_EQ(Library::getCssPath(), Library::getCssPath());

    Library::saveCss(object(R"({"article": "body{color:#333}"})"));
    waitForCssWrites();
    EXPECT_EQ(cssFile(), QByteArray("body{color:#333}"));

    for (const QByteArray &css : {QByteArray(R"({"article": ""})"), QByteArray("{}"), QByteArray("[]")})
        Library::saveCss(json(css));
    waitForCssWrites();
    EXPECT_EQ(cssFile(), QByteArray("body{color:#333}"));

    Library::downloadCSS();
    ASSERT_TRUE(
        waitUntil([&] { return Library::ioQueue().waitForDone(100) && cssFile().startsWith("body{font-size:17px"); }));
    const auto request = lastTo(QStringLiteral("/api/css"));
    EXPECT_TRUE(request.hasParam(QStringLiteral("appId")));
}

TEST_F(JurvanSDLibrarySettingsTest, ADownloadedStyleSheetMustBeAnAcceptedText)
{
    Library::saveCss(object(R"({"article": "p{margin:0}"})"));
    waitForCssWrites();
    for (const QByteArray &reply : {QByteArray(R"({"code": 1, "article": "x{}"})"), QByteArray(R"({"code": 0})"),
                                   QByteArray(R"({"article": 12})")}) {
        apitest::RouteFolder routes({{QStringLiteral("api/css"), R"({"reply": )" + reply + "}"}});
        LocalServer other(routes.path());
        JurvanHttpClient::setAPIHost(other.host());
        Library::downloadCSS();
        ASSERT_TRUE(waitUntil([&] { return other.requests().all().size() == 1; }));
        const QByteArray expected = reply.contains("12") ? QByteArray("12") : QByteArray("p{margin:0}");
        if (expected == "12") { // taken: the file changes
            EXPECT_TRUE(waitUntil([&] { return Library::ioQueue().waitForDone(100) && cssFile() == expected; }));
        } else { // refused: nothing shows, so the reply is given time to arrive
            processEventsFor(50);
            waitForCssWrites();
        }
        EXPECT_EQ(cssFile(), expected) << reply.toStdString();
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }
}

TEST_F(JurvanSDLibrarySettingsTest, SettingsAreHeldOnlyAfterTheServerAcceptedThem)
{
    const QJsonObject wanted = object(R"({"push": 0, "discoverable": 1})");
    LegacyAnswer refused; // not signed in: {"code": 1, ...}
    Library::saveUserSettings(wanted, refused.block());
    ASSERT_TRUE(refused.waitForCall());
    EXPECT_EQ(refused.error()->localizedDescription(), QStringLiteral("Save user settings error!"));
    EXPECT_TRUE(status.userSettings.isEmpty());

    signIn(QStringLiteral("aming"));
    LegacyAnswer saved;
    Library::saveUserSettings(wanted, saved.block());
    ASSERT_TRUE(saved.waitForCall());
    EXPECT_TRUE(saved.result.isEmpty());
    EXPECT_EQ(status.userSettings, wanted);

    apitest::RouteFolder routes({{QStringLiteral("api/user/saveSetting"), R"({"reply": {"result": 0}})"}});
    LocalServer other(routes.path());
    JurvanHttpClient::setAPIHost(other.host());
    LegacyAnswer resultOnly;
    Library::saveUserSettings(object(R"({"push": 1})"), resultOnly.block());
    ASSERT_TRUE(resultOnly.waitForCall());
    EXPECT_TRUE(resultOnly.error());
    EXPECT_EQ(status.userSettings, wanted);
    JurvanHttpClient::sharedClient().clearConnectionCache();
}

TEST_F(JurvanSDLibrarySettingsTest, FetchedSettingsReplaceTheHeldOnesUnlessRefused)
{
    status.userSettings = object(R"({"push": 0})");
    LegacyAnswer refused;
    Library::getUserSettingsWithCompletionBlock(refused.block());
    ASSERT_TRUE(refused.waitForCall());
    EXPECT_EQ(refused.error()->localizedDescription(), QStringLiteral("Get user settings error!"));
    EXPECT_EQ(refused.data<QJsonValue>()[QStringLiteral("code")].toInt(), 1);
    EXPECT_EQ(status.userSettings, object(R"({"push": 0})"));

    signIn(QStringLiteral("aming"));
    LegacyAnswer fetched;
    Library::getUserSettingsWithCompletionBlock(fetched.block());
    ASSERT_TRUE(fetched.waitForCall());
    EXPECT_FALSE(fetched.error());
    EXPECT_EQ(status.userSettings.value(QStringLiteral("discoverable")).toInt(), 1);
    EXPECT_EQ(fetched.data<QJsonValue>().toObject(), status.userSettings);
}

TEST_F(JurvanSDLibrarySettingsTest, RequiredArgumentsAreRefusedWithOneAnswer)
{
    apitest::Completion comment, article, messages;
    EXPECT_EQ(Library::removeCommentWithId(QString(), comment.block()), nullptr);
    EXPECT_EQ(Library::removeArticleWithId(QString(), article.block()), nullptr);
    EXPECT_EQ(Library::getMessagesWithType(QStringLiteral("3"), QString(), messages.block()), nullptr);
    ASSERT_TRUE(waitUntil([&] { return comment.calls && article.calls && messages.calls; }));
    waitForPostedTasks();
    EXPECT_EQ(comment.calls + article.calls + messages.calls, 3);
    EXPECT_TRUE(server.requests().all().isEmpty());
}

} // namespace
