#include "Core/API/ApiTestSupport.h"
#include "Core/API/CodingList.h"
#include "Core/API/JurvanArchiveFiles.h"
#include "Core/API/JurvanArchiveFolders.h"
#include "Core/API/JurvanSDLibrary.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanHeadline.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/UserDefaults.h"
#include "support/TempDataRoot.h"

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

} // namespace
