#include "ViewControllers/Feed/FeedTestSupport.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Feed/FeedPageLoader.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/ImageFlowViewController.h"
#include "ViewControllers/Feed/JVNavigationBarViewController.h"

#include <QTcpServer>

namespace {

using namespace feedtest;

const QString kImagesPath = QStringLiteral("/api/clip/images");
const QString kItemsPath = QStringLiteral("/api/clip/items");

quint16 deadPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

class FeedPageLoaderTest : public FeedScreenTest
{
protected:
    // A feed screen under its container on the root stack, shown; `configure` runs before its
    // view loads.
    FeedsViewController *showFeed(const std::function<void(FeedsViewController &)> &configure)
    {
        auto *feeds = new FeedsViewController;
        configure(*feeds);
        auto *container = new JVNavigationBarViewController(feeds);
        feeds->setNavigationBar(container->navigationBar());
        showRoot(new JurvanNavigationController(container));
        uitest::settle();
        return feeds;
    }
    FeedsViewController *showColumn(const QString &clipId, bool hasNewData = false)
    {
        const auto clip = column(clipId);
        return showFeed([&](FeedsViewController &feeds) {
            feeds.setClip(clip);
            feeds.setClipHasNewData(hasNewData);
        });
    }
    static ImageFlowViewController *tiles(FeedsViewController *feeds)
    {
        return dynamic_cast<ImageFlowViewController *>(feeds->contentController());
    }
    static void keepCopy(const QString &name, const QList<std::shared_ptr<JurvanArticle>> &articles)
    {
        FeedArchive::write(FeedArchive::path(JurvanArchiveFolders::Clips, name), CodingList::toVariantList(articles));
        pf::ArchiveWriteQueue::waitForDone();
    }
    static std::shared_ptr<JurvanArticle> copied(const QString &id)
    {
        return article({{"id", id}, {"itemId", id}, {"title", QStringLiteral("留在设备上的") + id}});
    }
};

// What the first fill asks of the server, by what the device holds.
TEST_F(FeedPageLoaderTest, TheFirstFillShowsTheDeviceCopyAndAsksOnlyWithoutOne)
{
    struct Case {
        const char *name;
        bool hasNewData;
        std::optional<QList<std::shared_ptr<JurvanArticle>>> copy;
        int requests;
        int shown;
    };
    const Case cases[] = {
        {"no copy", false, std::nullopt, 1, 10},
        {"an empty copy", false, QList<std::shared_ptr<JurvanArticle>>{}, 0, 0},
        {"a copy of two", false, QList{copied("1"), copied("2")}, 0, 2},
        {"new content", true, QList{copied("1"), copied("2")}, 1, 10},
    };
    for (const Case &c : cases) {
        server.requests().clear();
        if (c.copy)
            keepCopy(JurvanArchiveFiles::clipArticles(QStringLiteral("103")), *c.copy);
        else
            FeedArchive::write(FeedArchive::path(JurvanArchiveFolders::Clips, JurvanArchiveFiles::clipArticles("103")), {});
        pf::ArchiveWriteQueue::waitForDone();
        FeedsViewController *feeds = showColumn(QStringLiteral("103"), c.hasNewData);
        ASSERT_TRUE(tiles(feeds)) << c.name;
        waitUntil([&] { return tiles(feeds)->articles().size() == c.shown && requestsTo(kImagesPath) == c.requests; });
        EXPECT_EQ(requestsTo(kImagesPath), c.requests) << c.name;
        EXPECT_EQ(tiles(feeds)->articles().size(), c.shown) << c.name;
    }
}

TEST_F(FeedPageLoaderTest, AFailedFirstPageIsAskedOnceMoreOfTheNextHostSilently)
{
    const QString dead = QStringLiteral("127.0.0.1:%1").arg(deadPort());
    JurvanHttpClient::setAPIHost(dead);
    JurvanHttpClient::sharedClient().setValidHosts({dead, server.host()});
    FeedsViewController *feeds = showColumn(QStringLiteral("103"), true);

    ASSERT_TRUE(waitUntil([&] { return tiles(feeds)->articles().size() == 10; }));
    EXPECT_EQ(requestsTo(kImagesPath), 1);
    EXPECT_EQ(JurvanHttpClient::sharedClient().baseURL(), JurvanHttpClient::apiBaseURLForHost(server.host()));
    EXPECT_FALSE(feeds->loader().didRetryLoad());
    EXPECT_TRUE(toastText().isEmpty());
}

TEST_F(FeedPageLoaderTest, ASecondFailureShowsTheToastAndHandsOverTheDeviceCopyAsASuccess)
{
    keepCopy(JurvanArchiveFiles::clipArticles(QStringLiteral("103")), {copied("7"), copied("8")});
    const QString first = QStringLiteral("127.0.0.1:%1").arg(deadPort());
    const QString second = QStringLiteral("127.0.0.1:%1").arg(deadPort());
    JurvanHttpClient::setAPIHost(first);
    JurvanHttpClient::sharedClient().setValidHosts({first, second});
    FeedsViewController *feeds = showColumn(QStringLiteral("103"), true);

    ASSERT_TRUE(waitUntil([&] { return toastText() == FeedPageLoader::LoadFailedText; }));
    EXPECT_EQ(tiles(feeds)->articles().size(), 2) << "the device copy, shown as a success";
    EXPECT_FALSE(tiles(feeds)->isRefreshing());
    EXPECT_FALSE(feeds->loader().didRetryLoad()) << "the next failure retries again";
}

TEST_F(FeedPageLoaderTest, ATagFeedPagesWithItsOwnCursor)
{
    const auto clip = column(QStringLiteral("102"));
    FeedsViewController *feeds = showFeed([&](FeedsViewController &screen) {
        screen.setClip(clip);
        screen.setLayoutType(FeedsViewController::ImageFlowLayout);
    });
    feeds->setSelectedTagId(QStringLiteral("21"));
    feeds->willLoadMore();
    ASSERT_TRUE(waitUntil([&] { return requestsTo(kItemsPath) == 1; }));
    EXPECT_FALSE(server.requests().lastTo(kItemsPath)->hasParam(QStringLiteral("offset")))
        << "no tag reply yet, so no cursor";

    feeds->refreshData(true);
    ASSERT_TRUE(waitUntil([&] { return !feeds->loader().tagNext().isNull(); }));
    EXPECT_EQ(server.requests().lastTo(kItemsPath)->queryValue(QStringLiteral("tagId")), QStringLiteral("21"));
    EXPECT_EQ(server.requests().lastTo(kItemsPath)->queryValue(QStringLiteral("offset")), QString(""));
    EXPECT_EQ(feeds->loader().tagNext(), QStringLiteral("-1")) << "tag 21 holds fewer than a page";
}

TEST_F(FeedPageLoaderTest, AFurtherPageReplacesTheRequestInFlight)
{
    server.faults().inject(kImagesPath, sample::Fault::delayed(std::chrono::milliseconds(800)));
    FeedsViewController *feeds = showColumn(QStringLiteral("103"), true);
    ASSERT_TRUE(waitUntil([&] { return feeds->loader().activeOperation() != nullptr; }));
    const auto refresh = feeds->loader().activeOperation();
    feeds->willLoadMore();

    EXPECT_TRUE(refresh->isCancelled());
    ASSERT_TRUE(waitUntil([&] { return !tiles(feeds)->articles().isEmpty(); }, 5000)) << "the further page arrived";
    ASSERT_TRUE(waitUntil([&] { return !feeds->loader().activeOperation(); }, 5000));
    waitForPostedTasks();
    EXPECT_TRUE(tiles(feeds)->isRefreshing()) << "the cancelled first page never reaches the tiles";
}

TEST_F(FeedPageLoaderTest, TheEndOfTheHomeFeedAnswersOnALaterTurnWithoutARequest)
{
    auto &status = JurvanAppStatus::sharedInstance();
    status.userArticles = {copied("1")};
    FeedsViewController *feeds = showFeed([](FeedsViewController &screen) {
        screen.setSourceType(FeedsViewController::HomeFeed);
        screen.setLayoutType(FeedsViewController::ImageFlowLayout);
    });
    ASSERT_EQ(tiles(feeds)->articles().size(), 1);
    status.feedsNext = QStringLiteral("-1");
    pf::UserDefaults::standardUserDefaults().setObject(QStringLiteral("-1"), JurvanArchiveFiles::feedsNextKey("12"));
    feeds->willLoadMore();
    EXPECT_TRUE(toastText().isEmpty()) << "not answered inside the call";

    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("无更多数据"); }));
    EXPECT_EQ(requestsTo(QStringLiteral("/api/user/feeds")), 0);
    EXPECT_EQ(tiles(feeds)->articles().size(), 1);
}

