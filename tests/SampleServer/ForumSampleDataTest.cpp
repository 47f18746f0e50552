/*
 * Checks the boards and their posts on the sample server: the bodies with their markers, the
 * floors and their paging, voice clips, trades, refusals and deletions. The fixture sends GET and
 * form requests and gives back the JSON object, and allFloors joins the pages of a post's floors
 * into one array. Voice uploads go through a separate httplib client as multipart forms. Tests
 * that change data read the list, the count or the clip again afterwards, so they check what the
 * server keeps and not just what it answers.
 */
#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QJsonArray>
#include <QSet>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The feed-style boards: posts with native and HTML bodies, trades, and a post of 500 floors.
class ForumSampleDataTest : public ::testing::Test {
protected:
    // Without headers the request is a guest's; tests pass signedIn(...) where the user matters.
    QJsonObject get(const std::string &target, const httplib::Headers &headers = {})
    {
        return client.get(target, headers).object();
    }
    QJsonObject post(const std::string &path, const httplib::Params &form, const httplib::Headers &headers = {})
    {
        return client.postForm(path, form, headers).object();
    }
    QJsonObject floors(const std::string &query) { return get("/api/article/cmt?type=0&" + query); }
    // Every floor of a post, page after page by the last floor's id.
    QJsonArray allFloors(const std::string &articleId, const std::string &sort)
    {
        // The first request has no maxId, and each later one passes the next value of the reply
        // before, until that is negative. The limit of 40 pages ends the loop if this never
        // happens; at 20 floors a page it leaves room for 800, while the longest post here has 501
        // floors and takes 26 pages.
        QJsonArray all;
        std::string maxId;
        for (int page = 0; page < 40; ++page) {
            const QJsonObject reply =
                floors("articleId=" + articleId + "&sort=" + sort + (maxId.empty() ? "" : "&maxId=" + maxId));
            for (const QJsonValue &floor : reply.value("items").toArray())
                all.append(floor);
            // Read through a variant as 64 bits, so an id sent as a number or as a string gives
            // the same value.
            const qint64 next = reply.value("next").toVariant().toLongLong();
            if (next < 0)
                break;
            maxId = std::to_string(next);
        }
        return all;
    }
    // Signs in anew at each call, so a test that needs the user more than once keeps the headers.
    httplib::Headers signedIn(const std::string &username) { return {{"token", client.signIn(username)}}; }

    // Must come before the client, which takes the port from it when the fixture is built.
    LocalServer server;
    TestHttpClient client{server.port()};
};

TEST_F(ForumSampleDataTest, BoardsOfBothLayoutsListPostsTradesAndAGroupCard)
{
    QHash<int, int> templates;
    for (const QJsonValue &value : get("/api/app/startup").value("columns").toArray())
        templates.insert(value["clipId"].toInt(), value["template"].toInt(-1));
    EXPECT_EQ(templates.value(116), 7) << "layout 128";
    EXPECT_EQ(templates.value(117), 8) << "layout 256, trades";

    const QJsonArray board = get("/api/clip/items?clipId=116&full=1").value("articles").toArray();
    QSet<int> bodyTypes;
    // An article without a type goes in as -1 and so breaks the exact set expected below, where a
    // default of 0 would hide it.
    for (const QJsonValue &article : board)
        bodyTypes.insert(article["type"].toInt(-1));
    EXPECT_EQ(board.size(), 9);
    EXPECT_EQ(bodyTypes, (QSet<int>{0, 1})) << "HTML and native bodies";

    // Keyed by article id, so the open trade 3311 and the closed trade 3312 can be named whatever
    // their place on the page.
    QHash<int, QJsonObject> trades;
    for (const QJsonValue &article : get("/api/clip/items?clipId=117&full=1").value("articles").toArray())
        trades.insert(article["id"].toInt(), article.toObject());
    ASSERT_EQ(trades.size(), 5);
    EXPECT_EQ(trades[3311].value("closed").toInt(), 0);
    EXPECT_EQ(trades[3312].value("closed").toInt(), 1);
    // The product card hangs on the post's creator, not on the post itself, and the first one is
    // read.
    const QJsonObject card = trades[3311].value("creator")["product"].toArray().at(0).toObject();
    EXPECT_EQ(card.value("productId").toString(), "8006");
    EXPECT_EQ(card.value("type").toInt(), 2) << "a group product";
}

