/*
 * Checks the calls that fetch column pages, tag pages and the home feed: the parameters they send,
 * the answer they give, and what they keep. A call goes to a local test server, and its answer
 * comes back as a map with entries such as data, next, error and userInfo. Kept results are then
 * read from the shared app status, the archive files, the user defaults and the notification
 * center's record of seen content. An empty offset asks for the first page and starts a list anew,
 * while a cursor from an earlier answer extends it. Later steps in a test often rely on lists kept
 * by earlier ones.
 */
#include "FeedsTestSupport.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"
#include "Platform/Foundation/AppFolders.h"

#include <QDirIterator>

#include <functional>

namespace {

using namespace feedstest;
using Library = JurvanSDLibrary;
using Call = std::function<void(JurvanSDLibraryBase::LegacyCompletion)>;
using Parameters = QList<QPair<QString, QString>>;

// Builds ids as text from a first number and a step: range(3001, 1, 10) gives 3001 to 3010.
QStringList range(int first, int step, int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(QString::number(first + i * step));
    return ids;
}

// Column 102 of the sample portal: 14 articles, 3011 pinned.
const QStringList column102
    = {"3003", "3007", "3011", "3015", "3019", "3023", "3027", "3031", "3035", "3039", "3043", "3047", "3051", "3054", "3200", "3201"};

class JurvanSDLibraryFeedsTest : public FeedsApiTest
{
protected:
    // Runs one call and returns its answer as a map, so a test can also check which keys are
    // absent, for instance that a failure carries nothing but error.
    QVariantMap fetch(const Call &call) { return apitest::LegacyAnswer::once(call).result; }
    // Reads a list back from its file in the clips folder, independent of what the app status
    // holds in memory. A file that does not exist gives an invalid variant, which is not the same
    // as an empty list.
    static QVariant cachedList(const QString &name)
    {
        return FeedArchive::read(FeedArchive::path(JurvanArchiveFolders::Clips, name));
    }
    static JurvanAppStatus &status() { return JurvanAppStatus::sharedInstance(); }
    // The new-content store with a seen and a latest counts reply about these columns.
    static void seedCounts(const QStringList &clipIds)
    {
        // The columns start at 1 in both parts, so a test can tell an entry that a first page has
        // marked, such as 13003, from one left alone.
        QJsonObject last, time;
        for (const QString &id : clipIds) {
            last.insert(id, 1);
            time.insert(id, 1);
        }
        auto &center = JurvanNotificationCenter::defaultCenter();
        // The order matters: the first reply sets the seen state and the second, which differs by
        // its count part, is the latest one.
        center.disposeCountsInfo({{"last", last}, {"time", time}});
        center.disposeCountsInfo({{"last", last}, {"time", time}, {"count", QJsonObject{{"x", 1}}}});
    }
    // A column without an entry gives an undefined value, which differs from the seeded 1, so a
    // lost entry does not pass for an untouched one.
    static QJsonValue seenEntry(const char *part, const QString &clipId)
    {
        return JurvanNotificationCenter::defaultCenter().baseCountsInfo().value(part).toObject().value(clipId);
    }
};

// The call is stored with its arguments already bound and lacks just the completion, so calls with
// different signatures fit into one table.
struct FeedRequestCase
{
    const char *name;
    Call call;
    QString path;
    Parameters parameters;
};

void PrintTo(const FeedRequestCase &c, std::ostream *os)
{
    *os << c.name;
}

class FeedRequestTest
    : public JurvanSDLibraryFeedsTest
    , public ::testing::WithParamInterface<FeedRequestCase>
{
};

TEST_P(FeedRequestTest, SendsItsPathAndParameters)
{
    // The answer is ignored here; the request is taken from the server's record afterwards, which
    // works because fetch returns once the call has answered.
    fetch(GetParam().call);
    const auto request = lastTo(GetParam().path);
    EXPECT_EQ(request.method, QStringLiteral("GET"));
    EXPECT_EQ(sentParameters(request), GetParam().parameters);
}

// Null and empty strings differ here. An empty offset is sent as a parameter without a value,
// while a null string can end the parameter list where it stands: without an offset the home feed
// sends nothing, and without an image value the column call sends full alone, losing even the
// clipId and offset it was given. A null offset in the column call costs only the offset, because
// it comes last. A null tagId, by contrast, is simply left out and the rest is sent.
INSTANTIATE_TEST_SUITE_P(
    Feeds, FeedRequestTest,
    ::testing::Values(
        FeedRequestCase{"HomeFeedWithTag", [](auto done) { Library::getUserFeedsOffset("", "11", done); },
                        "/api/user/feeds", pairs({{"full", "1"}, {"offset", ""}, {"tagId", "11"}})},
        FeedRequestCase{"HomeFeedWithoutOffset",
                        [](auto done) { Library::getUserFeedsOffset(QString(), done); },
                        "/api/user/feeds",
                        {}},
        FeedRequestCase{"ColumnFirstPage", [](auto done) { Library::getClipArticlesWithClip("101", "", done); },
                        "/api/clip/items",
                        pairs({{"clipId", "101"}, {"full", "1"}, {"image", ""}, {"note", "1"}, {"offset", ""}})},
        FeedRequestCase{"ColumnWithoutImageStopsAtIt",
                        [](auto done) { Library::getClipArticlesWithClipId("101", "10", QString(), done); },
                        "/api/clip/items", pairs({{"full", "1"}})},
        FeedRequestCase{"ColumnWithoutOffset",
                        [](auto done) { Library::getClipArticlesWithClipId("101", QString(), "1", done); },
                        "/api/clip/items", pairs({{"clipId", "101"}, {"full", "1"}, {"image", "1"}, {"note", "1"}})},
        FeedRequestCase{"ColumnWithImages", [](auto done) { Library::getClipArticlesWithClip("103", "10", "1", done); },
                        "/api/clip/items",
                        pairs({{"clipId", "103"}, {"full", "1"}, {"image", "1"}, {"note", "1"}, {"offset", "10"}})},
        FeedRequestCase{"TagWithoutTagId",
                        [](auto done) { Library::getClipArticlesWithTagId(QString(), "101", "", {}, done); },
                        "/api/clip/items", pairs({{"clipId", "101"}, {"full", "1"}, {"note", "1"}, {"offset", ""}})},
        FeedRequestCase{"ImageColumnWithoutOffset",
                        [](auto done) { Library::getClipImagesWithClip("103", QString(), done); }, "/api/clip/images",
                        pairs({{"clipId", "103"}, {"full", "1"}, {"note", "1"}})}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(JurvanSDLibraryFeedsTest, ColumnPagesAccumulateUntilTheNextFirstPage)
{
    // Without seeded entries there would be no seen state for the first page to update.
    seedCounts({"102"});
    const auto first = fetch([](auto done) { Library::getClipArticlesWithClip("102", "", done); });
    EXPECT_EQ(articleIds(first.value("data")), column102.mid(0, 10));
    EXPECT_EQ(first.value("next").toString(), QStringLiteral("10"));
    EXPECT_EQ(status().clipItemsNext.value("102"), QStringLiteral("10"));
    EXPECT_EQ(seenEntry("last", "102"), QJsonValue(13003)) << "the first unpinned article is the newest";
    EXPECT_EQ(seenEntry("time", "102"), QJsonValue("1717189800"));

    // The answer holds this page alone, but the file holds both: ten articles from the first call
    // followed by the rest.
    const auto second = fetch([](auto done) { Library::getClipArticlesWithClip("102", "10", done); });
    EXPECT_EQ(articleIds(second.value("data")), column102.mid(10));
    EXPECT_EQ(second.value("next").toString(), QStringLiteral("-1")) << "the last page";
    EXPECT_EQ(articleIds(cachedList("clip_102_articles")), column102);
    // The cursors reach the user defaults with a delay, so they are read after settling; by then
    // the -1 of the last page has replaced the 10.
    settle();
    EXPECT_EQ(defaults().dictionaryForKey("12_clipsNexts"), (QVariantMap{{"102", "-1"}}));

    // An empty offset starts over: the file shrinks back to the first ten articles instead of
    // growing by ten.
    fetch([](auto done) { Library::getClipArticlesWithClip("102", "", done); });
    EXPECT_EQ(articleIds(cachedList("clip_102_articles")), column102.mid(0, 10));

    // Article 3007 came with the column pages, and the lookup by id finds it with its details
    // loaded and its column attached, without a request of its own.
    const auto kept = Library::cachedArticleForId("3007");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->hasDetailInfoLoaded);
    EXPECT_TRUE(kept->isInClip);
    ASSERT_TRUE(kept->clip);
    EXPECT_EQ(kept->clip->name, QStringLiteral("便民服务"));
}

TEST_F(JurvanSDLibraryFeedsTest, AColumnsHeadlinesAreKeptWithTheirPictures)
{
    status().headlines = JurvanAppStatus::HeadlineList{};
    fetch([](auto done) { Library::getClipArticlesWithClip("101", "", done); });

    ASSERT_TRUE(status().headlines);
    EXPECT_EQ(status().headlines->size(), 3);
    const auto file = CodingList::fromVariant<JurvanHeadline>(cachedList("clip_101_headlines"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), 3);

    // The status has one headline list for whichever column was fetched last, so this call affects
    // what column 101 left there.
    fetch([](auto done) { Library::getClipArticlesWithClip("102", "", done); });
    EXPECT_FALSE(status().headlines) << "a column without headlines clears them";
}

TEST_F(JurvanSDLibraryFeedsTest, BoardPagesGiveTagsPinsHeadlinesAndVoiceHotComments)
{
    // For each board, the item ids of its headlines in order, and one post that must carry a voice
    // comment among its hot comments.
    struct Board {
        const char *clipId;
        const char *postId;
        QStringList headlineItems;
    };
    const Board boards[] = {{"116", "3309", {"13307", "13308"}},
                            {"117", "3315", {"13315"}},
                            {"105", "3004", {"13004", "13008", "13012", "13016", "13020", "13024", "13028"}}};
    for (const Board &board : boards) {
        const QString clipId = QString::fromLatin1(board.clipId);
        const auto page
            = fetch([clipId](auto done) { Library::getClipArticlesWithTagId(QString(), clipId, "", {}, done); });
        // The checks that follow build on one another: a list, then a first article, then its
        // column, before the tags are read. They are fatal because the next step dereferences the
        // result.
        const auto articles = CodingList::fromVariant<JurvanArticle>(page.value("data"));
        ASSERT_TRUE(articles) << board.clipId;
        ASSERT_FALSE(articles->isEmpty());
        ASSERT_TRUE(articles->first()->clip);
        const auto tags = articles->first()->clip->tags;
        EXPECT_TRUE(tags && !tags->isEmpty()) << board.clipId;
        QStringList headlineItems;
        // No headline list is read as an empty one, so a board without headlines fails in the
        // comparison and not on a missing value.
        for (const auto &headline : status().headlines.value_or(JurvanAppStatus::HeadlineList{}))
            headlineItems.append(headline->itemId);
        EXPECT_EQ(headlineItems, board.headlineItems) << board.clipId;
        const auto post = std::find_if(articles->cbegin(), articles->cend(),
                                       [&](const auto &article) { return article->articleId == board.postId; });
        // Stops the test if the post is not on the page, since the end iterator must not be
        // dereferenced below.
        ASSERT_NE(post, articles->cend()) << board.postId;
        // One comment has to be both a voice comment and longer than zero; a voice comment without
        // a duration would not count.
        EXPECT_TRUE(std::any_of((*post)->hotComments.cbegin(), (*post)->hotComments.cend(),
                                [](const auto &comment) { return comment->isAudio && comment->duration > 0; }))
            << board.postId;
    }
}

// Column 1 has pinned items 1 and 2 before the unpinned 7, so 7 is marked; item 8 is higher but
// comes later, so position decides, not size. Column 2 is pinned throughout and falls back on its
// first item, 5. Column 3 is empty. The article of column 4 has no item id and an id shaped like a
// path, which the file check at the end of the test looks for.
const QByteArray markedColumns = R"({"method": "GET", "variants": [
  {"when": {"clipId": "1"}, "reply": {"code": 0, "clip": {"clipId": 1, "updateTime": 50}, "articles": [
     {"id": 11, "itemId": 1, "pin": 1}, {"id": 12, "itemId": 2, "pin": 1},
     {"id": 13, "itemId": 7, "pin": 0}, {"id": 14, "itemId": 8}]}},
  {"when": {"clipId": "2"}, "reply": {"code": 0, "clip": {"clipId": 2}, "articles": [
     {"id": 21, "itemId": 5, "pin": 1}, {"id": 22, "itemId": 6, "pin": 1}]}},
  {"when": {"clipId": "3"}, "reply": {"code": 0, "clip": {"clipId": 3}, "articles": []}},
  {"when": {"clipId": "4"}, "reply": {"code": 0, "clip": {"clipId": 4}, "articles": [{"id": "../escape", "pin": 0}]}}
]})";

