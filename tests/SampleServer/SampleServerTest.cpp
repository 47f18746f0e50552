#include "TestHttpClient.h"
#include "sample/ReplyHold.h"
#include "support/LocalServer.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

using sample::Fault;
using namespace std::chrono_literals;

namespace {

class SampleServerTest : public ::testing::Test {
protected:
    LocalServer server;
    TestHttpClient client{server.port()};
};

TEST_F(SampleServerTest, RecordsQueryAndHeadersOfAGet)
{
    client.get("/api/clip/items?clipId=101&offset=&title=%E4%BA%91%E6%BA%AA+news",
               {{"token", "abc"}, {"app", "1001"}});

    const auto recorded = server.requests().lastTo("/api/clip/items");
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->method, "GET");
    EXPECT_EQ(recorded->rawQuery, "clipId=101&offset=&title=%E4%BA%91%E6%BA%AA+news");
    const sample::RecordedRequest::Pairs expected{{"clipId", "101"}, {"offset", ""}, {"title", "云溪 news"}};
    EXPECT_EQ(recorded->query, expected);
    EXPECT_EQ(recorded->header("TOKEN"), "abc");
    EXPECT_EQ(recorded->header("app"), "1001");
    EXPECT_TRUE(recorded->header("REMOTE_ADDR").isNull()) << "the library's own entries are not client headers";
}

TEST_F(SampleServerTest, RecordsTheBodyAndFieldsOfAFormPost)
{
    client.postBody("/api/article/like", "articleId=3001&share=0&note=a%26b", "application/x-www-form-urlencoded");

    const auto recorded = server.requests().lastTo("/api/article/like");
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->method, "POST");
    EXPECT_EQ(recorded->body, "articleId=3001&share=0&note=a%26b");
    EXPECT_EQ(recorded->formValue("note"), "a&b");
    EXPECT_EQ(recorded->param("share"), "0");
}

TEST_F(SampleServerTest, RecordsMultipartPartsInTheOrderSent)
{
    client.postMultipart("/", {{"key", "k.1.1.0.0", "", ""},
                               {"token", "t", "", ""},
                               {"file", "JPEGDATA", "fileName", "img/jpg"}});

    const auto recorded = server.requests().lastTo("/");
    ASSERT_TRUE(recorded);
    ASSERT_EQ(recorded->parts.size(), 3);
    EXPECT_EQ(recorded->parts[0].name, "key");
    EXPECT_EQ(recorded->parts[0].data, "k.1.1.0.0");
    EXPECT_EQ(recorded->parts[1].name, "token");
    EXPECT_EQ(recorded->parts[2].fileName, "fileName");
    EXPECT_EQ(recorded->parts[2].contentType, "img/jpg");
    EXPECT_EQ(recorded->parts[2].data, "JPEGDATA");
    EXPECT_EQ(recorded->param("key"), "k.1.1.0.0");
}