TEST_F(ForumSampleDataTest, NativeBodiesCarryEveryMarkerKindAndBrokenOnes)
{
    const QString body = get("/api/article/body?type=textwithimage&articleId=3301").value("content").toString();
    // These are pieces of raw marker text that must reach the app unchanged, the broken ones
    // included. The link 步道线路图 goes on to an address after its title, while 半截链接 closes right
    // after it.
    for (const char *marker : {"##jurvanImageTag##forum.640.480.0.41##jurvanImageTag##", "##jurvanQuoteTag##\nid=601",
                               "##jurvanLinkTag##0|", "##jurvanLinkTag##1|步道线路图|http", "##jurvanLinkTag##2|",
                               "##jurvanTopicTag##云溪夜跑##jurvanTopicTag##", "##jurvanLinkTag##1|半截链接##jurvanLinkTag##",
                               "##jurvanQuoteTag##999##jurvanQuoteTag##", "forum.640.480.0.99"})
        EXPECT_TRUE(body.contains(QString::fromUtf8(marker))) << marker;

    const QString broken = get("/api/article/body?type=textwithimage&articleId=3302").value("content").toString();
    const qsizetype unclosed = broken.lastIndexOf("##jurvanLinkTag##");
    ASSERT_GE(unclosed, 0);
    EXPECT_EQ(broken.indexOf("##jurvanLinkTag##", unclosed + 1), -1) << "the last link marker is never closed";
}

TEST_F(ForumSampleDataTest, AnHtmlBodyOverTwoMegabytesIsGeneratedWhole)
{
    // The HttpResult is kept whole because the size is checked on the raw reply and the rest on
    // the parsed object.
    const HttpResult reply = client.get("/api/article/body?type=textwithimage&articleId=3304");
    const QJsonObject article = reply.object();
    const QString content = article.value("content").toString();

    // More than 2,097,152 bytes.
    EXPECT_GT(reply.body.size(), 2 * 1024 * 1024);
    EXPECT_EQ(article.value("type").toInt(-1), 0);
    EXPECT_TRUE(content.startsWith("<html>"));
    EXPECT_TRUE(content.contains("href='http://api.welm.net/css/1201.css'")) << "the style sheet the app swaps";
    EXPECT_TRUE(content.contains("<body>")) << "the tag the app gives its classes";
    // The closing tags show that the long body was not cut off on its way.
    EXPECT_TRUE(content.endsWith("</body></html>"));
    // The body repeats one piece of text with a running number, so the high number 6000 shows that
    // the copies go on that far.
    EXPECT_TRUE(content.contains("第6000条巷子")) << "every copy numbered";
    // No copy may keep the placeholder where its number belongs.
    EXPECT_FALSE(content.contains("{i}"));
}

TEST_F(ForumSampleDataTest, FiveHundredFloorsPageByTheLastIdInEitherOrder)
{
    // Sort 1 starts at floor 1, sort 0 at the newest floor.
    const QJsonArray oldestFirst = allFloors("3305", "1");
    const QJsonArray newestFirst = allFloors("3305", "0");
    // The sizes are asserted first, so a short list ends the test with one failure instead of
    // hundreds from the loop below.
    ASSERT_EQ(oldestFirst.size(), 500);
    ASSERT_EQ(newestFirst.size(), 500);
    // Each place is checked against its floor number: index 0 must be floor 1 in one list and
    // floor 500 in the other, index 499 the reverse. A floor lost or repeated where two pages meet
    // would shift all that follow.
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(oldestFirst.at(i)["floor"].toInt(), i + 1);
        EXPECT_EQ(newestFirst.at(i)["floor"].toInt(), 500 - i);
    }

    // The kinds overlap, so the four counts add up to 800 for 500 floors: a floor with text, a
    // picture and a quote is counted three times.
    int voices = 0, pictures = 0, replies = 0, texts = 0;
    for (const QJsonValue &floor : oldestFirst) {
        // A voice floor must also have a length; type 1 alone is not enough.
        voices += floor["type"].toInt() == 1 && floor["seconds"].toInt() > 0 ? 1 : 0;
        pictures += floor["images"].toString().isEmpty() ? 0 : 1;
        // A floor counts as a reply when its quote names somebody.
        replies += floor["quote"]["name"].toString().isEmpty() ? 0 : 1;
        texts += floor["text"].toString().isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(voices, 100);
    EXPECT_EQ(pictures, 200);
    EXPECT_EQ(replies, 150);
    EXPECT_EQ(texts, 350);

    const QJsonObject first = floors("articleId=3305&sort=1");
    EXPECT_EQ(first.value("items").toArray().size(), 20);
    EXPECT_FALSE(first.value("users").toArray().isEmpty()) << "the authors of the page";
}

