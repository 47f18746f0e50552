/*
 * Tests the picture upload to the image store, which takes two steps: a token is fetched through
 * the API client from /api/upload/qiniu, then the picture is posted with it to the root of the
 * store. The fixture plays both parts with one local server, so the paths tell token requests and
 * uploads apart. Results come back through a block while events are processed, and Upload records
 * them. The API host, the clock, the store host and the shared service are process-wide, so the
 * tests set them up themselves.
 */
#include "ApiTestSupport.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Community/JurvanSDLibraryDrafts.h"
#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Foundation/Clock.h"
#include "sample/ReplyHold.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QElapsedTimer>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

using sample::Fault;

namespace {

// Collects what an upload reports. The function from block() holds a pointer to this object, so it
// must stay where it is until the call has come.
struct Upload
{
    int calls = 0;
    QString imageId;
    std::optional<pf::Error> error;

    bool waitForCall() const
    {
        return waitUntil([this] { return calls > 0; });
    }

    QNImageUploadService::ImageIdBlock block()
    {
        return [this](const auto &, const QString &id, const std::optional<pf::Error> &received) {
            ++calls;
            imageId = id;
            error = received;
        };
    }
};

QImage uploadBitmap(int width = 100, int height = 50)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

class QNImageUploadServiceTest : public ::testing::Test
{
protected:
    QNImageUploadServiceTest() : service(QUrl(server.baseUrl() + QStringLiteral("/")))
    {
        JurvanHttpClient::setAPIHost(server.host());
    }
    ~QNImageUploadServiceTest() override
    {
        // Undoes the fixed time of the token lifetime test. The connections are closed here, while
        // the server still runs, since the members are destroyed after this body.
        pf::Clock::useSystemTime();
        service.clearConnectionCache();
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }

    qsizetype tokenRequests() { return server.requests().to(QStringLiteral("/api/upload/qiniu")).size(); }
    qsizetype uploadRequests() { return server.requests().to(QStringLiteral("/")).size(); }

    // The server stands before the service: the constructor builds the service from the server's
    // address, and on the way out the service goes first.
    LocalServer server;
    QNImageUploadService service;
};

TEST_F(QNImageUploadServiceTest, UploadsOnOneTokenGetNumberedIdsOfOneTarget)
{
    Upload uploads[3];
    for (Upload &upload : uploads)
        service.uploadOriginImage(uploadBitmap(), upload.block());
    ASSERT_TRUE(waitUntil([&] { return uploads[0].calls && uploads[1].calls && uploads[2].calls; }));

    QSet<QString> ids;
    for (const Upload &upload : uploads) {
        EXPECT_FALSE(upload.error);
        ids.insert(upload.imageId);
    }
    // A 100 by 50 bitmap of pixel ratio 1 appears doubled, hence 200.100, and the last number runs
    // on from 0. The ids are compared as a set because parallel uploads may report in any order.
    const QString prefix = service.targetName() + QStringLiteral(".200.100.0.");
    EXPECT_EQ(ids, (QSet<QString>{prefix + QLatin1Char('0'), prefix + QLatin1Char('1'), prefix + QLatin1Char('2')}));
    // The three calls come before any token is there, yet they share one request for it.
    EXPECT_EQ(tokenRequests(), 1);

    const sample::RecordedRequest request = *server.requests().lastTo(QStringLiteral("/"));
    ASSERT_EQ(request.parts.size(), 3);
    EXPECT_EQ(request.parts.at(0).name, QStringLiteral("key"));
    EXPECT_EQ(request.parts.at(1).name, QStringLiteral("token"));
    EXPECT_EQ(QString::fromUtf8(request.parts.at(1).data), service.token());
    EXPECT_EQ(request.parts.at(2).name, QStringLiteral("file"));
    EXPECT_EQ(request.parts.at(2).fileName, QStringLiteral("fileName"));
    EXPECT_EQ(request.parts.at(2).contentType, QStringLiteral("img/jpg"));
    EXPECT_EQ(QImage::fromData(request.parts.at(2).data, "JPG").size(), QSize(100, 50));
    EXPECT_TRUE(request.header("token").isNull()) << "none of the API client's headers";
    EXPECT_TRUE(request.header("device").isNull());
}

TEST_F(QNImageUploadServiceTest, ATokenIsKeptFiveMinutesLessThanItsLifetime)
{
    // Pairs of lifetime and time kept, in seconds. 3600 loses 300 and leaves 3300, while 300 and
    // 200 are kept whole, as taking five minutes off would leave nothing.
    const std::pair<int, int> cases[] = {{3600, 3300}, {300, 300}, {200, 200}};
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000);
    pf::Clock::setFixedTime(now);
    for (const auto &[lifetime, kept] : cases) {
        server.setUploadTokenLifetime(std::chrono::seconds(lifetime));
        // A new service for each row, because one that still holds a valid token would have no
        // reason to fetch another.
        QNImageUploadService fresh(QUrl(server.baseUrl() + QStringLiteral("/")));
        fresh.prepareToken();
        ASSERT_TRUE(waitUntil([&] { return fresh.hasValidToken(); })) << lifetime;
        EXPECT_EQ(fresh.timeExpired(), now.addSecs(kept)) << lifetime;
    }
}