// A first home load during the start-up call waits for its feed, or for its failure.
TEST_F(FeedPageLoaderTest, AFirstHomeLoadWaitsForTheStartupFeed)
{
    for (const QString &ending : {FeedsViewController::StartupFeedCompletedNotification,
                                  FeedPageLoader::StartupFailedNotification}) {
        auto &status = JurvanAppStatus::sharedInstance();
        status.userArticles.clear();
        status.feedsFetchIngState = 1;
        server.requests().clear();
        FeedsViewController *feeds = showFeed([](FeedsViewController &screen) {
            screen.setSourceType(FeedsViewController::HomeFeed);
            screen.setLayoutType(FeedsViewController::ImageFlowLayout);
            screen.setObserveFeedNotification(true);
        });
        processEventsFor(50);
        EXPECT_TRUE(feeds->loader().isWaitingForStartupFeed());
        EXPECT_EQ(requestsTo(QStringLiteral("/api/user/feeds")), 0);

        const bool delivered = ending == FeedsViewController::StartupFeedCompletedNotification;
        if (delivered) {
            status.userArticles = {copied("5"), copied("6")};
            status.feedsFetchIngState = 2;
        } else {
            status.feedsFetchIngState = 3;
        }
        pf::NotificationCenter::defaultCenter().post(ending);
        EXPECT_FALSE(feeds->loader().isWaitingForStartupFeed());
        if (delivered) {
            EXPECT_EQ(tiles(feeds)->articles().size(), 2);
        } else {
            ASSERT_TRUE(waitUntil([&] { return !tiles(feeds)->articles().isEmpty(); }));
            EXPECT_EQ(requestsTo(QStringLiteral("/api/user/feeds")), 1) << "nothing came, so it asks";
        }
    }
}

} // namespace
