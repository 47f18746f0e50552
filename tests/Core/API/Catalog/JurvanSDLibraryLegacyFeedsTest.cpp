#include "Core/API/ApiTestSupport.h"
#include "Core/API/Catalog/CatalogTestSupport.h"
#include "Core/Model/Support/CodingList.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanHeadline.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/UserDefaults.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QDir>

#include <gtest/gtest.h>

using Library = JurvanSDLibrary;

namespace {

// The app state's feed fields start empty and are put back afterwards: the state is process-wide.
class JurvanSDLibraryLegacyFeedsTest : public ::testing::Test
{
protected:
    JurvanSDLibraryLegacyFeedsTest()
    {
        context->appIdValue = QStringLiteral("yunxi");
        resetStatus();
    }
    ~JurvanSDLibraryLegacyFeedsTest() override { resetStatus(); }

    static void resetStatus()
    {
        auto &status = JurvanAppStatus::sharedInstance();
        status.clipItemsNext.clear();
        status.headlines.reset();
        status.userArticles.clear();
        status.feedsNext.clear();
        status.feedsFetchIngState = 0;
    }

    static JurvanAppStatus &status() { return JurvanAppStatus::sharedInstance(); }

    template <class T>
    static void archive(int kind, const QString &name, const QList<std::shared_ptr<T>> &records)
    {
        const QString path = JurvanArchiveFiles::pathIn(Library::filePathForArchivedObject(kind), name);
        ASSERT_TRUE(pf::KeyedArchiver::archiveRootObject(QVariant(CodingList::toVariantList(records)), path));
    }

    static std::shared_ptr<JurvanArticle> article(const char *id)
    {
        auto made = std::make_shared<JurvanArticle>();
        made->articleId = QString::fromLatin1(id);
        return made;
    }

    static std::shared_ptr<JurvanHeadline> headline(const char *itemId)
    {
        auto made = std::make_shared<JurvanHeadline>();
        made->itemId = QString::fromLatin1(itemId);
        return made;
    }

    static pf::UserDefaults &defaults() { return pf::UserDefaults::standardUserDefaults(); }

