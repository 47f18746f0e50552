/*
 * Drives the column loader against the sample server and checks paging, the choice of list call,
 * the fallback on the device copy and cancellation. The fixture collects each delivered page in
 * one of two lists, and its helpers start a load and wait until the matching list grows. Tests
 * then compare the delivered page with the loader's cursor and with the requests the server
 * recorded. Archive writes run on a queue of their own, so a test that relies on a copy waits for
 * that queue first.
 */
#include "ViewControllers/Feed/FeedTestSupport.h"

#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/Support/CodingList.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardLoader.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

namespace {

const QString kItemsPath = QStringLiteral("/api/clip/items");

std::shared_ptr<JurvanClip> columnOfType(const QString &clipId, double type)
{
    auto clip = std::make_shared<JurvanClip>();
    clip->clipId = clipId;
    clip->type = type;
    return clip;
}

class ColumnBoardLoaderTest : public feedtest::FeedScreenTest
{
protected:
    ColumnBoardLoaderTest()
    {
        loader.setFirstPageHandler([this](const ColumnBoardLoader::Page &page) { firstPages.append(page); });
        loader.setNextPageHandler([this](const ColumnBoardLoader::Page &page) { nextPages.append(page); });
    }

    // Waiting for the count to grow, not for a first entry, lets a test load several first pages
    // in a row. A failed page ends the wait too, since it comes through the same handler with its
    // failed flag set.
    void loadFirst()
    {
        const int before = int(firstPages.size());
        loader.loadFirstPage();
        ASSERT_TRUE(waitUntil([&] { return firstPages.size() > before; }));
    }
    void loadNext()
    {
        const int before = int(nextPages.size());
        // The loader returns null when there is nothing more to ask, so a test that expects
        // another page stops here instead of waiting for a reply.
        ASSERT_TRUE(loader.loadNextPage());
        ASSERT_TRUE(waitUntil([&] { return nextPages.size() > before; }));
    }
    static void keepTagCopy(const QString &clipId, const QString &tagId, int count)
    {
        QList<std::shared_ptr<JurvanArticle>> articles;
        for (int i = 0; i < count; ++i) {
            auto article = std::make_shared<JurvanArticle>();
            article->articleId = QStringLiteral("copy-%1").arg(i);
            articles.append(article);
        }
        // The path is built from both the clip id and the tag id; a test must give the loader the
        // same pair or the copy isn't found.
        FeedArchive::write(FeedArchive::path(JurvanArchiveFolders::Clips, JurvanArchiveFiles::clipTagArticles(clipId, tagId)),
                           CodingList::toVariantList(articles));
        // The write is queued, so the file is sure to be there only after this wait.
        pf::ArchiveWriteQueue::waitForDone();
    }