TEST_F(JurvanSDLibraryFeedsTest, AFirstPageMarksItsNewestUnpinnedItem)
{
    serveRoutes({{"api/clip/items", markedColumns}});
    seedCounts({"1", "2", "3", "4"});
    // Column 3 gets a kept list before its empty page arrives, to show that the page replaces the
    // old list and does not leave article 9 behind.
    const QString staleFile = FeedArchive::path(JurvanArchiveFolders::Clips, "clip_3_articles");
    FeedArchive::write(staleFile,
                       CodingList::toVariantList(QList{JurvanArticle::fromDictionary(QJsonObject{{"id", 9}})}));

    for (const char *clipId : {"1", "2", "3", "4"})
        fetch([clipId](auto done) { Library::getClipArticlesWithClip(clipId, "", done); });

    EXPECT_EQ(seenEntry("last", "1"), QJsonValue(7));
    EXPECT_EQ(seenEntry("last", "2"), QJsonValue(5)) << "all pinned: the first";
    EXPECT_EQ(seenEntry("last", "3"), QJsonValue(1)) << "an empty page marks nothing";
    EXPECT_EQ(seenEntry("last", "4"), QJsonValue(1)) << "an article without item id marks nothing";
    const QVariant emptied = FeedArchive::read(staleFile);
    // The type is checked first because toList() on an invalid variant is empty as well; without
    // this a deleted or unreadable file would pass.
    ASSERT_EQ(emptied.typeId(), QMetaType::QVariantList);
    EXPECT_TRUE(emptied.toList().isEmpty());

    // Files may still be waiting to be written, so the folder is searched after settling.
    settle();
    QDirIterator files(pf::AppFolders::dataRoot(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        EXPECT_FALSE(files.next().contains("escape")) << "a server id never leaves its folder";
}

// Both replies are valid JSON but hold nothing usable: one is an array where an object is
// expected, the other an object without entries.
const QByteArray unusableReplies = R"({"method": "GET", "variants": [
  {"when": {"clipId": "list"}, "reply": [1, 2]},
  {"when": {"clipId": "empty"}, "reply": {}}
]})";