TEST_F(QNImageUploadServiceTest, ATokenWithoutLifetimeIsFetchedAgainForEveryUpload)
{
    // The store refuses such a token as well; what matters here is that none is reused.
    server.setUploadTokenLifetime(std::chrono::seconds(0));
    // One after the other, since uploads that wait together share a single request.
    for (int i = 0; i < 2; ++i) {
        Upload upload;
        service.uploadOriginImage(uploadBitmap(), upload.block());
        ASSERT_TRUE(upload.waitForCall());
    }
    EXPECT_EQ(tokenRequests(), 2);
    EXPECT_EQ(uploadRequests(), 2);
}

TEST_F(QNImageUploadServiceTest, WithoutATokenNothingIsSentAndTheServiceErrorComesAfterTheCall)
{
    server.faults().inject(QStringLiteral("/api/upload/qiniu"), Fault::of(Fault::Kind::ServerError));
    Upload upload;
    EXPECT_TRUE(service.uploadOriginImage(uploadBitmap(), upload.block()));
    // No call may come from inside uploadOriginImage(), even for a failure; the block runs later,
    // while events are processed.
    EXPECT_EQ(upload.calls, 0);
    ASSERT_TRUE(upload.waitForCall());

    ASSERT_TRUE(upload.error);
    EXPECT_EQ(upload.error->domain(), QStringLiteral("QNImageUploadServiceErrorDomain"));
    EXPECT_EQ(upload.error->code(), -1);
    EXPECT_EQ(uploadRequests(), 0);

    server.faults().clearAll();
    Upload retry;
    service.uploadOriginImage(uploadBitmap(), retry.block());
    ASSERT_TRUE(retry.waitForCall());
    EXPECT_FALSE(retry.error) << "the next upload asks for a token again";
}

TEST_F(QNImageUploadServiceTest, ATokenReplyWithoutTokenFailsTheUpload)
{
    // routes is declared before tokenServer, so the folder exists as long as the server reading
    // it. The store stays the fixture's server, which is why uploadRequests() can prove that no
    // picture was sent.
    apitest::RouteFolder routes({{QStringLiteral("api/upload/qiniu"), R"({"method":"GET","reply":{"code":0,"targetName":"t"}})"}});
    LocalServer tokenServer(routes.path());
    JurvanHttpClient::setAPIHost(tokenServer.host());
    Upload upload;
    service.uploadOriginImage(uploadBitmap(), upload.block());
    ASSERT_TRUE(upload.waitForCall());
    // tokenServer is gone before the fixture's destructor runs, so its connections are closed
    // here.
    JurvanHttpClient::sharedClient().clearConnectionCache();

    ASSERT_TRUE(upload.error);
    EXPECT_EQ(upload.error->code(), -1);
    EXPECT_FALSE(service.hasValidToken());
    EXPECT_EQ(uploadRequests(), 0);
}

TEST_F(QNImageUploadServiceTest, AnUploadNeverWaitsForItsTokenOnTheCallingThread)
{
    // Waiting for the token would take all of its delay, however loaded the machine.
    const qint64 tokenDelay = 2000;
    server.faults().inject(QStringLiteral("/api/upload/qiniu"), Fault::delayed(std::chrono::milliseconds(tokenDelay)));
    Upload upload;
    QElapsedTimer timer;
    timer.start();
    service.uploadOriginImage(uploadBitmap(), upload.block());
    EXPECT_LT(timer.elapsed(), tokenDelay);
    ASSERT_TRUE(upload.waitForCall());
    EXPECT_FALSE(upload.error);
}

TEST_F(QNImageUploadServiceTest, AfterAHostMoveTheTokenComesThroughTheNewHostNotTheStalledOne)
{
    server.faults().inject(QStringLiteral("/api/upload/qiniu"), Fault::delayed(std::chrono::seconds(60)));
    service.prepareToken();
    // The old request must have reached the server before the host moves; otherwise nothing would
    // be stalled.
    ASSERT_TRUE(waitUntil([&] { return server.requests().lastTo(QStringLiteral("/api/upload/qiniu")).has_value(); }));
    LocalServer moved;
    JurvanHttpClient::setAPIHost(moved.host());
    // Only the API host changes here, the store stays the same, so the service is told to ask
    // again despite the pending request.
    service.prepareTokenFromNewHost();

    EXPECT_TRUE(waitUntil([&] { return service.hasValidToken(); })) << "not waiting a minute for the old host";
    EXPECT_TRUE(moved.requests().lastTo(QStringLiteral("/api/upload/qiniu")).has_value());
    JurvanHttpClient::sharedClient().clearConnectionCache();
}