TEST_F(SampleServerTest, RecordsRequestsThatNoRouteAnswers)
{
    const HttpResult reply = client.get("/api/no/such/path");

    EXPECT_EQ(reply.status, 404);
    ASSERT_EQ(server.requests().all().size(), 1);
    server.requests().clear();
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(SampleServerTest, ServesTheHostsDocumentAndTheVerifyText)
{
    server.setHosts({QString(), QStringLiteral("127.0.0.1:1"), QString()});

    const QJsonObject hosts = client.get("/hosts").object();
    EXPECT_EQ(hosts.value("main").toString(), server.host());
    EXPECT_EQ(hosts.value("backup").toString(), "127.0.0.1:1");
    EXPECT_EQ(hosts.value("image").toString(), server.host());
    const HttpResult verify = client.get(hosts.value("verifyPath").toString().toStdString());
    EXPECT_EQ(verify.body, hosts.value("verifyText").toString().toUtf8());
    EXPECT_EQ(verify.contentType, "text/plain; charset=utf-8");
}

struct FaultCase {
    const char *name;
    Fault::Kind kind;
    const char *path;
};

void PrintTo(const FaultCase &fault, std::ostream *out)
{
    *out << fault.name << " on " << fault.path;
}

class SampleServerFaultTest : public SampleServerTest, public ::testing::WithParamInterface<FaultCase> {
};

TEST_P(SampleServerFaultTest, BreaksTheReplyAsAsked)
{
    const FaultCase &fault = GetParam();
    server.faults().inject(fault.path, Fault::of(fault.kind));

    const HttpResult reply = client.get(fault.path);

    switch (fault.kind) {
    case Fault::Kind::ServerError:
        EXPECT_EQ(reply.status, 500);
        EXPECT_EQ(reply.object().value("code").toInt(), 500);
        break;
    case Fault::Kind::WrongContentType:
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.contentType, "text/html; charset=utf-8");
        EXPECT_EQ(reply.object().value("code").toInt(-1), 0) << "the body itself stays the normal reply";
        break;
    case Fault::Kind::MalformedJson: {
        EXPECT_EQ(reply.contentType, "application/json; charset=utf-8");
        QJsonParseError error;
        QJsonDocument::fromJson(reply.body, &error);
        EXPECT_NE(error.error, QJsonParseError::NoError);
        break;
    }
    case Fault::Kind::DropConnection:
        EXPECT_FALSE(reply.answered);
        break;
    case Fault::Kind::WrongVerifyText:
        EXPECT_EQ(reply.status, 200);
        EXPECT_NE(reply.body, "portal-host-ok");
        break;
    case Fault::Kind::None:
        break;
    case Fault::Kind::HugeBody:
    case Fault::Kind::HugeChunkedBody:
    case Fault::Kind::GzipBomb:
    case Fault::Kind::Trickle:
    case Fault::Kind::ByteOrderMark:
    case Fault::Kind::RedirectLoop:
    case Fault::Kind::GzipCoded:
    case Fault::Kind::WrongLength:
    case Fault::Kind::StoredThenDropped: // these three: SampleServerTest.AStoredRequestStays…
    case Fault::Kind::StoredThenServerError:
    case Fault::Kind::StoredThenSilent:
    case Fault::Kind::StoredLate: // SampleServerTest.ALostReplyStillStores…
        break; // need a size or a pace, or a client that inflates: SampleServerHostileFaultTest
    }
    server.faults().clear(fault.path);
    EXPECT_EQ(client.get(fault.path).status, 200) << "a cleared fault no longer applies";
}

INSTANTIATE_TEST_SUITE_P(EachKind, SampleServerFaultTest,
    ::testing::Values(FaultCase{"ServerError", Fault::Kind::ServerError, "/api/version"},
                      FaultCase{"WrongContentType", Fault::Kind::WrongContentType, "/api/version"},
                      FaultCase{"MalformedJson", Fault::Kind::MalformedJson, "/api/version"},
                      FaultCase{"DropConnection", Fault::Kind::DropConnection, "/api/version"},
                      FaultCase{"WrongVerifyText", Fault::Kind::WrongVerifyText, "/verify"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(SampleServerTest, DelaysTheNormalReply)
{
    server.faults().inject("/api/version", Fault::delayed(300ms));

    const auto started = std::chrono::steady_clock::now();
    const HttpResult reply = client.get("/api/version");

    EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
    EXPECT_EQ(reply.object().value("code").toInt(-1), 0);
}

TEST_F(SampleServerTest, AppliesALimitedFaultOnlySoOften)
{
    server.faults().inject("api/version", Fault::of(Fault::Kind::ServerError).limitedTo(2));

    EXPECT_EQ(client.get("/api/version").status, 500);
    EXPECT_EQ(client.get("/api/version").status, 500);
    EXPECT_EQ(client.get("/api/version").status, 200);
}

TEST_F(SampleServerTest, AReplacedReplyStoresNothing)
{
    const std::string token = client.signIn("aming");
    server.faults().inject("/api/contrib/post", Fault::of(Fault::Kind::ServerError));

    client.postForm("/api/contrib/post", {{"text", "不该留下"}}, {{"token", token}});

    const QJsonArray posts = client.get("/api/contrib/byme", {{"token", token}}).object().value("contribs").toArray();
    for (const QJsonValue &post : posts)
        EXPECT_NE(post.toObject().value("text").toString(), "不该留下");
}

TEST_F(SampleServerTest, ALostReplyStillStoresAtOnceOrOnceTheClockHasPassedItsDelay)
{
    const std::string token = client.signIn("aming");
    const auto copies = [&](const QString &text) {
        const QJsonArray messages = client.get("/api/mp/list?task=2003", {{"token", token}})
                                        .object().value("messages").toArray();
        return std::count_if(messages.begin(), messages.end(), [&](const QJsonValue &message) {
            return message.toObject().value("message").toString() == text;
        });
    };
    struct Step {
        qint64 advanceSeconds;
        qsizetype copies;
    };
    struct Case {
        const char *text;
        Fault fault;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"回复丢了也要留下", Fault::of(Fault::Kind::StoredThenDropped), {{0, 1}}},
        {"晚到的也只留一条", Fault::storedLate(45s), {{0, 0}, {44, 0}, {1, 1}, {600, 1}}},
    };
    server.clock().setSecondsAfterOrigin(0);
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.text);
        server.faults().inject("/api/mp/text", testCase.fault.limitedTo(1));

        const HttpResult lost = client.postForm("/api/mp/text", {{"text", testCase.text}, {"task", "2003"}},
                                                {{"token", token}});

        EXPECT_FALSE(lost.answered);
        for (const Step &step : testCase.steps) {
            server.clock().advance(step.advanceSeconds);
            EXPECT_EQ(copies(testCase.text), step.copies) << "after " << step.advanceSeconds << " s more";
        }
    }
}