TEST_F(JurvanSDLibraryFeedsTest, TheMainQueueColumnCallsRefuseWhatTheyCannotUse)
{
    server.faults().inject("/api/clip/items", sample::Fault::of(sample::Fault::Kind::ServerError));
    // The headline list is set to an empty but present one, so the check below proves that the
    // failed call took it away and that it was not missing from the start.
    status().headlines = JurvanAppStatus::HeadlineList{};
    const auto failed = fetch([](auto done) { Library::getClipArticlesWithClip("101", "", done); });
    // With this call a failed first page gives the error alone, and no article file is written for
    // the column.
    EXPECT_EQ(failed.keys(), QStringList{"error"});
    EXPECT_EQ(errorCode(failed), -1011);
    EXPECT_FALSE(status().headlines);
    EXPECT_FALSE(cachedList("clip_101_articles").isValid());

    // The routes are kept by reference because their request record is needed at the end of the
    // test.
    auto &routes = serveRoutes({{"api/clip/items", unusableReplies}});
    const auto list = fetch([](auto done) { Library::getClipArticlesWithClip("list", "", done); });
    EXPECT_EQ(errorCode(list), -1008);
    EXPECT_EQ(errorDomain(list), QStringLiteral("127.0.0.1"));

    // The caller's own value "p" comes back as userInfo even though the call failed, so the caller
    // can still match the answer to its request.
    const auto tag = fetch([](auto done) { Library::getClipArticlesWithTagId("11", "empty", "", "p", done); });
    EXPECT_EQ(errorDomain(tag), QStringLiteral("JurvanAPIError"));
    EXPECT_EQ(errorCode(tag), -1);
    EXPECT_EQ(tag.value("userInfo"), QVariant("p"));
    // Two calls, two requests: an unusable reply is not asked for again.
    EXPECT_EQ(routes.requests().all().size(), 2);
}