TEST_F(ForumSampleDataTest, FloorsFilterByAuthorAndEndAtOnePage)
{
    // The author filter is a user id. The ids in between, such as 61003, must be left out, and
    // next must end the list.
    const QJsonObject authors = floors("articleId=3301&sort=1&author=2001");
    QList<int> ids;
    for (const QJsonValue &floor : authors.value("items").toArray())
        ids.append(floor["id"].toInt());
    EXPECT_EQ(ids, (QList<int>{61002, 61004}));
    EXPECT_EQ(authors.value("next").toInt(), -1);

    // A post without floors answers with an empty list and -1, not with an error.
    const QJsonObject none = floors("articleId=3304&sort=1");
    EXPECT_TRUE(none.value("items").toArray().isEmpty());
    EXPECT_EQ(none.value("next").toInt(), -1);
}

TEST_F(ForumSampleDataTest, AFloorPostedWithAReplyLeadsTheNewestFirstList)
{
    const httplib::Headers aming = signedIn("aming");
    // The commentId names the floor replied to, and the quote in the answer must carry that
    // floor's author. Several pictures travel in one field, joined by semicolons.
    const QJsonObject posted = post("/api/article/comment",
                                    {{"articleId", "3305"}, {"commentId", "60499"}, {"text", "好看"}, {"type", "1"},
                                     {"images", "up1.640.480.0.1;up1.640.480.0.2"}},
                                    aming);
    EXPECT_EQ(posted.value("result").toInt(-1), 0);
    const QJsonObject comment = posted.value("comment").toObject();
    EXPECT_EQ(comment["quote"]["name"].toString(), "南山骑行者");
    EXPECT_EQ(comment["images"].toString(), "up1.640.480.0.1;up1.640.480.0.2");

    const QJsonObject newest = floors("articleId=3305&sort=0").value("items").toArray().at(0).toObject();
    EXPECT_EQ(newest.value("id"), comment.value("id"));
    // One more than the 500 floors of the sample data, so the new floor was added and took no
    // other's place.
    EXPECT_EQ(allFloors("3305", "1").size(), 501);
}

TEST_F(ForumSampleDataTest, AVoiceFloorIsListedAndServedAsItsClip)
{
    // Each entry is name, content, file name and content type. The plain fields leave the last two
    // empty, and only the recording is sent as a file.
    httplib::MultipartFormDataItems items{{"articleId", "3301", "", ""},
                                          {"type", "1", "", ""},
                                          {"len", "35", "", ""},
                                          {"commentId", "61003", "", ""},
                                          {"data", "voice", "voice.caf", "audio/ilbc"}};
    const std::string token = client.signIn("xiaoyu");
    httplib::Client raw("127.0.0.1", server.port());
    const auto reply = raw.Post("/api/audio/upload", {{"token", token}}, items);
    // The result holds no response if the request itself failed, so it must be checked before it
    // is read through the arrow.
    ASSERT_TRUE(reply);
    // The raw reply is wrapped in an HttpResult so that object() parses it like the replies of the
    // test client.
    const QJsonObject voice = HttpResult{true, reply->status, "", QByteArray::fromStdString(reply->body), ""}.object();
    EXPECT_EQ(voice.value("code").toInt(-1), 0);
    // The seconds are the len sent with the form, not a length measured from the data, which is
    // just the word voice.
    EXPECT_EQ(voice.value("seconds").toInt(), 35);
    EXPECT_EQ(voice["quote"]["name"].toString(), "南山骑行者");

    // Sorted newest first, so the floor made by the upload must be at the front.
    const QJsonArray listed = floors("articleId=3301&sort=0").value("items").toArray();
    EXPECT_EQ(listed.at(0)["id"], voice.value("id"));
    const std::string clip = "/api/audio?audioId=" + std::to_string(voice.value("id").toInt());
    // The clip is served as MP3, though it was uploaded as audio/ilbc.
    EXPECT_EQ(client.get(clip).contentType, "audio/mpeg");
    EXPECT_EQ(client.get("/api/audio?audioId=61004").status, 200) << "a voice floor of the data";
    EXPECT_EQ(client.get("/api/audio?audioId=61001").status, 404) << "a text floor is no clip";
}