TEST_F(SampleServerTest, AStoredRequestStaysWhateverBecomesOfItsReply)
{
    struct Case {
        const char *text;
        Fault::Kind kind;
        int status; // 0: never answered
    } cases[] = {
        {"回复丢了也要留下", Fault::Kind::StoredThenDropped, 0},
        {"回复出错也要留下", Fault::Kind::StoredThenServerError, 500},
        {"没有回复也要留下", Fault::Kind::StoredThenSilent, 0},
    };
    const std::string token = client.signIn("aming");
    const auto stored = [&](const char *text) {
        TestHttpClient own(server.port());
        const QJsonArray messages = own.get("/api/mp/list?task=2003", {{"token", token}})
                                        .object().value("messages").toArray();
        return std::count_if(messages.begin(), messages.end(), [text](const QJsonValue &message) {
            return message.toObject().value("message").toString() == QString::fromUtf8(text);
        });
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        server.faults().inject("/api/mp/text", Fault::of(c.kind).limitedTo(1));
        std::optional<HttpResult> lost;
        std::thread sending([&] {
            lost = TestHttpClient(server.port()).postForm("/api/mp/text", {{"text", c.text}, {"task", "2003"}},
                                                          {{"token", token}});
        });
        if (c.kind == Fault::Kind::StoredThenSilent) {
            // Only the server's stop ends a silent reply: it stops once the message is in.
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (stored(c.text) == 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(10ms);
            EXPECT_EQ(stored(c.text), 1) << "the server stored the message and says nothing";
            server.stop();
            sending.join();
        } else {
            sending.join();
            EXPECT_EQ(stored(c.text), 1) << "the server stored the message before its reply was lost";
        }
        ASSERT_TRUE(lost);
        EXPECT_EQ(lost->answered, c.status != 0);
        if (c.status != 0)
            EXPECT_EQ(lost->status, c.status);
    }
}

TEST_F(SampleServerTest, ServesManySlowRequestsAtOnce)
{
    // Served one after another, the replies would take 20 s; at once, one delay and the load's.
    server.faults().inject("/api/version", Fault::delayed(1s));
    std::vector<std::thread> clients;
    std::atomic<int> answered = 0;

    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
        clients.emplace_back([&] {
            TestHttpClient own(server.port());
            answered += own.get("/api/version").status == 200 ? 1 : 0;
        });
    }
    for (std::thread &thread : clients)
        thread.join();

    EXPECT_EQ(answered, 20);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s) << "slow replies must not wait for each other";
}

TEST_F(SampleServerTest, StoppingCutsAPendingDelayShort)
{
    server.faults().inject("/api/version", Fault::delayed(60s));
    HttpResult reply;
    std::thread waiting([&] {
        TestHttpClient patient(server.port());
        reply = patient.get("/api/version");
    });
    while (server.requests().to("/api/version").isEmpty())
        std::this_thread::sleep_for(5ms);

    const auto started = std::chrono::steady_clock::now();
    server.stop();
    waiting.join();

    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_FALSE(reply.answered);
    EXPECT_FALSE(server.isRunning());
}