TEST_F(JurvanSDLibraryFeedsTest, WorkerReadPagesFallBackOnTheKeptListAndKeepTheError)
{
    // The image call answers ten entries and passes on no cursor, so the caller has to take the
    // next offset from elsewhere.
    const auto images = fetch([](auto done) { Library::getClipImagesWithClip("103", "", done); });
    EXPECT_EQ(images.value("data").toList().size(), 10);
    EXPECT_FALSE(images.contains("next"));
    // This continues the list the image call began: ten entries are already kept, and this page
    // brings the file to 16.
    fetch([](auto done) { Library::getClipArticlesWithClip("103", "10", "1", done); });
    EXPECT_EQ(articleIds(cachedList("clip_103_articles")).size(), 16) << "both calls keep one list";
    EXPECT_EQ(status().clipItemsNext.value("103"), QStringLiteral("-1"));

    server.faults().inject("/api/clip/items", sample::Fault::of(sample::Fault::Kind::ServerError));
    // A failed first page still has something to show, so the answer holds all 16 kept articles
    // and the error together. The caller must therefore look for error even when data is present.
    const auto firstPage = fetch([](auto done) { Library::getClipArticlesWithClip("103", "", "1", done); });
    EXPECT_EQ(articleIds(firstPage.value("data")).size(), 16);
    EXPECT_EQ(errorCode(firstPage), -1011) << "the error stays beside the kept list";

    // For a later page the kept list would repeat what the caller already has, so the error comes
    // alone.
    const auto laterPage = fetch([](auto done) { Library::getClipArticlesWithClip("103", "10", "1", done); });
    EXPECT_EQ(laterPage.keys(), QStringList{"error"});
}