TEST_F(QNImageUploadServiceTest, PicturesTravelInParallel)
{
    service.prepareToken();
    ASSERT_TRUE(waitUntil([&] { return service.hasValidToken(); }));
    server.faults().inject(QStringLiteral("/"), Fault::delayed(std::chrono::milliseconds(700)));
    Upload uploads[3];
    QElapsedTimer timer;
    timer.start();
    for (Upload &upload : uploads)
        service.uploadOriginImage(uploadBitmap(), upload.block());
    ASSERT_TRUE(waitUntil([&] { return uploads[0].calls && uploads[1].calls && uploads[2].calls; }));
    // In a row the uploads would need at least 3 times 700, so 2100 ms; side by side about 700.
    // The limit of 1800 separates the two with room for a slow machine.
    EXPECT_LT(timer.elapsed(), 1800) << "three uploads of 700 ms each did not overlap";
}

TEST_F(QNImageUploadServiceTest, StoreRepliesLeaveTheVipStateAlone)
{
    apitest::ScopedClientContext context;
    context->loginTypeValue = 1;
    service.prepareToken();
    ASSERT_TRUE(waitUntil([&] { return service.hasValidToken(); }));
    // Set after the token reply, so that the store's reply is the only one left that could change
    // it.
    context->vip = true;
    Upload upload;
    service.uploadOriginImage(uploadBitmap(), upload.block());
    ASSERT_TRUE(upload.waitForCall());

    EXPECT_FALSE(upload.error);
    EXPECT_TRUE(context->vip);
}

TEST_F(QNImageUploadServiceTest, ADraftImageSendsItsPreparedPictureAndNoneFails)
{
    // Picked before a restart: the prepared picture is read from its file.
    auto prepared = JurvanDraftImage::withOriginImage(uploadBitmap(300, 300));
    ASSERT_TRUE(prepared->setLocalImagePath(
        JurvanSDLibraryDrafts::saveDraftImage(uploadBitmap(64, 32), QUrl(QStringLiteral("assets-library://asset/a.JPG")))));
    Upload sent, empty;
    service.uploadImage(prepared, sent.block());
    service.uploadImage(std::make_shared<JurvanDraftImage>(), empty.block());
    ASSERT_TRUE(waitUntil([&] { return sent.calls && empty.calls; }));

    // This is 64 by 32 doubled. The original of 300 by 300 would have given 600.600, so the id
    // shows which picture was taken.
    EXPECT_TRUE(sent.imageId.contains(QStringLiteral(".128.64.0.")));
    ASSERT_TRUE(empty.error);
    EXPECT_EQ(empty.error->code(), -1);
}

TEST_F(QNImageUploadServiceTest, AServiceThatGoesAwayEndsItsWaitingUploadsAsCancelled)
{
    server.faults().inject(QStringLiteral("/api/upload/qiniu"), Fault::delayed(std::chrono::milliseconds(300)));
    Upload upload;
    {
        QNImageUploadService shortLived(QUrl(server.baseUrl() + QStringLiteral("/")));
        shortLived.uploadOriginImage(uploadBitmap(), upload.block());
    }
    ASSERT_TRUE(upload.waitForCall());
    // The token reply is due after 300 ms; running events for 400 lets it arrive, and it must not
    // cause a second call.
    processEventsFor(400);

    EXPECT_EQ(upload.calls, 1);
    ASSERT_TRUE(upload.error);
    EXPECT_TRUE(WelmURLError::isCancellation(*upload.error));
}

TEST_F(QNImageUploadServiceTest, ATokenTheStoreRefusesIsDroppedAndTheNextUploadFetchesAnother)
{
    {
        // A token of another server: this store has never issued it.
        LocalServer other;
        // Only the token comes from other; the service goes on sending pictures to the fixture's
        // server.
        JurvanHttpClient::setAPIHost(other.host());
        service.prepareToken();
        ASSERT_TRUE(waitUntil([&] { return service.hasValidToken(); }));
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }
    JurvanHttpClient::setAPIHost(server.host());
    Upload refused, next;
    service.uploadOriginImage(uploadBitmap(), refused.block());
    ASSERT_TRUE(refused.waitForCall());
    ASSERT_TRUE(refused.error);
    EXPECT_FALSE(service.hasValidToken());

    service.uploadOriginImage(uploadBitmap(), next.block());
    ASSERT_TRUE(next.waitForCall());
    EXPECT_FALSE(next.error);
    // The refused token was asked of other, so this server has seen just the token request made
    // for the second upload, but both pictures.
    EXPECT_EQ(tokenRequests(), 1);
    EXPECT_EQ(uploadRequests(), 2);
}

