/*
 * Sends real requests to a loopback server run by the test and checks what the caller's block
 * receives, what the server logged and when the answer came. The fixture owns one server and one
 * manager pointed at it. Most tests start an operation, turn the event loop until the block has
 * run, then compare the reply or error with the server's request log. Faults, delays and holds set
 * on the server before the call produce the failing, slow and cancelled cases. The last groups
 * build requests, base URLs and result blocks directly, without a server, and compare the two
 * forms of GET.
 */
#include "ApiTestSupport.h"
#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/CoreTestSupport.h"
#include "Platform/Foundation/RequestsInFlight.h"
#include "support/LocalServer.h"
#include "sample/ReplyHold.h"
#include "support/WaitUntil.h"

#include <QThread>

#include <gtest/gtest.h>

using apitest::Completion;
using apitest::Result;
using sample::Fault;

namespace {

class WelmHTTPRequestOperationManagerTest : public ::testing::Test
{
protected:
    // The manager takes its first URL from the server, so the server member has to be built first.
    WelmHTTPRequestOperationManagerTest() : manager(QUrl(server.apiBaseUrl()))
    {
        manager.setAPIBaseURL(QUrl(server.apiBaseUrl()));
    }
    // This body runs before the members are destroyed, so the manager drops its connections while
    // the server is still there to see them close.
    ~WelmHTTPRequestOperationManagerTest() override { manager.clearConnectionCache(); }

    // Declaration order matters: the server is built before the manager that needs its URL, and
    // destroyed after it.
    LocalServer server;
    WelmHTTPRequestOperationManager manager;
};

TEST_F(WelmHTTPRequestOperationManagerTest, GetHandsTheDecodedReplyOnceOnTheMainQueueAfterTheCall)
{
    Completion completion;
    manager.GETOperationOfPath(QStringLiteral("version"), {{QStringLiteral("client"), QStringLiteral("iphone")}},
                               completion.block());
    EXPECT_EQ(completion.calls, 0) << "never inside the call";
    ASSERT_TRUE(completion.waitForCall());
    // Lets tasks already posted run, so that a second delivery of the same reply would show up in
    // the count below.
    waitForPostedTasks();

    EXPECT_EQ(completion.calls, 1);
    EXPECT_TRUE(completion.onMainThread);
    EXPECT_FALSE(completion.error);
    EXPECT_EQ(completion.reply[QStringLiteral("version")].toString(), QStringLiteral("1.0.0"));
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/version"))->queryValue(QStringLiteral("client")),
              QStringLiteral("iphone"));
}

TEST_F(WelmHTTPRequestOperationManagerTest, PostSendsTheParametersAsAFormBody)
{
    Result result;
    // The text value holds a space, an ampersand and Chinese characters: an unescaped ampersand
    // would end the field early, leaving a source without its last part. The number 7 has to
    // arrive as the text "7", since a form body has no types.
    manager.POSTOperationOfPathWithResultBlock(
        QStringLiteral("active"), {{QStringLiteral("source"), QStringLiteral("应用 宝&1")}, {QStringLiteral("verify"), 7}},
        result.block());
    ASSERT_TRUE(result.waitForCall());

    EXPECT_TRUE(result.succeeded);
    EXPECT_FALSE(result.error);
    const auto request = server.requests().lastTo(QStringLiteral("/api/active"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, QStringLiteral("POST"));
    EXPECT_EQ(request->formValue(QStringLiteral("source")), QStringLiteral("应用 宝&1"));
    EXPECT_EQ(request->formValue(QStringLiteral("verify")), QStringLiteral("7"));
    // Compares only the start, because a charset may follow the media type.
    EXPECT_TRUE(request->header("Content-Type").startsWith("application/x-www-form-urlencoded"));
}

// The token route answers with code 0 but no result key. The transport succeeded, so the error has
// to come from the result wrapper, which puts the reply's JSON text into the failure reason.
TEST_F(WelmHTTPRequestOperationManagerTest, ResultWrapperRefusesAReplyWithoutResultZero)
{
    Result result;
    manager.POSTOperationOfPathWithResultBlock(QStringLiteral("token"), {{QStringLiteral("token"), QStringLiteral("d")}},
                                               result.block());
    ASSERT_TRUE(result.waitForCall());

    EXPECT_FALSE(result.succeeded);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->domain(), QStringLiteral("com.welm.error.service"));
    EXPECT_EQ(result.error->code(), -1011);
    EXPECT_EQ(result.error->localizedDescription(), QStringLiteral("service response failed"));
    EXPECT_EQ(result.error->localizedFailureReason(), QStringLiteral("response: {\"code\":0}"));
}