// The reply reports success and names its column but has no article list at all, which is not the
// same as an empty list.
const QByteArray tagWithoutArticles = R"({"method": "GET", "reply": {"code": 0, "clip": {"clipId": 101}}})";

TEST_F(JurvanSDLibraryFeedsTest, TagPagesKeepTheirOwnListAndCursor)
{
    // A null tag id becomes the text (null) in the file name and in the defaults key. Both names
    // have to stay the same between calls, or a kept list and its cursor would no longer be found.
    const auto first = fetch([](auto done) { Library::getClipArticlesWithTagId(QString(), "101", "", "p", done); });
    EXPECT_EQ(articleIds(first.value("data")).size(), 10);
    EXPECT_EQ(first.value("next").toString(), QStringLiteral("10"));
    EXPECT_EQ(first.value("userInfo"), QVariant("p"));
    EXPECT_EQ(articleIds(cachedList("clip_101_(null)_articles")).size(), 10);
    // The column cursors stay untouched, so paging through a tag does not disturb paging through
    // the column itself.
    EXPECT_TRUE(status().clipItemsNext.isEmpty());
    settle();
    EXPECT_EQ(defaults().stringForKey("12_101_(null)_clipTagNexts"), QStringLiteral("10"));

    serveRoutes({{"api/clip/items", tagWithoutArticles}});
    // Ten articles are kept for this column and tag, so they are answered in place of the missing
    // ones, and without an error.
    const auto kept = fetch([](auto done) { Library::getClipArticlesWithTagId(QString(), "101", "10", {}, done); });
    EXPECT_EQ(articleIds(kept.value("data")).size(), 10);
    EXPECT_FALSE(kept.contains("error"));

    // Nothing was kept for tag 99, so the same reply now leads to an error, with the reply passed
    // along as data.
    const auto none = fetch([](auto done) { Library::getClipArticlesWithTagId("99", "101", "10", {}, done); });
    EXPECT_EQ(errorCode(none), 10002);
    EXPECT_EQ(none.value("error").value<pf::Error>().localizedDescription(),
              QStringLiteral("Get clip articles with tagId error!"));
    EXPECT_TRUE(none.value("data").value<QJsonValue>().isObject()) << "the reply itself";
}