// A held reply waits, whatever else is served meanwhile, until its release; a stop drops it.
TEST_F(SampleServerTest, AHeldReplyWaitsForItsReleaseOrTheStop)
{
    for (const bool released : {true, false}) {
        std::optional<sample::ReplyHold> hold(std::in_place, server, QStringLiteral("/api/version"));
        const qsizetype before = server.requests().to("/api/version").size();
        HttpResult reply;
        std::atomic<bool> done = false;
        std::thread waiting([&] {
            reply = TestHttpClient(server.port()).get("/api/version");
            done = true;
        });
        while (server.requests().to("/api/version").size() == before)
            std::this_thread::sleep_for(5ms);
        EXPECT_EQ(client.get("/verify").status, 200) << "other paths are served";
        EXPECT_FALSE(done) << released;

        if (released)
            hold.reset();
        else
            server.stop();
        waiting.join();
        EXPECT_EQ(reply.answered, released);
        if (released)
            EXPECT_EQ(reply.object().value("code").toInt(-1), 0);
    }
}

TEST_F(SampleServerTest, ServesPagesAndRedirects)
{
    const HttpResult page = client.get("/web/plain.html");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    EXPECT_TRUE(page.body.contains("县城公交 1 路"));
    EXPECT_EQ(client.get("/web/missing.html").status, 404);
    EXPECT_EQ(client.postForm("/web/plain.html", {}).status, 404);
    // A page without a suffix is HTML, whatever its query.
    const HttpResult rates = client.get("/rate/rate?appId=12");
    EXPECT_EQ(rates.contentType, "text/html; charset=utf-8");
    EXPECT_TRUE(rates.body.contains("在线支付费率明细"));

    const HttpResult redirect = client.get("/web/redirect?to=http://127.0.0.1:1/done%3Fcode%3D7");
    EXPECT_EQ(redirect.status, 302);
    EXPECT_EQ(redirect.location, "http://127.0.0.1:1/done?code=7");
    EXPECT_EQ(client.get("/web/redirect").object().value("code").toInt(), 1);
}

TEST(SampleServerStop, DropsTheConnectionsClientsKeepOpen)
{
    LocalServer server;
    QNetworkAccessManager manager; // keeps its connection open after the reply
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(server.baseUrl() + QStringLiteral("/verify"))));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(reply->error(), QNetworkReply::NoError);

    const auto started = std::chrono::steady_clock::now();
    server.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    reply->deleteLater();
}

TEST(SampleServerInstances, RunSideBySideWithoutSharingState)
{
    LocalServer main;
    LocalServer backup;
    ASSERT_NE(main.port(), backup.port());
    TestHttpClient toMain(main.port());
    TestHttpClient toBackup(backup.port());
    main.faults().inject("/verify", Fault::of(Fault::Kind::DropConnection));

    const std::string token = toMain.signIn("aming");

    EXPECT_FALSE(toMain.get("/verify").answered);
    EXPECT_EQ(toBackup.get("/verify").body, "portal-host-ok");
    EXPECT_EQ(toBackup.get("/api/contrib/byme", {{"token", token}}).object().value("code").toInt(), 1)
        << "a token of one server means nothing to another";
    EXPECT_EQ(backup.requests().to("/login/check").size(), 0);
}

TEST(SampleServerStart, ReportsAMissingDataFolder)
{
    sample::SampleServer server(QStringLiteral("/nonexistent/sample-data"));
    QString error;

    EXPECT_FALSE(server.start(0, &error));
    EXPECT_TRUE(error.contains("/nonexistent/sample-data"));
    EXPECT_FALSE(server.isRunning());
}

TEST(SampleServerStart, ReportsAPortInUse)
{
    LocalServer first;
    sample::SampleServer second(LocalServer::bundledData());
    QString error;

    EXPECT_FALSE(second.start(first.port(), &error));
    EXPECT_TRUE(error.contains(QString::number(first.port())));
}

TEST(SampleServerWithQt, AnswersAQtNetworkClient)
{
    LocalServer server;
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(server.apiBaseUrl() + QStringLiteral("/clip/items?clipId=102&offset=")));
    request.setRawHeader("app", "1001");

    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();

    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    const QJsonObject page = QJsonDocument::fromJson(reply->readAll()).object();
    EXPECT_EQ(page.value("clip").toObject().value("name").toString(), "便民服务");
    EXPECT_EQ(server.requests().lastTo("/api/clip/items")->header("app"), "1001");
    reply->deleteLater();
    manager.clearConnectionCache();
}

} // namespace