// A voice comment on an article is kept among the clips, which hold floors' clips too: its new id
// is no floor's, so the text floor of that number stays a text floor and not a clip.
TEST_F(ForumSampleDataTest, ANewVoiceCommentTakesAnIdNoOtherRecordHolds)
{
    // No commentId this time, and the target is an article, not a board post.
    httplib::MultipartFormDataItems items{{"articleId", "3013", "", ""},
                                          {"type", "1", "", ""},
                                          {"len", "12", "", ""},
                                          {"data", "voice", "voice.caf", "audio/ilbc"}};
    const std::string token = client.signIn("xiaoyu");
    httplib::Client raw("127.0.0.1", server.port());
    const auto reply = raw.Post("/api/audio/upload", {{"token", token}}, items);
    ASSERT_TRUE(reply);
    const QJsonObject voice = HttpResult{true, reply->status, "", QByteArray::fromStdString(reply->body), ""}.object();
    ASSERT_EQ(voice.value("code").toInt(-1), 0);
    // The new id is compared with every floor of 3315, on all its pages.
    for (const QJsonValue &floor : allFloors("3315", "1"))
        EXPECT_NE(floor["id"].toInt(), voice.value("id").toInt()) << "a floor of 3315 holds the id";
    EXPECT_EQ(client.get("/api/audio?audioId=61603").status, 404) << "a text floor is no clip";
}

TEST_F(ForumSampleDataTest, TheAuthorChangesATradeAndGetsThePostBack)
{
    const httplib::Headers aming = signedIn("aming");
    // The trade call takes the item id, 13311, and the answer names the article, 3311.
    const QJsonObject closed = get("/api/article/trade?action=close&itemId=13311", aming);
    EXPECT_EQ(closed.value("code").toInt(-1), 0);
    EXPECT_EQ(closed.value("id").toInt(), 3311);
    EXPECT_EQ(closed.value("closed").toInt(), 1);
    EXPECT_FALSE(closed.value("content").toString().isEmpty()) << "the whole post";

    const httplib::Headers xiaoyu = signedIn("xiaoyu");
    // Trade 13312 starts out closed and is opened here by its own author. The default of -1
    // matters because the expected value is 0.
    EXPECT_EQ(get("/api/article/trade?action=open&itemId=13312", xiaoyu).value("closed").toInt(-1), 0);
}

TEST_F(ForumSampleDataTest, RefusalsOfTheForumCalls)
{
    const httplib::Headers aming = signedIn("aming");
    // Holds the reply itself, not the request: the calls are made, in order, while the table below
    // is built, and all of them are done before the first check.
    struct Refusal {
        const char *what;
        QJsonObject reply;
        const char *key;
        int code;
    };
    // The trade codes tell the reasons apart: 1 for signed out, 2 for a missing action and 3 for a
    // post that is not the user's own, which includes a post that nobody has.
    const Refusal refusals[] = {
        {"trade of another's post", get("/api/article/trade?action=open&itemId=13312", aming), "code", 3},
        {"trade of nobody's post", get("/api/article/trade?action=close&itemId=13313", aming), "code", 3},
        {"trade without an action", get("/api/article/trade?itemId=13311", aming), "code", 2},
        {"trade signed out", get("/api/article/trade?action=close&itemId=13311"), "code", 1},
        {"like of a locked post", post("/api/article/like", {{"articleId", "3302"}, {"itemId", "13302"}}), "result", 1},
        {"unlike of a locked post", post("/api/article/reset", {{"articleId", "3302"}}), "result", 1},
        {"report of a locked post", get("/api/user/inform?type=3&id=3302&itemId=13302"), "result", 1},
        {"report of a floor", post("/api/user/inform", {{"type", "2"}, {"id", "61101"}}), "result", 1},
        {"comment on a locked post", post("/api/article/comment", {{"articleId", "3302"}, {"text", "好"}}, aming), "result", 1},
        {"empty comment", post("/api/article/comment", {{"articleId", "3301"}, {"type", "1"}}, aming), "result", 2},
        {"delete another's floor", get("/api/user/removeComment?commentId=61003", aming), "code", 1},
        {"delete another's post", get("/api/user/removeItem?itemId=13302", aming), "code", 1},
    };
    for (const Refusal &refusal : refusals) {
        EXPECT_EQ(refusal.reply.value(refusal.key).toInt(-1), refusal.code) << refusal.what;
        // Each refusal must also bring a message, so that the app has something to show.
        EXPECT_FALSE(refusal.reply.value("message").toString().isEmpty()) << refusal.what;
    }
    // The same like and report work on post 3301, also without signing in, so the refusals above
    // come from the lock on 3302 and not from the guest.
    EXPECT_EQ(post("/api/article/like", {{"articleId", "3301"}}).value("result").toInt(-1), 0);
    EXPECT_EQ(get("/api/user/inform?type=3&id=3301&itemId=13301").value("result").toInt(-1), 0);
}