    TempDataRoot root;
    apitest::ScopedClientContext context;
};

TEST_F(JurvanSDLibraryLegacyFeedsTest, ColumnPageComesFromItsArchivesWithItsHeadlines)
{
    archive(JurvanArchiveFolders::Clips, QStringLiteral("clip_101_articles"), QList{article("11"), article("12")});
    archive(JurvanArchiveFolders::Clips, QStringLiteral("clip_101_headlines"), QList{headline("11")});
    defaults().setObject(QVariantMap{{QStringLiteral("101"), 10}, {QStringLiteral("103"), QStringLiteral("-1")}},
                         QStringLiteral("yunxi_clipsNexts"));

    const auto articles = Library::getLocalClipArticlesWithClipId(QStringLiteral("101"));

    ASSERT_TRUE(articles);
    ASSERT_EQ(articles->size(), 2);
    EXPECT_EQ(articles->at(1)->articleId, QStringLiteral("12"));
    ASSERT_TRUE(status().headlines);
    EXPECT_EQ(status().headlines->at(0)->itemId, QStringLiteral("11"));
    EXPECT_EQ(status().clipItemsNext.value(QStringLiteral("101")), QStringLiteral("10"));
    EXPECT_EQ(status().clipItemsNext.value(QStringLiteral("103")), QStringLiteral("-1"));
}

TEST_F(JurvanSDLibraryLegacyFeedsTest, EmptyOrMissingHeadlinesClearTheColumnsHeadlines)
{
    archive(JurvanArchiveFolders::Clips, QStringLiteral("clip_102_headlines"), QList<std::shared_ptr<JurvanHeadline>>());
    for (const char *clipId : {"102", "104"}) {
        status().headlines = JurvanAppStatus::HeadlineList{headline("1")};
        EXPECT_FALSE(Library::getLocalClipArticlesWithClipId(QString::fromLatin1(clipId))) << "no articles archived";
        EXPECT_FALSE(status().headlines) << clipId;
    }
}

TEST_F(JurvanSDLibraryLegacyFeedsTest, HeldCursorsAreNotReplacedByStoredOnes)
{
    status().clipItemsNext.insert(QStringLiteral("101"), QStringLiteral("30"));
    defaults().setObject(QVariantMap{{QStringLiteral("101"), QStringLiteral("10")}}, QStringLiteral("yunxi_clipsNexts"));
    Library::getLocalClipArticlesWithClipId(QStringLiteral("101"));
    EXPECT_EQ(status().clipItemsNext.value(QStringLiteral("101")), QStringLiteral("30"));
}

TEST_F(JurvanSDLibraryLegacyFeedsTest, ColumnIdsThatNameNoFileReadAndChangeNothing)
{
    const JurvanAppStatus::HeadlineList held{headline("5")};
    status().headlines = held;
    EXPECT_FALSE(Library::getLocalClipArticlesWithClipId(QString()));
    EXPECT_FALSE(Library::getLocalClipArticlesWithClipId(QStringLiteral("")));
    EXPECT_EQ(status().headlines, std::optional(held));

    archive(JurvanArchiveFolders::Clips, QStringLiteral("clip_x_articles"), QList{article("1")});
    EXPECT_FALSE(Library::getLocalClipArticlesWithClipId(QStringLiteral("../yunxi_clips/clip_x")));
}

TEST_F(JurvanSDLibraryLegacyFeedsTest, ColumnTagPageCarriesItsCursorWhenStored)
{
    archive(JurvanArchiveFolders::Clips, QStringLiteral("clip_101_12_articles"), QList{article("21")});
    defaults().setObject(QStringLiteral("20"), QStringLiteral("yunxi_101_12_clipTagNexts"));

    const QVariantMap page = Library::getLocalTagClipArticlesWithTagId(QStringLiteral("12"), QStringLiteral("101"));
    EXPECT_EQ(page.value(QStringLiteral("data")).toList().size(), 1);
    EXPECT_EQ(page.value(QStringLiteral("next")), QStringLiteral("20"));

    EXPECT_TRUE(Library::getLocalTagClipArticlesWithTagId(QStringLiteral("13"), QStringLiteral("101")).isEmpty());
}

TEST_F(JurvanSDLibraryLegacyFeedsTest, HomeFeedTakesItsHeadlinesAndCursorButNotWhileFetching)
{
    archive(JurvanArchiveFolders::Feeds, QStringLiteral("headlines"), QList{headline("7"), headline("8")});
    defaults().setObject(QStringLiteral("40"), QStringLiteral("yunxi_feedsnext"));
    status().userArticles = {article("31")};

    status().feedsFetchIngState = 1;
    EXPECT_EQ(Library::getLocalUserArticles(), status().userArticles);
    EXPECT_FALSE(status().headlines) << "the fetch running now brings its own";
    EXPECT_EQ(status().feedsNext, QStringLiteral("40"));

    status().feedsFetchIngState = 0;
    Library::getLocalUserArticles();
    ASSERT_TRUE(status().headlines);
    EXPECT_EQ(status().headlines->size(), 2);
}

TEST_F(JurvanSDLibraryLegacyFeedsTest, HomeFeedWithoutHeadlinesHasAnEmptyList)
{
    Library::getLocalUserArticles();
    ASSERT_TRUE(status().headlines);
    EXPECT_TRUE(status().headlines->isEmpty());
    EXPECT_TRUE(status().feedsNext.isNull());
}

TEST_F(JurvanSDLibraryLegacyFeedsTest, AllPostsAndAllColumnsAreWhatWasArchived)
{
    EXPECT_FALSE(Library::getLocalAllPosts().isValid());
    EXPECT_FALSE(Library::getLocalAllClips().isValid());
    archive(JurvanArchiveFolders::Feeds, QStringLiteral("all_posts"), QList{article("41")});
    archive(JurvanArchiveFolders::Clips, QStringLiteral("user_clips"), QList{article("42"), article("43")});

    EXPECT_EQ(CodingList::fromVariant<JurvanArticle>(Library::getLocalAllPosts())->size(), 1);
    EXPECT_EQ(CodingList::fromVariant<JurvanArticle>(Library::getLocalAllClips())->size(), 2);
}

// The target/action calls, against the local server.

class LegacyFeedCallsTest : public catalogtest::CatalogApiTest
{
protected:
    LegacyFeedCallsTest() { clearCursors(); }
    ~LegacyFeedCallsTest() override { clearCursors(); }