// One way for a request to fail and the error expected from it; the name also becomes the suffix
// of the test's own name.
struct TransportCase
{
    const char *name;
    Fault::Kind fault;
    QString domain;
    int code;
    // Shown to the user under Chinese texts, so in Chinese as the phone's own.
    QString description;

    // GoogleTest finds this friend by argument lookup and prints the case's name in place of the
    // object's raw bytes.
    friend void PrintTo(const TransportCase &c, std::ostream *os) { *os << c.name; }
};

class TransportFailureTest : public WelmHTTPRequestOperationManagerTest,
                             public ::testing::WithParamInterface<TransportCase>
{
};

// Sends the same failing request through the plain completion and through the result wrapper. The
// wrapper may turn a bad reply into its service error, but an error that already exists has to
// pass through it as it is.
TEST_P(TransportFailureTest, CompletionAndResultGetTheTransportErrorUnchanged)
{
    // Injected once for two requests: the fault stays in force, so both calls below meet it.
    server.faults().inject(QStringLiteral("/api/active"), Fault::of(GetParam().fault));
    Completion completion;
    Result result;
    manager.POSTOperationOfPath(QStringLiteral("active"), {}, completion.block());
    manager.POSTOperationOfPathWithResultBlock(QStringLiteral("active"), {}, result.block());
    ASSERT_TRUE(completion.waitForCall());
    ASSERT_TRUE(result.waitForCall());

    EXPECT_TRUE(completion.reply.isNull());
    ASSERT_TRUE(completion.error);
    EXPECT_EQ(completion.error->domain(), GetParam().domain);
    EXPECT_EQ(completion.error->code(), GetParam().code);
    EXPECT_EQ(completion.error->localizedDescription(), GetParam().description);
    EXPECT_FALSE(result.succeeded);
    // Compares the two errors as wholes, so a wrapper that replaced the error with its own
    // com.welm.error.service would fail here.
    EXPECT_EQ(result.error, completion.error) << "not the service error";
}

