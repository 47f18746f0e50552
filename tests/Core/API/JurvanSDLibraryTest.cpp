#include "ApiTestSupport.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QSemaphore>

#include <atomic>

#include <gtest/gtest.h>

using apitest::Completion;
using apitest::Result;

namespace {

// The shared client pointed at a local server for the test.
class JurvanSDLibraryTest : public ::testing::Test
{
protected:
    JurvanSDLibraryTest() { JurvanHttpClient::setAPIHost(server.host()); }
    ~JurvanSDLibraryTest() override { JurvanHttpClient::sharedClient().clearConnectionCache(); }

    sample::RecordedRequest lastTo(const char *path)
    {
        const auto request = server.requests().lastTo(QString::fromLatin1(path));
        EXPECT_TRUE(request) << path;
        return request.value_or(sample::RecordedRequest());
    }

    apitest::ScopedClientContext context;
    LocalServer server;
};

TEST_F(JurvanSDLibraryTest, FirstFamilyCallsSendTheirPathsAndParameters)
{
    context->appIdValue = QStringLiteral("yunxi");
    Result active, enable, disable, upgrade;
    Completion provider, version;
    JurvanSDLibrary::activeSource(QStringLiteral("store"), QStringLiteral("v1"), active.block());
    JurvanSDLibrary::enableDeviceToken(QStringLiteral("dev-1"), enable.block());
    JurvanSDLibrary::disableDeviceToken(QStringLiteral("dev-2"), disable.block());
    JurvanSDLibrary::sendProviderDeviceToken(QStringLiteral("dev-3"), provider.block());
    JurvanSDLibrary::upgradeAppFromVersion(QStringLiteral("1.0"), QStringLiteral("1.1"), upgrade.block());
    JurvanSDLibrary::getAppVersionWithCompletionBlock(version.block());
    ASSERT_TRUE(waitUntil([&] {
        return active.calls && enable.calls && disable.calls && provider.calls && upgrade.calls && version.calls;
    }));

    EXPECT_TRUE(active.succeeded && enable.succeeded && disable.succeeded && upgrade.succeeded);
    EXPECT_FALSE(provider.error || version.error);
    EXPECT_EQ(lastTo("/api/active").formValue(QStringLiteral("verify")), QStringLiteral("v1"));
    EXPECT_EQ(lastTo("/api/token/enable").formValue(QStringLiteral("token")), QStringLiteral("dev-1"));
    EXPECT_EQ(lastTo("/api/token/disable").formValue(QStringLiteral("token")), QStringLiteral("dev-2"));
    EXPECT_EQ(lastTo("/api/token").formValue(QStringLiteral("token")), QStringLiteral("dev-3"));
    EXPECT_EQ(lastTo("/api/event").formValue(QStringLiteral("toAppVersion")), QStringLiteral("1.1"));
    EXPECT_EQ(lastTo("/api/version").method, QStringLiteral("GET"));
    EXPECT_EQ(lastTo("/api/version").queryValue(QStringLiteral("app")), QStringLiteral("yunxi"));
    EXPECT_EQ(lastTo("/api/version").queryValue(QStringLiteral("client")), QStringLiteral("iphone"));
}

TEST_F(JurvanSDLibraryTest, AMissingRequiredArgumentSendsNothingButStillAnswersOnce)
{
    Result enable, upgrade;
    Completion provider;
    EXPECT_EQ(JurvanSDLibrary::enableDeviceToken(QString(), enable.block()), nullptr);
    EXPECT_EQ(JurvanSDLibrary::upgradeAppFromVersion(QStringLiteral("1"), QString(), upgrade.block()), nullptr);
    EXPECT_EQ(JurvanSDLibrary::sendProviderDeviceToken(QString(), provider.block()), nullptr);
    EXPECT_EQ(enable.calls + upgrade.calls + provider.calls, 0) << "never inside the call";
    ASSERT_TRUE(waitUntil([&] { return enable.calls && upgrade.calls && provider.calls; }));
    waitForPostedTasks();

    for (const auto &error : {enable.error, upgrade.error, provider.error}) {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->domain(), JurvanUnsucceedErrorDomain);
        EXPECT_EQ(error->code(), 10002);
    }
    EXPECT_EQ(enable.calls + upgrade.calls + provider.calls, 3);
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(JurvanSDLibraryTest, ViewRecordsNameTheArticleByColumnKind)
{
    JurvanArticle inColumn;
    inColumn.articleId = QStringLiteral("5");
    inColumn.isInClip = true;
    inColumn.clip = std::make_shared<JurvanClip>();
    inColumn.clip->clipId = QStringLiteral("101");
    JurvanArticle standalone;
    standalone.articleId = QStringLiteral("6");

    JurvanSDLibrary::userViewArticleAction(inColumn);
    JurvanSDLibrary::userViewProduct(QStringLiteral("p-3"), standalone);
    ASSERT_TRUE(waitUntil([&] { return server.requests().all().size() == 2; }));

    EXPECT_EQ(lastTo("/api/article/view").formValue(QStringLiteral("id")), QStringLiteral("c_101_5"));
    EXPECT_FALSE(lastTo("/api/article/view").hasParam(QStringLiteral("productId")));
    EXPECT_EQ(lastTo("/api/product/view").formValue(QStringLiteral("id")), QStringLiteral("t_(null)_6"));
    EXPECT_EQ(lastTo("/api/product/view").formValue(QStringLiteral("productId")), QStringLiteral("p-3"));
}

TEST_F(JurvanSDLibraryTest, CancellingAFacadeOperationAnswersOnceWithTheCancellation)
{
    server.faults().inject(QStringLiteral("/api/version"), sample::Fault::delayed(std::chrono::milliseconds(1000)));
    Completion version;
    JurvanSDLibrary::getAppVersionWithCompletionBlock(version.block())->cancel();
    ASSERT_TRUE(version.waitForCall());
    waitForPostedTasks();

    EXPECT_EQ(version.calls, 1);
    ASSERT_TRUE(version.error);
    EXPECT_TRUE(WelmURLError::isCancellation(*version.error));
}

// The legacy shapes as the facade's areas use them.
class LegacyArea : public JurvanSDLibraryBase
{
public:
    using JurvanSDLibraryBase::completionForTarget;
    using JurvanSDLibraryBase::legacyGET;
};

void versionToResult(const QJsonValue &reply, QVariantMap &result)
{
    result.insert(JurvanSDLibraryBase::DataKey, reply[QStringLiteral("version")].toString());
    result.insert(JurvanSDLibraryBase::NextKey, QStringLiteral("-1"));
}

TEST_F(JurvanSDLibraryTest, LegacyShapesAnswerWithOneResultDictionary)
{
    std::optional<QVariantMap> converted;
    LegacyArea::legacyGET(QStringLiteral("version"), {}, versionToResult, [&](const QVariantMap &r) { converted = r; });
    ASSERT_TRUE(waitUntil([&] { return converted.has_value(); }));
    EXPECT_EQ(*converted, (QVariantMap{{QStringLiteral("data"), QStringLiteral("1.0.0")}, {QStringLiteral("next"), QStringLiteral("-1")}}));

    server.faults().inject(QStringLiteral("/api/version"), sample::Fault::of(sample::Fault::Kind::ServerError));
    std::optional<QVariantMap> failed;
    LegacyArea::legacyGET(QStringLiteral("version"), {}, versionToResult, [&](const QVariantMap &r) { failed = r; });
    ASSERT_TRUE(waitUntil([&] { return failed.has_value(); }));
    EXPECT_EQ(failed->keys(), QStringList{QStringLiteral("error")});
    EXPECT_EQ(failed->value(QStringLiteral("error")).value<pf::Error>().code(), -1011);
}

TEST_F(JurvanSDLibraryTest, ALegacyTargetGetsUserInfoUnlessItIsGone)
{
    auto present = std::make_unique<QObject>();
    auto gone = std::make_unique<QObject>();
    std::optional<QVariantMap> delivered;
    bool goneCalled = false;
    LegacyArea::legacyGET(QStringLiteral("version"), {}, versionToResult,
                          LegacyArea::completionForTarget(
                              {present.get(), [&](const QVariantMap &r) { delivered = r; }, QStringLiteral("page-2")}));
    LegacyArea::legacyGET(QStringLiteral("version"), {}, versionToResult,
                          LegacyArea::completionForTarget({gone.get(), [&](const QVariantMap &) { goneCalled = true; }, {}}));
    gone.reset();
    ASSERT_TRUE(waitUntil([&] { return delivered.has_value(); }));
    waitForPostedTasks();

    EXPECT_EQ(delivered->value(QStringLiteral("userInfo")), QStringLiteral("page-2"));
    EXPECT_FALSE(goneCalled);
}

TEST(JurvanSDLibraryQueueTest, TheSharedQueueRunsAtMostFifteenAtATime)
{
    std::atomic_int running = 0;
    std::atomic_int mostAtOnce = 0;
    QSemaphore release;
    std::vector<std::shared_ptr<JurvanOperation>> operations;
    for (int i = 0; i < 30; ++i) {
        operations.push_back(std::make_shared<JurvanBlockOperation>([&] {
            const int now = ++running;
            int seen = mostAtOnce;
            while (now > seen && !mostAtOnce.compare_exchange_weak(seen, now)) {
            }
            release.acquire();
            --running;
        }));
        JurvanSDLibrary::addOperationToQueue(operations.back());
    }
    ASSERT_TRUE(waitUntil([&] { return running == 15; }));
    waitForPostedTasks();
    EXPECT_EQ(running, 15);
    release.release(30);
    ASSERT_TRUE(JurvanSDLibrary::sharedInstanceQueue().waitUntilAllOperationsAreFinished(5000));
    EXPECT_EQ(mostAtOnce, 15);
}

TEST(JurvanSDLibraryQueueTest, LowPriorityOperationsWaitBehindNormalOnes)
{
    JurvanOperationQueue queue(1);
    QSemaphore gate;
    QStringList order;
    queue.addOperation(std::make_shared<JurvanBlockOperation>([&] { gate.acquire(); }));
    auto low = std::make_shared<JurvanBlockOperation>([&] { order.append(QStringLiteral("low")); });
    low->setQueuePriority(JurvanOperation::QueuePriorityLow);
    queue.addOperation(low);
    queue.addOperation(std::make_shared<JurvanBlockOperation>([&] { order.append(QStringLiteral("normal")); }));
    gate.release();
    ASSERT_TRUE(queue.waitUntilAllOperationsAreFinished(5000));

    EXPECT_EQ(order, (QStringList{QStringLiteral("normal"), QStringLiteral("low")}));
    auto archiveWrite = std::make_shared<JurvanBlockOperation>([] {});
    JurvanSDLibrary::addLowPriorityOperationToQueue(archiveWrite);
    EXPECT_EQ(archiveWrite->queuePriority(), JurvanOperation::QueuePriorityLow);
}

TEST(JurvanSDLibraryQueueTest, AnOperationCancelledBeforeItsTurnNeverRuns)
{
    JurvanOperationQueue queue(1);
    QSemaphore gate;
    bool ran = false;
    queue.addOperation(std::make_shared<JurvanBlockOperation>([&] { gate.acquire(); }));
    auto cancelled = std::make_shared<JurvanBlockOperation>([&] { ran = true; });
    queue.addOperation(cancelled);
    cancelled->cancel();
    gate.release();
    ASSERT_TRUE(queue.waitUntilAllOperationsAreFinished(5000));

    EXPECT_FALSE(ran);
    EXPECT_TRUE(cancelled->isFinished());
}

TEST(JurvanSDLibraryImageIdTest, LocalImageIdsCarryTheDateWithoutItsPointAndTheRoundedSize)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(12500, Qt::UTC);
    EXPECT_EQ(JurvanSDLibrary::localImageIdWithDate(at, QSizeF(99.5, 120.4)), QStringLiteral("loc125.100.120.0.0"));
    EXPECT_EQ(JurvanSDLibrary::localImageIdWithDate(QDateTime::fromSecsSinceEpoch(1700000000), QSizeF(640, 480)),
              QStringLiteral("loc1700000000.640.480.0.0"));
}

} // namespace
