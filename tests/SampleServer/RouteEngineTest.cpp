/*
 * Tests how the sample server's routes page, filter, sort, refuse and store, by sending requests
 * and comparing the JSON replies. The paging test runs once for each row of a table and uses
 * collectAllPages() to follow a list to its end. The other tests read a list, change something
 * through a POST or a GET with a token, and read the list again to see the effect. Each test gets
 * its own fixture object, with its own server and client.
 */
#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QJsonArray>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Holds the server and client for the plain tests and for the table of lists below.
class RouteEngineTest : public ::testing::Test {
protected:
    // Follows "next" from the first page until -1 and collects the ids of every page.
    QList<int> collectAllPages(const std::string &path, const std::string &listKey)
    {
        QList<int> ids;
        QString offset;
        // Limits the walk so that a cursor which never reaches -1 fails instead of running on. The
        // lists of 1000 need pages of at least 17 items to fit into 60 requests.
        for (int pages = 0; pages < 60; ++pages) {
            // A path that already has a query gets "&", a bare one such as /api/contrib/list gets
            // "?".
            const std::string separator = path.find('?') == std::string::npos ? "?" : "&";
            const QJsonObject page = client.get(path + separator + "offset=" + offset.toStdString()).object();
            for (const QJsonValue &item : page.value(QString::fromStdString(listKey)).toArray()) {
                // Home feed entries wrap their article.
                const QJsonObject entry = item.toObject();
                const QJsonObject record = entry.contains("article") ? entry.value("article").toObject() : entry;
                ids.append(record.value("id").toInt());
            }
            // A missing cursor, or one that isn't a number, reads as -2. That isn't taken for the
            // end of the list, and it fails the check that the cursor is positive.
            const int next = page.value("next").toInt(-2);
            if (next == -1)
                return ids;
            EXPECT_GT(next, 0);
            offset = QString::number(next);
        }
        ADD_FAILURE() << "the list never ended";
        return ids;
    }

    // Declared before the client, whose initialiser asks it for the port.
    LocalServer server;
    TestHttpClient client{server.port()};
};

// One list to page through: where it is, under which key its rows come and how many there are in
// total. The name becomes part of the test's name, so it must be unique and hold just letters,
// digits or underscores.
struct PagedList {
    const char *name;
    const char *path;
    const char *listKey;
    int total;
};

// GoogleTest finds this function by the type of its argument and shows the path in its messages;
// without it a struct like this is printed as raw bytes.
void PrintTo(const PagedList &list, std::ostream *out)
{
    *out << list.path;
}

// Adds the parameter in a class of its own, so that the plain tests on RouteEngineTest run once
// and not once for each list.
class RouteEnginePagingTest : public RouteEngineTest, public ::testing::WithParamInterface<PagedList> {
};

TEST_P(RouteEnginePagingTest, PagesThroughTheWholeListOnce)
{
    const QList<int> ids = collectAllPages(GetParam().path, GetParam().listKey);

    // The total and the check for repeats belong together: a list that skips one item and repeats
    // another would still have the right size.
    EXPECT_EQ(ids.size(), GetParam().total);
    EXPECT_EQ(QSet<int>(ids.begin(), ids.end()).size(), ids.size()) << "no item comes twice";
}