// A reply that arrived but was not acceptable is reported in ResponseDomain, while a connection
// lost before the reply is reported in Domain. The case names become part of test names and so
// have to stay plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, TransportFailureTest,
    ::testing::Values(
        TransportCase{"ServerError", Fault::Kind::ServerError, WelmURLError::ResponseDomain, WelmURLError::BadServerResponse,
                      QStringLiteral("请求失败：HTTP 状态 500")},
        TransportCase{"WrongContentType", Fault::Kind::WrongContentType, WelmURLError::ResponseDomain,
                      WelmURLError::CannotDecodeContentData, QStringLiteral("请求失败：不可接受的内容类型 text/html")},
        TransportCase{"MalformedJson", Fault::Kind::MalformedJson, WelmURLError::ResponseDomain,
                      WelmURLError::CannotParseResponse, QStringLiteral("未能读取数据，因为它的格式不正确。")},
        TransportCase{"DropConnection", Fault::Kind::DropConnection, WelmURLError::Domain,
                      WelmURLError::NetworkConnectionLost, QStringLiteral("网络连接已中断。")}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(WelmHTTPRequestOperationManagerTest, ADeadHostEndsInTheConnectionError)
{
    // Replaces the fixture server's address with a port where nothing listens, so the connection
    // itself is refused and no reply is ever read.
    manager.setAPIBaseURL(QUrl(QStringLiteral("http://127.0.0.1:%1/api").arg(apitest::deadPort())));
    Completion completion;
    manager.GETOperationOfPath(QStringLiteral("version"), {}, completion.block());
    ASSERT_TRUE(completion.waitForCall());

    ASSERT_TRUE(completion.error);
    EXPECT_EQ(completion.error->domain(), WelmURLError::Domain);
    EXPECT_EQ(completion.error->code(), WelmURLError::CannotConnectToHost);
    EXPECT_EQ(completion.error->localizedDescription(), QStringLiteral("未能连接到服务器。"));
}

TEST_F(WelmHTTPRequestOperationManagerTest, CancellingReportsTheCancellationOnce)
{
    // The delay of 1500 ms keeps the request open long enough for the cancellation to overtake the
    // reply.
    server.faults().inject(QStringLiteral("/api/version"), Fault::delayed(std::chrono::milliseconds(1500)));
    Completion completion;
    const auto operation = manager.GETOperationOfPath(QStringLiteral("version"), {}, completion.block());
    // Waits until the server has logged the request, so the cancellation hits one that is really
    // under way and not one still waiting to be sent.
    ASSERT_TRUE(waitUntil([this] { return server.requests().lastTo(QStringLiteral("/api/version")).has_value(); }));
    operation->cancel();
    // The second cancellation must add no second call of the block.
    operation->cancel();
    ASSERT_TRUE(completion.waitForCall());
    // Turns the event loop for another 200 ms, so a surplus call has time to arrive before the
    // count is checked.
    processEventsFor(200);

    EXPECT_EQ(completion.calls, 1);
    ASSERT_TRUE(completion.error);
    EXPECT_TRUE(WelmURLError::isCancellation(*completion.error));
    EXPECT_TRUE(operation->isCancelled());
}

// Once the reply is delivered, cancelling must neither call the block again nor mark the operation
// as cancelled.
TEST_F(WelmHTTPRequestOperationManagerTest, CancellingAFinishedOperationChangesNothing)
{
    Completion completion;
    const auto operation = manager.GETOperationOfPath(QStringLiteral("version"), {}, completion.block());
    ASSERT_TRUE(completion.waitForCall());
    operation->cancel();
    processEventsFor(50);

    EXPECT_EQ(completion.calls, 1);
    EXPECT_FALSE(completion.error);
    EXPECT_FALSE(operation->isCancelled());
}

TEST_F(WelmHTTPRequestOperationManagerTest, ANilCompletionStillSendsTheRequest)
{
    // With no block to wait for, the operation's own finished state and the server's log are what
    // show that the request went out.
    const auto operation = manager.POSTOperationOfPath(QStringLiteral("token"), {{QStringLiteral("token"), QStringLiteral("x")}},
                                                       WelmHTTPRequestOperationManager::CompletionBlock());
    ASSERT_TRUE(waitUntil([&] { return operation->isFinished(); }));
    EXPECT_TRUE(server.requests().lastTo(QStringLiteral("/api/token")));
}

// The calling thread has ended before the main event loop turns again, so the answer cannot depend
// on that thread or on an event loop of its own.
TEST_F(WelmHTTPRequestOperationManagerTest, ACallFromAnotherThreadIsAnsweredOnTheMainQueue)
{
    Completion completion;
    std::unique_ptr<QThread> caller(QThread::create([&] {
        manager.GETOperationOfPath(QStringLiteral("version"), {}, completion.block());
    }));
    caller->start();
    // Blocks the main thread until the call has returned; the reply is then delivered by the event
    // loop that waitForCall turns.
    caller->wait();
    ASSERT_TRUE(completion.waitForCall());

    EXPECT_TRUE(completion.onMainThread);
    EXPECT_FALSE(completion.error);
}

TEST_F(WelmHTTPRequestOperationManagerTest, ALargeReplyIsDecodedAndDeliveredLikeASmallOne)
{
    // 200 * 1024 gives 204800 bytes of text, far more than the other replies here.
    const QByteArray filler(200 * 1024, 'x');
    // The raw string stops inside the opening quote of the text value; the filler and then the
    // closing quote and braces complete the JSON.
    apitest::RouteFolder routes({{QStringLiteral("api/big"), R"({"method":"GET","reply":{"code":0,"text":")" + filler + "\"}}"}});
    LocalServer bigServer(routes.path());
    manager.setAPIBaseURL(QUrl(bigServer.apiBaseUrl()));
    Completion completion;
    manager.GETOperationOfPath(QStringLiteral("big"), {}, completion.block());
    ASSERT_TRUE(completion.waitForCall());
    // The second server is a local and goes before the fixture's destructor runs, so its
    // connections have to be dropped here, while it still exists.
    manager.clearConnectionCache();

    EXPECT_FALSE(completion.error);
    EXPECT_TRUE(completion.onMainThread);
    EXPECT_EQ(completion.reply[QStringLiteral("text")].toString().size(), filler.size());
}