    static void clearCursors()
    {
        JurvanAppStatus::sharedInstance().clipItemsNext.clear();
        JurvanAppStatus::sharedInstance().feedsNext.clear();
    }

    JurvanSDLibrary::Action action()
    {
        return [this](const QVariantMap &result) {
            results.append(result);
            onMainThread = onMainThread && pf::MainQueue::isMainThread();
        };
    }

    // Waits for the action and for anything that would come after it.
    void waitForAction()
    {
        ASSERT_TRUE(waitUntil([&] { return !results.isEmpty(); }));
        waitForPostedTasks();
        EXPECT_EQ(results.size(), 1);
        EXPECT_TRUE(onMainThread);
    }

    QObject target;
    QList<QVariantMap> results;
    bool onMainThread = true;
};

using NextPageCall = JurvanSDLibrary::OperationPtr (*)(const QString &, QObject *, JurvanSDLibrary::Action,
                                                      const QVariant &);

struct NextPageCase
{
    const char *name;
    NextPageCall call;
    const char *path;
    const char *image; // the "image" parameter the feed call adds, nullptr for none
};

const NextPageCase nextPageCases[] = {
    {"articles", &JurvanSDLibrary::getMoreClipArticleswithClip, "/api/clip/items", ""},
    {"imageArticles", &JurvanSDLibrary::getMoreClipImageArticleswithClip, "/api/clip/items", "1"},
    {"images", &JurvanSDLibrary::getMoreClipImagesWithClip, "/api/clip/images", nullptr},
};

TEST_F(LegacyFeedCallsTest, FirstPageGoesToTheTargetWithItsUserInfo)
{
    pf::UserDefaults::standardUserDefaults().setObject(QVariantMap{{QStringLiteral("103"), QStringLiteral("20")}},
                                                       QStringLiteral("yunxi_clipsNexts"));
    ASSERT_NE(JurvanSDLibrary::getClipArticleswithClip(QStringLiteral("101"), &target, action(), QStringLiteral("page-1")),
              nullptr);
    waitForAction();

    const auto request = server.requests().lastTo(QStringLiteral("/api/clip/items"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->queryValue(QStringLiteral("clipId")), QStringLiteral("101"));
    EXPECT_TRUE(request->hasParam(QStringLiteral("offset")));
    EXPECT_TRUE(request->queryValue(QStringLiteral("offset")).isEmpty());
    EXPECT_EQ(results.at(0).value(QStringLiteral("userInfo")), QStringLiteral("page-1"));
    EXPECT_FALSE(results.at(0).value(QStringLiteral("data")).toList().isEmpty());
    EXPECT_EQ(JurvanAppStatus::sharedInstance().clipItemsNext.value(QStringLiteral("103")), QStringLiteral("20"))
        << "the stored cursors were loaded first";
}

TEST_F(LegacyFeedCallsTest, FirstPagesOfTheImageKindsAskWithTheirOwnParameters)
{
    JurvanSDLibrary::getClipImageArticleswithClip(QStringLiteral("103"), &target, action(), QVariant());
    waitForAction();
    results.clear();
    JurvanSDLibrary::getClipImagesWithClipTarget(QStringLiteral("103"), &target, action(), QVariant());
    waitForAction();

    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/clip/items"))->queryValue(QStringLiteral("image")), QStringLiteral("1"));
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/clip/images"))->queryValue(QStringLiteral("clipId")), QStringLiteral("103"));
    EXPECT_FALSE(results.at(0).contains(QStringLiteral("userInfo"))) << "no user information given";
}

TEST_F(LegacyFeedCallsTest, NextPagesAskFromTheHeldCursorOrFromTheStart)
{
    for (const auto &row : nextPageCases) {
        SCOPED_TRACE(row.name);
        for (const char *held : {"10", static_cast<const char *>(nullptr)}) {
            clearCursors();
            if (held)
                JurvanAppStatus::sharedInstance().clipItemsNext.insert(QStringLiteral("103"), QString::fromLatin1(held));
            server.requests().clear();
            results.clear();
            ASSERT_NE(row.call(QStringLiteral("103"), &target, action(), QStringLiteral("more")), nullptr);
            waitForAction();

            const auto request = server.requests().lastTo(QString::fromLatin1(row.path));
            ASSERT_TRUE(request);
            EXPECT_EQ(request->queryValue(QStringLiteral("offset")), QString::fromLatin1(held ? held : ""));
            if (row.image) {
                EXPECT_EQ(request->queryValue(QStringLiteral("image")), QString::fromLatin1(row.image));
            }
            EXPECT_EQ(results.at(0).value(QStringLiteral("userInfo")), QStringLiteral("more"));
        }
    }
}

TEST_F(LegacyFeedCallsTest, AfterTheLastPageNothingIsAskedAndTheTargetGetsAnEmptyPage)
{
    for (const auto &row : nextPageCases) {
        SCOPED_TRACE(row.name);
        JurvanAppStatus::sharedInstance().clipItemsNext.insert(QStringLiteral("101"), QStringLiteral("-1"));
        results.clear();
        EXPECT_EQ(row.call(QStringLiteral("101"), &target, action(), QStringLiteral("more")), nullptr);
        EXPECT_TRUE(results.isEmpty()) << "never inside the call";
        waitForAction();
        EXPECT_EQ(results.at(0), (QVariantMap{{QStringLiteral("data"), QVariantList()}}));
    }
    JurvanAppStatus::sharedInstance().feedsNext = QStringLiteral("-1");
    results.clear();
    EXPECT_EQ(JurvanSDLibrary::getMoreUserArticleswithTarget(&target, action()), nullptr);
    waitForAction();
    EXPECT_EQ(results.at(0), (QVariantMap{{QStringLiteral("data"), QVariantList()}}));
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(LegacyFeedCallsTest, HomeFeedNextPageGoesFromItsCursorWithoutUserInfo)
{
    JurvanAppStatus::sharedInstance().feedsNext = QStringLiteral("10");
    ASSERT_NE(JurvanSDLibrary::getMoreUserArticleswithTarget(&target, action()), nullptr);
    waitForAction();

    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/user/feeds"))->queryValue(QStringLiteral("offset")),
              QStringLiteral("10"));
    EXPECT_FALSE(results.at(0).contains(QStringLiteral("userInfo")));
    EXPECT_TRUE(results.at(0).contains(QStringLiteral("data")));
}

TEST_F(LegacyFeedCallsTest, AGoneTargetGetsNothing)
{
    auto gone = std::make_unique<QObject>();
    JurvanSDLibrary::getClipArticleswithClip(QStringLiteral("101"), gone.get(), action(), QVariant());
    JurvanAppStatus::sharedInstance().clipItemsNext.insert(QStringLiteral("102"), QStringLiteral("-1"));
    JurvanSDLibrary::getMoreClipArticleswithClip(QStringLiteral("102"), gone.get(), action(), QVariant());
    gone.reset();
    ASSERT_TRUE(waitUntil([&] { return !server.requests().all().isEmpty(); }));
    processEventsFor(200);

    EXPECT_TRUE(results.isEmpty());
}

} // namespace