// The rows cover plain lists, a column narrowed by tagId, the wrapped home feed, one user's posts
// and two lists of 1000. A new paged route is covered by adding a row with its total.
INSTANTIATE_TEST_SUITE_P(SampleLists, RouteEnginePagingTest,
    ::testing::Values(PagedList{"ColumnArticles", "/api/clip/items?clipId=101", "articles", 18},
                      PagedList{"ColumnImages", "/api/clip/images?clipId=103", "articles", 16},
                      PagedList{"ColumnTag", "/api/clip/items?clipId=102&tagId=22", "articles", 5},
                      PagedList{"HomeFeed", "/api/user/feeds?full=1", "items", 99},
                      PagedList{"Forum", "/api/contrib/list", "contribs", 20},
                      PagedList{"PostsOfAUser", "/api/contrib/byUser?userId=2003", "contribs", 4},
                      PagedList{"ThousandPostBoard", "/api/contrib/list?sort=bulk", "contribs", 1000},
                      PagedList{"ThousandCardColumn", "/api/clip/items?clipId=118", "articles", 1000}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Reading past the end is no error: the code stays 0, the list is empty and the cursor is -1, so a
// reader that follows it stops.
TEST_F(RouteEngineTest, AnOffsetPastTheEndGivesAnEmptyLastPage)
{
    const QJsonObject page = client.get("/api/clip/items?clipId=105&offset=500").object();

    EXPECT_EQ(page.value("code").toInt(-1), 0);
    EXPECT_TRUE(page.value("articles").toArray().isEmpty());
    EXPECT_EQ(page.value("next").toInt(), -1);
}

TEST_F(RouteEngineTest, CommentsContinueAfterTheMaxIdCursor)
{
    const QJsonArray all = client.get("/api/article/comments?articleId=3001&type=0").json().toArray();
    ASSERT_EQ(all.size(), 3);
    const int firstId = all.at(0).toObject().value("id").toInt();

    // The cursor is the id of the last comment already read, and that comment is left out. After
    // the first of three, the second and third remain.
    const QJsonArray rest =
        client.get("/api/article/comments?articleId=3001&type=0&maxId=" + std::to_string(firstId)).json().toArray();

    ASSERT_EQ(rest.size(), 2);
    EXPECT_EQ(rest.at(0), all.at(1));
}

// The same route answers differently for a column that doesn't exist and for a missing clipId.
// These refusals come in the JSON body, while a POST to /api/version is refused by the HTTP
// status.
TEST_F(RouteEngineTest, AnswersFromTheVariantThatFits)
{
    EXPECT_EQ(client.get("/api/clip/items?clipId=999").object().value("message").toString(), "栏目不存在");
    EXPECT_EQ(client.get("/api/clip/items").object().value("message").toString(), "缺少栏目");
    EXPECT_EQ(client.get("/api/article/body?articleId=999").object().value("code").toInt(), 1);
    EXPECT_EQ(client.postForm("/api/version", {}).status, 405);
}

// Sends no token, then one that no sign-in here gave out, then a real one. The first two must get
// code 1 in the body, and the last lists the two posts of xiaoyu.
TEST_F(RouteEngineTest, ASignedInRouteRefusesAMissingOrUnknownToken)
{
    const std::string token = client.signIn("xiaoyu");
    ASSERT_FALSE(token.empty());

    EXPECT_EQ(client.get("/api/contrib/byme").object().value("code").toInt(), 1);
    EXPECT_EQ(client.get("/api/contrib/byme", {{"token", "0123456789abcdef"}}).object().value("code").toInt(), 1);
    const QJsonObject mine = client.get("/api/contrib/byme", {{"token", token}}).object();
    EXPECT_EQ(mine.value("code").toInt(-1), 0);
    EXPECT_EQ(mine.value("contribs").toArray().size(), 2);
}

TEST_F(RouteEngineTest, AnAppendedCommentIsListedFirstWithItsQuote)
{
    const std::string token = client.signIn("aming");
    // The comment to answer is read before posting, because afterwards the reply takes its place
    // at the front.
    const QJsonObject answered = client.get("/api/article/comments?articleId=3002").json().toArray().at(0).toObject();

    const QJsonObject reply = client.postForm("/api/article/comment",
        {{"articleId", "3002"}, {"text", "说得对"}, {"commentId", std::to_string(answered.value("id").toInt())}},
        {{"token", token}}).object();

    EXPECT_EQ(reply.value("result").toInt(-1), 0);
    const QJsonObject listed = client.get("/api/article/comments?articleId=3002").json().toArray().at(0).toObject();
    // The listed comment must equal the one in the reply, field by field, so a client can show the
    // reply without loading the list again.
    EXPECT_EQ(listed, reply.value("comment").toObject());
    EXPECT_EQ(listed.value("name").toString(), "溪畔阿明");
    EXPECT_EQ(listed.value("articleId").toInt(), 3002);
    // The quote is filled in by the server: the request sends just the id of the answered comment,
    // not its text.
    EXPECT_EQ(listed.value("quote").toObject().value("message"), answered.value("text"));
}

TEST_F(RouteEngineTest, AnEmptyCommentIsRefusedAndNotStored)
{
    const std::string token = client.signIn("aming");

    const QJsonObject reply =
        client.postForm("/api/article/comment", {{"articleId", "3002"}, {"text", ""}}, {{"token", token}}).object();

    EXPECT_EQ(reply.value("result").toInt(), 2);
    // The article has two comments in the sample, so the same number shows that nothing was
    // stored.
    EXPECT_EQ(client.get("/api/article/comments?articleId=3002").json().toArray().size(), 2);
}

TEST_F(RouteEngineTest, AnAppendedPostIsListedAndOnlyItsWriterCanRemoveIt)
{
    const std::string writer = client.signIn("xiaoyu");
    const std::string other = client.signIn("aming");
    // The pictures are sent as one text joined by ";" and must come back as an array of two ids.
    const QJsonObject posted = client.postForm("/api/contrib/post",
        {{"text", "新帖"}, {"image", "p.1.1.0.1;p.1.1.0.2"}}, {{"token", writer}}).object().value("contrib").toObject();
    const std::string postId = std::to_string(posted.value("id").toInt());

    const QJsonObject forum = client.get("/api/contrib/list?offset=").object();
    EXPECT_EQ(forum.value("contribs").toArray().at(0).toObject(), posted);
    EXPECT_EQ(posted.value("imageIds").toArray().size(), 2);
    EXPECT_EQ(posted.value("creator").toInt(), 2002);

    // The other account has to try first. If the writer removed the post before that, a refusal
    // would no longer show that ownership is checked.
    EXPECT_EQ(client.get("/api/contrib/destroy?contribId=" + postId, {{"token", other}}).object().value("code").toInt(), 1);
    EXPECT_EQ(client.get("/api/contrib/destroy?contribId=" + postId, {{"token", writer}}).object().value("code").toInt(-1), 0);
    EXPECT_NE(client.get("/api/contrib/list?offset=").object().value("contribs").toArray().at(0).toObject(), posted);
}

// A search lists only the articles that hold the keyword, those whose title holds it first.
TEST_F(RouteEngineTest, ASearchListsTheKeywordsArticlesTitleMatchesFirst)
{
    // Returns the titles in the order of the reply, since that order is what the test is about.
    const auto titles = [this](const std::string &query) {
        QStringList found;
        const QJsonObject reply = client.get("/api/search/article?full=1&size=20&" + query).object();
        for (const QJsonValue &item : reply["article"]["items"].toArray())
            found.append(item["article"]["title"].toString());
        return found;
    };
    const QStringList found = titles("keyword=%E5%9B%BE%E4%B9%A6%E9%A6%86"); // 图书馆
    ASSERT_GE(found.size(), 2);
    // Turns true at the first title without the keyword and stays so. Title, title, body passes,
    // while title, body, title fails at the third.
    bool bodyMatches = false;
    for (const QString &title : found) {
        const bool inTitle = title.contains(QStringLiteral("图书馆"));
        EXPECT_FALSE(bodyMatches && inTitle) << "a title match after a body match: " << title.toStdString();
        bodyMatches = bodyMatches || !inTitle;
    }
    EXPECT_TRUE(titles("keyword=zzzz").isEmpty()) << "no article holds it";
}

TEST_F(RouteEngineTest, AnArticlePostedToAColumnOpensInIt)
{
    const std::string token = client.signIn("aming");

    // The target is the column's id, so the article is looked for in clipId=103, where it must
    // come first and equal the reply.
    const QJsonObject article = client.postForm("/api/clip/post",
        {{"target", "103"}, {"title", "巷口新开的烧饼铺"}, {"text", "芝麻很香"}}, {{"token", token}})
        .object().value("article").toObject();

    const QJsonObject first = client.get("/api/clip/items?clipId=103&offset=").object().value("articles")
        .toArray().at(0).toObject();
    EXPECT_EQ(first.value("title").toString(), "巷口新开的烧饼铺");
    EXPECT_EQ(first, article);
    const std::string body = "/api/article/body?articleId=" + std::to_string(article.value("id").toInt());
    EXPECT_EQ(client.get(body).object().value("content").toString(), "芝麻很香");
}

// The seller's thousand products: every sort and direction lists each product once, the pinned
// ones first and the rest ordered by the sort's field; a pin with ids joined by "," changes them all.
TEST_F(RouteEngineTest, SortsTheManagedShopByEachFieldAndPinsSeveralAtOnce)
{
    // Pairs the order value sent in the request with the field that the reply should then be
    // sorted by.
    struct Sort {
        const char *order;
        const char *field;
    };
    // Follows a dotted path, so "stat.total" first takes "stat" and then "total" in it. A number
    // given as text is converted, so that "9" sorts below "10".
    const auto valueOf = [](const QJsonObject &product, const QString &field) {
        QJsonValue value = product;
        for (const QString &name : field.split('.'))
            value = value.toObject().value(name);
        return value.isString() ? value.toString().toDouble() : value.toDouble();
    };
    for (const Sort &sort : {Sort{"1", "id"}, Sort{"2", "stat.total"}, Sort{"3", "stock"}}) {
        for (const char *asc : {"1", "0"}) {
            QList<QJsonObject> all;
            QString offset;
            // At 20 products a page, 1000 take 50 requests, which leaves room under the limit of
            // 60.
            for (int pages = 0; pages < 60 && offset != QStringLiteral("-1"); ++pages) {
                const QJsonObject page = client.get(std::string("/api/product/list?itemId=75000&deleted=1&size=20&order=")
                                                    + sort.order + "&asc=" + asc + "&offset=" + offset.toStdString())
                                             .object();
                for (const QJsonValue &item : page.value("items").toArray())
                    all.append(item.toObject());
                offset = QString::number(page.value("next").toInt());
            }
            // Stops the test here when products are missing, before the positions below are read.
            ASSERT_EQ(all.size(), 1000) << sort.order << asc;
            EXPECT_EQ(all.at(0).value("pin").toInt() + all.at(1).value("pin").toInt(), 2);
            const bool descending = QLatin1String(asc) == QLatin1String("0");
            // Starts at 3 because positions 0 and 1 are the pinned products, which stand outside
            // the sort; the first pair compared is 2 and 3. Equal neighbours pass in both
            // directions.
            for (int i = 3; i < all.size(); ++i) {
                const double before = valueOf(all.at(i - 1), sort.field);
                const double after = valueOf(all.at(i), sort.field);
                ASSERT_TRUE(descending ? before >= after : before <= after) << sort.field << " at " << i;
            }
        }
    }

    const std::string token = client.signIn("laochen");
    // One request pins two products, with their ids joined by a comma.
    EXPECT_EQ(client.get("/api/product/pin?productId=75003,75005&pin=1", {{"token", token}}).object().value("code").toInt(), 0);
    const QJsonArray first = client.get("/api/product/list?itemId=75000&deleted=1&order=1&asc=1").object().value("items").toArray();
    QStringList pinned;
    for (int i = 0; i < 4; ++i)
        pinned.append(QString::number(first.at(i).toObject().value("id").toInt()));
    // The pinned products follow the chosen sort among themselves. By ascending id, the new pins
    // 75003 and 75005 come before 75998 and 75999, which the request didn't name.
    EXPECT_EQ(pinned, QStringList({"75003", "75005", "75998", "75999"}));
}

} // namespace