// Qt's own clear used to cut a running request off its connection: it heard nothing until its
// thirty-second transfer time-out.
TEST_F(WelmHTTPRequestOperationManagerTest, ClearingTheConnectionsLetsARunningRequestFinish)
{
    Completion completion;
    {
        // The hold lasts until the end of this block, which keeps the reply back until the
        // connections have been cleared.
        sample::ReplyHold holding(server, QStringLiteral("/api/version"));
        manager.GETOperationOfPath(QStringLiteral("version"), {}, completion.block());
        // The request has to have reached the server before the clearing, or the test would only
        // show that a request not yet sent survives it.
        ASSERT_TRUE(waitUntil([this] { return server.requests().to(QStringLiteral("/api/version")).size() == 1; }));
        manager.clearConnectionCache();
    }
    // Waits 15 seconds, well below the thirty-second transfer time-out, so a request cut off from
    // its connection fails here and is not rescued by that time-out.
    ASSERT_TRUE(completion.waitForCall(15000));
    EXPECT_FALSE(completion.error);
    EXPECT_EQ(completion.reply[QStringLiteral("version")].toString(), QStringLiteral("1.0.0"));
}

// A test's server answers what is in flight before it stops: cut off by the stop, a request
// may hear nothing until its time-out and then fail in a later test.
TEST(WelmHTTPRequestOperationManagerServerStopTest, ARequestInFlightIsAnsweredBeforeTheServerStops)
{
    Completion completion;
    // The port is a placeholder until the server exists. The manager is declared outside the block
    // so that it outlives the server and can still receive the last reply.
    WelmHTTPRequestOperationManager manager(QUrl(QStringLiteral("http://127.0.0.1:1")));
    {
        LocalServer server;
        server.faults().inject(QStringLiteral("/api/version"), Fault::delayed(std::chrono::milliseconds(300)));
        manager.setAPIBaseURL(QUrl(server.apiBaseUrl()));
        manager.GETOperationOfPath(QStringLiteral("version"), {}, completion.block());
        // Expects a count of exactly one, so no request of an earlier test may still be in flight.
        ASSERT_TRUE(waitUntil([] { return pf::RequestsInFlight::count() == 1; }));
    }
    // There is deliberately no wait before this check: the answer has to have been delivered by
    // the time the server's destructor returned.
    EXPECT_EQ(completion.calls, 1);
    EXPECT_FALSE(completion.error);
    manager.clearConnectionCache();
}

TEST(WelmHTTPRequestOperationManagerRequestTest, RequestsCarryTheThirtySecondTimeOutAndResolveBelowTheBase)
{
    WelmHTTPRequestOperationManager manager(QUrl(QStringLiteral("http://example.test")));
    manager.setAPIBaseURL(QUrl(QStringLiteral("http://example.test/api")));
    // Only builds the request and sends nothing, so the host need not exist. The GET parameter
    // ends up in the query, as id=3.
    const WelmURLRequest request = manager.requestWithMethod("GET", QStringLiteral("coupon/shop"),
                                                             {{QStringLiteral("id"), 3}});

    EXPECT_EQ(request.request.transferTimeout(), 30000);
    EXPECT_EQ(request.url().toString(), QStringLiteral("http://example.test/api/coupon/shop?id=3"));
}

TEST(WelmHTTPRequestOperationManagerRequestTest, BaseURLsGetATrailingSlashOnlyWhenTheyHaveAPath)
{
    const std::pair<const char *, const char *> cases[] = {
        {"http://h/api", "http://h/api/"},
        {"http://h/api/", "http://h/api/"},
        {"http://h", "http://h"},
    };
    for (const auto &[given, stored] : cases) {
        EXPECT_EQ(WelmHTTPRequestOperationManager::normalizedBaseURL(QUrl(QString::fromLatin1(given))).toString(),
                  QString::fromLatin1(stored))
            << given;
    }
}