TEST_F(JurvanSDLibraryFeedsTest, TheHomeFeedKeepsItsArticlesCursorAndHeadlines)
{
    const auto first = fetch([](auto done) { Library::getUserFeedsOffset("", done); });
    // The answer and the app status must hold the same ten articles; the later checks on the
    // status depend on this.
    EXPECT_EQ(articleIds(first.value("data")), range(3001, 1, 10));
    EXPECT_EQ(first.value("next").toString(), QStringLiteral("10"));
    EXPECT_EQ(articleIds(CodingList::toVariantList(status().userArticles)), range(3001, 1, 10));
    EXPECT_EQ(status().feedsNext, QStringLiteral("10"));
    ASSERT_TRUE(status().headlines);
    EXPECT_EQ(status().headlines->size(), 3);
    const auto article = status().userArticles.at(1);
    EXPECT_TRUE(article->isInClip);
    ASSERT_TRUE(article->clip);
    EXPECT_EQ(article->clip->name, QStringLiteral("美食探店")) << "the column the feed's list names";

    // The second page is added to the list in memory, which grows from 10 to 20 articles.
    fetch([](auto done) { Library::getUserFeedsOffset("10", done); });
    EXPECT_EQ(status().userArticles.size(), 20);
    // The cursor and the archived lists are written later than the answer is given, so all three
    // are read after settling.
    settle();
    EXPECT_EQ(defaults().stringForKey("12_feedsnext"), QStringLiteral("20"));
    EXPECT_EQ(articleIds(FeedArchive::read(FeedArchive::path(JurvanArchiveFolders::Feeds, "user_feeds"))).size(), 20);
    EXPECT_EQ(CodingList::fromVariant<JurvanHeadline>(
                  FeedArchive::read(FeedArchive::path(JurvanArchiveFolders::Feeds, "headlines")))
                  ->size(),
              3);
}

// The first item names column 102 and also carries a column of its own, 甲; the one listed under
// columns wins. The second has no clipId of its own, so 甲 is used. The third, of type 0, gets no
// column. The fourth has no article and is dropped. The cursor is the text "20", not a number.
const QByteArray feedItems = R"({"method": "GET", "reply": {"code": 0,
  "columns": [{"clipId": 102, "name": "便民服务"}],
  "items": [{"type": 1, "clip": {"clipId": 5, "name": "甲"}, "clipId": 102, "article": {"id": 1}},
            {"type": 1, "clip": {"clipId": 5, "name": "甲"}, "article": {"id": 2},
             "audioComment": {"id": 9, "text": "好", "userId": 2001}},
            {"type": 0, "article": {"id": 3}}, {"type": 1}],
  "next": "20"}})";

TEST_F(JurvanSDLibraryFeedsTest, HomeFeedItemsTakeTheirColumnAndAPageWithoutCursorEndsPaging)
{
    // An article already in the feed shows whether the page replaces the list or extends it. It
    // also takes index 0, so the page's articles start at index 1.
    status().userArticles = {JurvanArticle::fromDictionary(QJsonObject{{"id", 99}})};
    serveRoutes({{"api/user/feeds", feedItems}});

    const auto page = fetch([](auto done) { Library::getUserFeedsOffset(QString(), done); });

    EXPECT_EQ(articleIds(CodingList::toVariantList(status().userArticles)), (QStringList{"99", "1", "2", "3"}))
        << "a nil offset is no first page";
    const auto &articles = status().userArticles;
    EXPECT_EQ(articles.at(1)->clip->name, QStringLiteral("便民服务"));
    EXPECT_EQ(articles.at(2)->clip->name, QStringLiteral("甲"));
    EXPECT_TRUE(articles.at(2)->audiocomment);
    EXPECT_FALSE(articles.at(3)->isInClip);
    EXPECT_FALSE(articles.at(3)->clip);
    EXPECT_FALSE(page.contains("next")) << "a text cursor is no cursor";
    // The stored cursor becomes -1, the value that marks the last page, so paging ends here and
    // does not go on with an older cursor.
    EXPECT_EQ(status().feedsNext, QStringLiteral("-1")) << "never \"(null)\"";
    EXPECT_FALSE(status().headlines);
}

TEST_F(JurvanSDLibraryFeedsTest, AFailedHomeFeedPageAnswersTheErrorAndKeepsTheFeed)
{
    status().userArticles = {JurvanArticle::fromDictionary(QJsonObject{{"id", 99}})};
    status().feedsNext = QStringLiteral("10");
    // The reply arrives but cannot be parsed, which has to be treated like a failed request.
    server.faults().inject("/api/user/feeds", sample::Fault::of(sample::Fault::Kind::MalformedJson));

    const auto page = fetch([](auto done) { Library::getUserFeedsOffset("", done); });

    EXPECT_EQ(page.keys(), QStringList{"error"});
    // A first page was asked for, yet the feed is not emptied in advance: article 99 and the
    // cursor 10 survive, so the old list stays usable after the failure.
    EXPECT_EQ(status().userArticles.size(), 1);
    EXPECT_EQ(status().feedsNext, QStringLiteral("10"));
}

} // namespace