TEST_F(ForumSampleDataTest, AuthorsAndEditorsDeleteFloorsAndPosts)
{
    const httplib::Headers aming = signedIn("aming");
    // The user deletes a floor of his own; floor 61003 is another's, and only the editor can
    // remove it.
    EXPECT_EQ(get("/api/user/removeComment?commentId=61002", aming).value("code").toInt(-1), 0);
    const httplib::Headers editor = signedIn("xiaobian");
    EXPECT_EQ(get("/api/user/removeComment?commentId=61003", editor).value("code").toInt(-1), 0);
    QSet<int> left;
    for (const QJsonValue &floor : floors("articleId=3301&sort=1").value("items").toArray())
        left.insert(floor["id"].toInt());
    EXPECT_FALSE(left.contains(61002));
    EXPECT_FALSE(left.contains(61003));
    // The post had seven floors and two are gone.
    EXPECT_EQ(left.size(), 5);

    EXPECT_EQ(get("/api/user/removeItem?itemId=13311", aming).value("code").toInt(-1), 0);
    // The board of five trades is down to four.
    EXPECT_EQ(get("/api/clip/items?clipId=117").value("articles").toArray().size(), 4);
}

// Every post of the boards lists as many floors as it counts, so no post says "没有回帖" over a
// count of three.
TEST_F(ForumSampleDataTest, EveryBoardPostListsTheFloorsItCounts)
{
    for (const char *clipId : {"116", "117"}) {
        for (const QJsonValue &article : get(std::string("/api/clip/items?clipId=") + clipId).value("articles").toArray()) {
            const std::string id = std::to_string(article["id"].toInt());
            // The floors are counted by reading every page, so post 3305 takes 25 requests for its
            // 500 floors.
            EXPECT_EQ(allFloors(id, "1").size(), article["stat"]["comments"].toInt()) << id;
        }
    }
}

// A comment takes the next floor, and what the post counts grows with it, so a refresh keeps the
// count: board posts (the large body too), forum posts and articles alike.
TEST_F(ForumSampleDataTest, ACommentTakesTheNextFloorAndItsPostCountsIt)
{
    struct Case
    {
        const char *what;
        std::string articleId;
        // Fetches the count anew at each call, so the same function gives the value before and
        // after the comment.
        std::function<int()> count;
    };
    // Returns a function bound to one id. The inner lambda must copy the id, because it runs after
    // this call has returned and the reference may be gone by then.
    const auto bodyCount = [this](const std::string &id) {
        return [this, id] {
            return get("/api/article/body?articleId=" + id).value("stat").toObject().value("comments").toInt();
        };
    };
    // A forum post's count is read from the first page of the list, so the post has to be on it. A
    // post not found there gives -1, which no real count can be.
    const auto forumCount = [this](const std::string &id) {
        return [this, id] {
            for (const QJsonValue &post : get("/api/contrib/list?offset=").value("contribs").toArray())
                if (std::to_string(post["id"].toInt()) == id)
                    return post["stat"]["comments"].toInt();
            return -1;
        };
    };
    const Case cases[] = {
        {"board post", "3301", bodyCount("3301")},
        {"board post with a large body", "3304", bodyCount("3304")},
        {"forum post", "5002", forumCount("5002")},
        {"article", "3002", bodyCount("3002")},
    };
    const httplib::Headers aming = signedIn("aming");
    for (const Case &c : cases) {
        // Read before the comment is posted, so the test needs no fixed numbers. Post 3304 has no
        // floors: its count goes from 0 to 1 and the new comment is floor 1.
        const int before = c.count();
        const QJsonObject posted = post("/api/article/comment", {{"articleId", c.articleId}, {"text", "顶一下"}}, aming);
        // Without a posted comment the two checks below would mean nothing, so a refusal ends the
        // test here.
        ASSERT_EQ(posted.value("result").toInt(-1), 0) << c.what;
        EXPECT_EQ(posted.value("comment").toObject().value("floor").toInt(), before + 1) << c.what;
        EXPECT_EQ(c.count(), before + 1) << c.what;
    }
}

} // namespace