TEST(WelmHTTPRequestOperationManagerRequestTest, TheResultBlockReducesEveryReplyShape)
{
    // A numeric zero counts as success however it is written, and so does false. The string "0", a
    // missing key, an array around the object and a bare null do not.
    const std::pair<const char *, bool> cases[] = {
        {R"({"result":0})", true},   {R"({"result":0.0})", true}, {R"({"result":false})", true},
        {R"({"result":1})", false},  {R"({"result":"0"})", false}, {R"({"code":0})", false},
        {R"([{"result":0}])", false}, {"null", false},
    };
    for (const auto &[reply, succeeds] : cases) {
        // Optional, so that a block that was never called can be told from one called with false.
        std::optional<bool> succeeded;
        std::optional<pf::Error> error;
        WelmHTTPRequestOperationManager::dataBlockWithResultBlock(
            [&](bool flag, const std::optional<pf::Error> &received) {
                succeeded = flag;
                error = received;
            })(coretest::json(reply), std::nullopt);
        ASSERT_TRUE(succeeded) << reply;
        EXPECT_EQ(*succeeded, succeeds) << reply;
        // The error has to be there exactly when the flag is false: never both success and an
        // error, never a failure without one.
        EXPECT_EQ(error.has_value(), !succeeds) << reply;
        if (error) {
            EXPECT_TRUE(error->localizedFailureReason().startsWith(QStringLiteral("response: "))) << reply;
        }
    }
    // An empty result block gives an empty data block, not a wrapper that would later call
    // nothing.
    EXPECT_FALSE(WelmHTTPRequestOperationManager::dataBlockWithResultBlock({}));
}

// The feed calls' GET, which hands the checked document on, ends a faulty reply with the very
// error the value GET gives for it, and with no document.
TEST_F(WelmHTTPRequestOperationManagerTest, TheDocumentGetRefusesAFaultyReplyWithTheValueGetsError)
{
    for (const Fault::Kind kind : {Fault::Kind::MalformedJson, Fault::Kind::ServerError, Fault::Kind::WrongVerifyText}) {
        // The fault covers both GETs of this round, so their errors come from the same kind of
        // reply.
        server.faults().inject(QStringLiteral("/api/version"), Fault::of(kind));
        Completion byValue;
        manager.GETOperationOfPath(QStringLiteral("version"), {}, byValue.block());
        int documentCalls = 0;
        std::optional<pf::Error> documentError;
        // Starts with a value that is not null, so the null found below must have been delivered
        // by the block.
        pf::JsonDom document(QJsonValue(QStringLiteral("untouched")));
        manager.GETDocumentOfPath(QStringLiteral("version"), {},
                                  [&](const pf::JsonDom &reply, const std::optional<pf::Error> &error) {
                                      ++documentCalls;
                                      document = reply;
                                      documentError = error;
                                  });
        ASSERT_TRUE(byValue.waitForCall());
        // Both blocks write to locals of this round, so both answers are awaited before the round
        // ends.
        ASSERT_TRUE(waitUntil([&] { return documentCalls > 0; }));
        // Faults outlast a request, so they are cleared here; the sound requests after the loop
        // depend on it too.
        server.faults().clearAll();

        ASSERT_TRUE(byValue.error);
        ASSERT_TRUE(documentError);
        EXPECT_EQ(documentError->domain(), byValue.error->domain());
        EXPECT_EQ(documentError->code(), byValue.error->code());
        EXPECT_EQ(documentError->localizedDescription(), byValue.error->localizedDescription());
        EXPECT_EQ(documentError->localizedFailureReason(), byValue.error->localizedFailureReason());
        EXPECT_FALSE(document.document());
        EXPECT_TRUE(document.value().isNull());
    }
    Completion byValue;
    manager.GETOperationOfPath(QStringLiteral("version"), {}, byValue.block());
    std::optional<pf::JsonDom> answered;
    manager.GETDocumentOfPath(QStringLiteral("version"), {},
                              [&](const pf::JsonDom &reply, const std::optional<pf::Error> &) { answered = reply; });
    ASSERT_TRUE(byValue.waitForCall());
    ASSERT_TRUE(waitUntil([&] { return answered.has_value(); }));
    ASSERT_TRUE(answered->document()) << "a sound reply comes as simdjson's document";
}

} // namespace