TEST(QNImageUploadServiceHostTest, ATokenServesOnlyTheStoreItWasFetchedFor)
{
    // The shared service looks up its store in the host table, which other tests use too, so the
    // entry is saved here and put back at the end.
    QNImageUploadService &shared = QNImageUploadService::defaultService();
    WelmAppHostInfo &hosts = WelmAppHostInfo::info();
    const QString before = hosts.qnImageUploadHost();
    const auto useServer = [&hosts](const LocalServer &server) {
        JurvanHttpClient::setAPIHost(server.host());
        hosts.setQnImageUploadHost(server.host());
    };
    const auto closeConnections = [&shared] {
        shared.clearConnectionCache();
        JurvanHttpClient::sharedClient().clearConnectionCache();
    };
    {
        LocalServer first;
        useServer(first);
        shared.prepareToken();
        ASSERT_TRUE(waitUntil([&] { return shared.hasValidToken(); }));
        closeConnections();
    }
    LocalServer moved;
    useServer(moved);
    // Moving the hosts is enough to invalidate the token, which was valid a moment ago.
    EXPECT_FALSE(shared.hasValidToken());
    Upload upload;
    shared.uploadOriginImage(uploadBitmap(), upload.block());
    // EXPECT, not ASSERT: the host has to be put back below even if no call comes.
    EXPECT_TRUE(upload.waitForCall());
    closeConnections();
    hosts.setQnImageUploadHost(before);

    EXPECT_FALSE(upload.error) << "sent with a token of the store it went to";
    EXPECT_EQ(moved.requests().to(QStringLiteral("/api/upload/qiniu")).size(), 1);
}

TEST(QNImageUploadServiceHostTest, ATokenRequestForAStoreLeftBehindGivesWayToOneForTheCurrentStore)
{
    QNImageUploadService &shared = QNImageUploadService::defaultService();
    WelmAppHostInfo &hosts = WelmAppHostInfo::info();
    const QString before = hosts.qnImageUploadHost();
    const QString tokenPath = QStringLiteral("/api/upload/qiniu");
    LocalServer left, current;
    {
        sample::ReplyHold unanswered(left, tokenPath);
        JurvanHttpClient::setAPIHost(left.host());
        hosts.setQnImageUploadHost(left.host());
        shared.prepareToken();
        ASSERT_TRUE(waitUntil([&] { return left.requests().to(tokenPath).size() == 1; }));

        JurvanHttpClient::setAPIHost(current.host());
        hosts.setQnImageUploadHost(current.host());
        // The pending request was made for a store that is no longer current, so it must not keep
        // this call from sending a new one.
        shared.prepareToken();
        EXPECT_TRUE(waitUntil([&] { return shared.hasValidToken(); })) << "still waiting for the store left";
        EXPECT_EQ(current.requests().to(tokenPath).size(), 1);
    }
    shared.clearConnectionCache();
    JurvanHttpClient::sharedClient().clearConnectionCache();
    hosts.setQnImageUploadHost(before);
}

TEST(QNImageUploadServiceHostTest, TheSharedServiceSendsWhereTheHostTableSaysAtEachUpload)
{
    // A local server named at start-up receives the pictures, not the store's public host.
    WelmAppHostInfo &hosts = WelmAppHostInfo::info();
    const QString before = hosts.qnImageUploadHost();
    hosts.setQnImageUploadHost(QStringLiteral("127.0.0.1:8080"));
    const QUrl local = QNImageUploadService::defaultService().baseURL();
    hosts.setQnImageUploadHost(QStringLiteral("upload.test"));
    const QUrl moved = QNImageUploadService::defaultService().baseURL();
    hosts.setQnImageUploadHost(before);

    EXPECT_EQ(local, QUrl(QStringLiteral("http://127.0.0.1:8080/")));
    EXPECT_EQ(moved, QUrl(QStringLiteral("http://upload.test/")));
}

TEST(QNImageUploadServiceIdTest, IdsCarryThePixelSizeOnTheScreenAndARunningIndex)
{
    QNImageUploadService service(QUrl(QStringLiteral("http://store.test/")));
    QImage retina = uploadBitmap(200, 100);
    retina.setDevicePixelRatio(2.0);
    // No token has been fetched, so (null) stands where the target name goes. 100 by 50 at ratio 1
    // and 200 by 100 at ratio 2 are both 100 by 50 on the screen, written doubled as 200.100; the
    // index moves from 0 to 1.
    EXPECT_EQ(service.imageIdForImage(uploadBitmap(100, 50)), QStringLiteral("(null).200.100.0.0"));
    EXPECT_EQ(service.imageIdForImage(retina), QStringLiteral("(null).200.100.0.1"));
}

} // namespace