    ColumnBoardLoader loader;
    QList<ColumnBoardLoader::Page> firstPages;
    QList<ColumnBoardLoader::Page> nextPages;
};

TEST_F(ColumnBoardLoaderTest, PagesFollowTheCursorUntilTheLastPage)
{
    loader.setClip(columnOfType(QStringLiteral("101"), 0));
    loadFirst();
    ASSERT_EQ(firstPages.last().articles.size(), 10);
    EXPECT_FALSE(firstPages.last().failed);
    const QString cursor = loader.next();
    ASSERT_FALSE(cursor.isEmpty());
    EXPECT_FALSE(loader.isNoMore());

    loadNext();
    // The cursor is sent back unchanged as the offset. The column holds 18 records in all, 10 on
    // the first page and 8 on the second, after which the cursor reads "-1".
    EXPECT_EQ(server.requests().lastTo(kItemsPath)->queryValue(QStringLiteral("offset")), cursor);
    EXPECT_EQ(nextPages.last().articles.size(), 8);
    EXPECT_EQ(loader.next(), QStringLiteral("-1"));
    EXPECT_TRUE(loader.isNoMore());
    EXPECT_EQ(loader.loadNextPage(), nullptr) << "nothing is asked after the last page";

    loadFirst();
    EXPECT_FALSE(loader.isNoMore()) << "a first page opens the paging again";
}

TEST_F(ColumnBoardLoaderTest, TheColumnTypePicksTheListCall)
{
    signIn(QStringLiteral("aming"), QStringLiteral("2001"), 0);
    struct Case {
        double type;
        const char *path;
    };
    // Types 0 and 11 share the clip call, 3 asks for liked records, and 2 and 7 share the user
    // call. The selected tag must go along with every one of them.
    const Case cases[] = {
        {0, "/api/clip/items"}, {11, "/api/clip/items"}, {3, "/api/my/liked"}, {2, "/api/user/feeds"}, {7, "/api/user/feeds"},
    };
    for (const Case &c : cases) {
        // The clip path and the user path each occur twice in the table, so without clearing the
        // log the count of one request would fail on the repeat.
        server.requests().clear();
        loader.setClip(columnOfType(QStringLiteral("101"), c.type));
        loader.setSelectedTagId(QStringLiteral("12"));
        loadFirst();
        const QString path = QString::fromLatin1(c.path);
        ASSERT_EQ(requestsTo(path), 1) << c.type;
        EXPECT_EQ(server.requests().lastTo(path)->queryValue(QStringLiteral("tagId")), QStringLiteral("12")) << c.type;
    }
}

// The device copy stands in for a page that failed, never for one the server answered empty.
TEST_F(ColumnBoardLoaderTest, OnlyAFailedFirstPageFallsBackOnTheDeviceCopy)
{
    signIn(QStringLiteral("aming"), QStringLiteral("2001"), 0);
    // Three records lie ready on the device before the first load, so the empty page that follows
    // shows that they were passed over, not that they were absent.
    keepTagCopy(QStringLiteral("118"), QStringLiteral("999"), 3);
    loader.setClip(columnOfType(QStringLiteral("118"), 3));
    loader.setSelectedTagId(QStringLiteral("999"));
    loadFirst();
    EXPECT_FALSE(firstPages.last().failed);
    EXPECT_TRUE(firstPages.last().articles.isEmpty()) << "an empty liked page stays empty";

    // Column and tag stay the same; only the server's answer changes, and now the three kept
    // records are delivered together with the failed flag.
    server.faults().inject(QStringLiteral("/api/my/liked"), sample::Fault::of(sample::Fault::Kind::ServerError));
    loadFirst();
    EXPECT_TRUE(firstPages.last().failed);
    EXPECT_EQ(firstPages.last().articles.size(), 3);
}

// The all-content list keeps its copy as it loads; a later failure shows that copy.
TEST_F(ColumnBoardLoaderTest, AFailedAllContentPageShowsTheCopyOfTheLastGoodOne)
{
    loader.setClip(columnOfType(QStringLiteral("101"), 0));
    loadFirst();
    ASSERT_EQ(firstPages.last().articles.size(), 10);
    // The good page is saved through the write queue; failing the next load before the save is
    // done could find no copy to show.
    pf::ArchiveWriteQueue::waitForDone();

    server.faults().inject(kItemsPath, sample::Fault::of(sample::Fault::Kind::ServerError));
    loadFirst();
    EXPECT_TRUE(firstPages.last().failed);
    EXPECT_EQ(firstPages.last().articles.size(), 10);
}

TEST_F(ColumnBoardLoaderTest, ANewFirstPageCancelsTheRunningOneWhoseReplyIsDropped)
{
    loader.setClip(columnOfType(QStringLiteral("101"), 0));
    // The delay keeps the first reply out long enough for the tag to change and a second first
    // page to start.
    server.faults().inject(kItemsPath, sample::Fault::delayed(std::chrono::milliseconds(600)));
    const auto slow = loader.loadFirstPage();
    loader.setSelectedTagId(QStringLiteral("13"));
    loadFirst();

    EXPECT_TRUE(slow->isCancelled());
    ASSERT_EQ(firstPages.size(), 1);
    EXPECT_EQ(firstPages.last().articles.size(), 6) << "tag 13's records only";
    // The page count proves something only once the slow request has ended and the tasks it posted
    // have run; checked earlier, a late delivery could still follow.
    ASSERT_TRUE(waitUntil([&] { return slow->isFinished(); }));
    ASSERT_TRUE(waitForPostedTasks());
    EXPECT_EQ(firstPages.size(), 1) << "the first request's reply is never heard";
    EXPECT_EQ(server.requests().lastTo(kItemsPath)->queryValue(QStringLiteral("tagId")), QStringLiteral("13"));
}

TEST_F(ColumnBoardLoaderTest, AFailedNextPageKeepsTheCursorForTheNextPull)
{
    loader.setClip(columnOfType(QStringLiteral("101"), 0));
    loadFirst();
    const QString cursor = loader.next();
    server.faults().inject(kItemsPath, sample::Fault::of(sample::Fault::Kind::ServerError));
    loadNext();
    EXPECT_TRUE(nextPages.last().failed);
    // A failure moves nothing: the cursor stays, the list isn't marked as ended, and the fetching
    // flag is down so that the next pull can send the same offset again.
    EXPECT_EQ(loader.next(), cursor);
    EXPECT_FALSE(loader.isNoMore());
    EXPECT_FALSE(loader.isFetchingMore());

    server.faults().clearAll();
    loadNext();
    EXPECT_EQ(server.requests().lastTo(kItemsPath)->queryValue(QStringLiteral("offset")), cursor);
    EXPECT_EQ(nextPages.last().articles.size(), 8);
}

} // namespace
