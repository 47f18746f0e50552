/*
 * Checks the discussion lists, the block list, the post actions and the board columns of the
 * sample server. Tests name a user by username, or leave it empty for a guest, and the fixture
 * signs that user in at the first need and keeps the token. Most checks turn a JSON array into a
 * list of ids with idsOf and compare it with the expected ids, order included. The actions change
 * the server's data, so their calls run in the order of the table and the lists are read again
 * afterwards.
 */
#include "SampleRecords.h"
#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QJsonArray>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The discussion area's menu lists, the boards' columns and the 1,000-record lists, as the app reads them.
class ForumListsSampleDataTest : public ::testing::Test {
protected:
    QJsonObject get(const std::string &target, const std::string &username = {})
    {
        return client.get(target, headersOf(username)).object();
    }
    QJsonObject post(const std::string &path, const httplib::Params &form, const std::string &username)
    {
        return client.postForm(path, form, headersOf(username)).object();
    }
    // An empty username gives no headers, so the request goes out as a guest's. Any other name is
    // signed in once per test, and later calls reuse its token.
    httplib::Headers headersOf(const std::string &username)
    {
        if (username.empty())
            return {};
        if (!tokens.contains(username))
            tokens[username] = client.signIn(username);
        return {{"token", tokens[username]}};
    }

    LocalServer server;
    TestHttpClient client{server.port()};
    std::map<std::string, std::string> tokens;
};

TEST_F(ForumListsSampleDataTest, EachMenuModeAnswersItsOwnList)
{
    struct Mode {
        const char *what;
        const char *query;
        const char *username;
        QStringList ids;
        // Whether the reply carries "counts" at all, whatever the values in it.
        bool counted;
    };
    // The ids are in the order the server must send them. With filter=0 the two pinned posts, 5009
    // and 5017, lead the list.
    const Mode modes[] = {
        // New activity ("counts") is a signed-in user's own: a guest gets none.
        {"活跃讨论", "type=0&filter=1", "", {"5017", "5019", "5018", "5002", "5003", "5006", "5012", "5015"}, false},
        {"全部帖子", "type=0&filter=0", "",
         {"5009", "5017", "5020", "5019", "5018", "5001", "5002", "5003", "5004", "5005"}, false},
        {"全部帖子, signed in", "type=0&filter=0", "xiaoyu",
         {"5009", "5017", "5020", "5019", "5018", "5001", "5002", "5003", "5004", "5005"}, true},
        {"只看精华", "type=2&filter=0", "", {"5017", "5018", "5002", "5008"}, false},
        {"我参与的", "type=0&filter=2", "aming", {"5017", "5019", "5018", "5006", "5014"}, true},
        {"我参与的, nothing joined", "type=0&filter=2", "xiaobian", {}, true},
        {"我参与的, signed out", "type=0&filter=2", "", {}, false},
    };
    for (const Mode &mode : modes) {
        const QJsonObject reply = get(std::string("/api/contrib/list?") + mode.query, mode.username);
        const QJsonArray posts = reply.value("contribs").toArray();
        EXPECT_EQ(idsOf(posts), mode.ids) << mode.what;
        // The key is looked for, not its value, so a signed-in user who joined nothing still has
        // to get "counts".
        EXPECT_EQ(reply.contains("counts"), mode.counted) << mode.what;
        // The app takes the authors from the users beside the posts, so each post's creator must
        // be among the userIds of the same reply.
        const QStringList users = idsOf(reply.value("users").toArray(), "userId");
        for (const QString &creator : idsOf(posts, "creator"))
            EXPECT_TRUE(users.contains(creator)) << mode.what << " " << creator.toStdString();
        // An empty list must also say that no page follows, or a reader would go on asking.
        if (mode.ids.isEmpty())
            EXPECT_EQ(reply.value("next").toInt(), -1) << mode.what;
    }
}

TEST_F(ForumListsSampleDataTest, TheBoardHoldsPostsOfEveryKind)
{
    // The first page holds ten posts, so offset=10 goes on right after it. Both pages are joined
    // because the kinds checked below are spread over them.
    QJsonArray posts = get("/api/contrib/list").value("contribs").toArray();
    for (const QJsonValue &post : get("/api/contrib/list?offset=10").value("contribs").toArray())
        posts.append(post);

    QSet<int> pictureCounts;
    QSet<int> pinned;
    QSet<int> featured;
    // These flags are set by any one post that fits, so the test does not depend on which post it
    // is.
    bool longTextWithEmoji = false;
    bool voicePreview = false;
    bool moreCommentsThanPreviews = false;
    for (const QJsonValue &value : posts) {
        const QJsonObject post = value.toObject();
        const int id = post.value("id").toInt();
        pictureCounts.insert(int(post.value("imageIds").toArray().size()));
        if (post.value("pin").toInt() == 1)
            pinned.insert(id);
        // Types 2 and 3 both count as featured. The set expected below holds the same four posts
        // as the type=2 list of the menu test.
        if (post.value("type").toInt() == 2 || post.value("type").toInt() == 3)
            featured.insert(id);
        const QString text = post.value("text").toString();
        // The size counts UTF-16 units, not visible characters. The family emoji alone takes 8:
        // three surrogate pairs and two joiners. It shows as one sign, so it tests whether a text
        // is cut in the middle.
        longTextWithEmoji |= text.size() > 150 && text.contains(QString::fromUtf8("👨‍👩‍👧"));
        const QJsonArray previews = post.value("comments").toArray();
        for (const QJsonValue &comment : previews)
            voicePreview |= comment["type"].toInt() == 1 && comment["seconds"].toInt() > 0;
        // The count must be above 3 while exactly 3 previews are sent, for instance 5 comments
        // with 3 shown.
        moreCommentsThanPreviews |= post["stat"]["comments"].toInt() > 3 && previews.size() == 3;
    }
    // Needs at least one post for each number of pictures from 0 to 10, eleven cases in all.
    for (int count = 0; count <= 10; ++count)
        EXPECT_TRUE(pictureCounts.contains(count)) << count << " pictures";
    EXPECT_EQ(pinned, (QSet<int>{5009, 5017}));
    EXPECT_EQ(featured, (QSet<int>{5017, 5018, 5002, 5008}));
    EXPECT_TRUE(longTextWithEmoji);
    EXPECT_TRUE(voicePreview);
    EXPECT_TRUE(moreCommentsThanPreviews);
}

TEST_F(ForumListsSampleDataTest, OwnBlockedAndOneUsersListsPage)
{
    // An empty offset asks for the first page.
    const QJsonObject own = get("/api/contrib/byme?offset=", "aming");
    EXPECT_EQ(idsOf(own.value("contribs").toArray()), (QStringList{"5004", "5013"}));
    EXPECT_EQ(own["counts"]["star"].toInt(), 2);

    const QJsonObject blocked = get("/api/contrib/listBlock?offset=", "aming");
    EXPECT_EQ(idsOf(blocked.value("items").toArray(), "userId"), (QStringList{"2006", "2007", "2008", "2010"}));
    // Four users were sent, so the next offset is 4, and the second request must go on with the
    // fifth. The two pages together hold six blocked users, none of them twice.
    EXPECT_EQ(blocked.value("next").toInt(), 4);
    const QJsonObject rest = get("/api/contrib/listBlock?offset=4", "aming");
    EXPECT_EQ(idsOf(rest.value("items").toArray(), "userId"), (QStringList{"2005", "2004"}));
    EXPECT_EQ(rest.value("next").toInt(), -1);
    // The block list belongs to the user who asks: another user's is empty.
    EXPECT_TRUE(get("/api/contrib/listBlock?offset=", "xiaoyu").value("items").toArray().isEmpty());

    EXPECT_EQ(idsOf(get("/api/contrib/byUser?userId=2003").value("contribs").toArray()),
              (QStringList{"5017", "5001", "5007", "5016"}));
    const QJsonObject nobody = get("/api/contrib/byUser?userId=2007");
    EXPECT_TRUE(nobody.value("contribs").toArray().isEmpty()) << "星河 has written no post";
    EXPECT_EQ(nobody.value("next").toInt(), -1);
}

TEST_F(ForumListsSampleDataTest, PostActionsAnswerAndRefuse)
{
    // A call with a form is a POST; the others are GETs.
    struct Call {
        const char *what;
        std::string target;
        httplib::Params form;
        std::string username;
        // The field that holds the outcome: some calls answer with "result", others with "code".
        const char *key;
        int code;
        bool message; // the reply names its outcome
    };
    // The order matters, since later calls meet what earlier ones left: user 2006 can be unblocked
    // once, and the same call again is refused.
    const Call calls[] = {
        {"block", "/api/contrib/block", {{"uid", "2002"}}, "aming", "result", 0, false},
        {"block without a user", "/api/contrib/block", {{"text", ""}}, "aming", "result", 2, true},
        {"block an unknown user", "/api/contrib/block", {{"uid", "9999"}}, "aming", "result", 1, true},
        {"unblock", "/api/contrib/removeBlock", {{"uid", "2006"}}, "aming", "result", 0, false},
        {"unblock again", "/api/contrib/removeBlock", {{"uid", "2006"}}, "aming", "result", 1, true},
        {"destroy own post", "/api/contrib/destroy?contribId=5013", {}, "aming", "code", 0, false},
        {"destroy another's", "/api/contrib/destroy?contribId=5001", {}, "aming", "code", 1, true},
        {"an editor destroys another's", "/api/contrib/destroy?contribId=5016", {}, "xiaobian", "code", 0, false},
        {"delete own board post", "/api/user/removeItem?itemId=13301", {}, "aming", "code", 0, true},
        {"delete another's", "/api/user/removeItem?itemId=13315", {}, "aming", "code", 1, true},
        {"delete the pinned notice", "/api/user/removeItem?itemId=13314", {}, "xiaobian", "code", 4, false},
        {"report a post", "/api/user/inform", {{"type", "1"}, {"id", "5018"}}, "", "result", 0, false},
        {"like", "/api/article/like", {{"articleId", "5018"}, {"share", "0"}}, "aming", "result", 0, false},
        {"take the like back", "/api/article/reset", {{"articleId", "5018"}}, "aming", "result", 0, false},
    };
    for (const Call &call : calls) {
        // An empty form makes the call a GET. This is why the block without a user still sends an
        // empty text field: it has to stay a POST.
        const QJsonObject reply = call.form.empty() ? get(call.target, call.username)
                                                    : post(call.target, call.form, call.username);
        // The default of -1 keeps a reply that lacks the field from passing as 0.
        EXPECT_EQ(reply.value(call.key).toInt(-1), call.code) << call.what;
        // This works both ways: a message that should not be there fails the test too.
        EXPECT_EQ(!reply.value("message").toString().isEmpty(), call.message) << call.what;
    }
    // The user blocked in the first call now leads the list, ahead of those blocked before.
    EXPECT_EQ(idsOf(get("/api/contrib/listBlock?offset=", "aming").value("items").toArray(), "userId").first(), "2002");
    // The user had 5004 and 5013, and 5013 was destroyed above.
    EXPECT_EQ(idsOf(get("/api/contrib/byme?offset=", "aming").value("contribs").toArray()), QStringList{"5004"});
    // Item 13301 was deleted by its item id; the column lists the same post as article 3301.
    EXPECT_FALSE(idsOf(get("/api/clip/items?clipId=116").value("articles").toArray()).contains("3301"));
}

TEST_F(ForumListsSampleDataTest, BoardColumnsCarryTagsPinsHeadlinesAndHotComments)
{
    struct Board {
        int clipId;
        int tagId;
        // Article ids expected under the tag, in order. The headlines below are item ids instead,
        // such as 13307 for article 3307.
        QStringList tagged;
        QStringList pinned;
        QStringList headlines;
        QString voiceFrom; // a post whose hot comments include a voice one
    };
    const Board boards[] = {
        {116, 71, {"3309", "3307", "3301", "3305"}, {"3306"}, {"13307", "13308"}, "3309"},
        {117, 81, {"3315", "3311", "3312"}, {"3314"}, {"13315"}, "3315"},
        {105, 92, {"3004", "3012", "3028"}, {},
         {"13004", "13008", "13012", "13016", "13020", "13024", "13028"}, "3004"},
    };
    for (const Board &board : boards) {
        const std::string column = "/api/clip/items?clipId=" + std::to_string(board.clipId);
        const QJsonObject page = get(column);
        EXPECT_FALSE(page["clip"]["tags"].toArray().isEmpty()) << board.clipId;
        // The same column asked for again with a tag; the pins, headlines and comments are checked
        // on the page without one.
        const QJsonObject tagged = get(column + "&tagId=" + std::to_string(board.tagId));
        EXPECT_EQ(idsOf(tagged.value("articles").toArray()), board.tagged) << board.clipId;
        EXPECT_EQ(idsOf(page.value("headlines").toArray(), "itemId"), board.headlines) << board.clipId;
        for (const QJsonValue &headline : page.value("headlines").toArray())
            EXPECT_FALSE(headline["imageId"].toString().isEmpty()) << "a headline without a picture is dropped";

        // One pass over the page gathers the pinned posts and the comments of voiceFrom. If that
        // post is not on the page, hot stays empty and the voice check below fails.
        QStringList pinned;
        QJsonArray hot;
        for (const QJsonValue &article : page.value("articles").toArray()) {
            if (article["pin"].toInt() == 1)
                pinned.append(article["id"].toVariant().toString());
            if (article["id"].toVariant().toString() == board.voiceFrom)
                hot = article["comments"].toArray();
        }
        EXPECT_EQ(pinned, board.pinned) << board.clipId;
        QString voice;
        // Comments of type 1 are voice ones. If there are several, the last one is used.
        for (const QJsonValue &comment : hot) {
            if (comment["type"].toInt() == 1)
                voice = comment["id"].toVariant().toString();
        }
        // Stops here when no voice comment was found, since the request below needs its id.
        ASSERT_FALSE(voice.isEmpty()) << board.clipId;
        EXPECT_EQ(client.get("/api/audio?audioId=" + voice.toStdString() + "&type=mp3").status, 200) << board.clipId;
    }
}

TEST_F(ForumListsSampleDataTest, ColumnsOfOtherTypesListTheBoardsPostsByTag)
{
    QStringList feed;
    // A feed item wraps its article, so the id lies one level deeper than in a column.
    for (const QJsonValue &item : get("/api/user/feeds?full=1&tagId=71").value("items").toArray())
        feed.append(item["article"]["id"].toVariant().toString());
    // The same posts in the same order as the board's own column gives for tag 71.
    EXPECT_EQ(feed, (QStringList{"3309", "3307", "3301", "3305"}));

    const QJsonArray liked = get("/api/my/liked?full=1&tagId=71", "aming").value("articles").toArray();
    // Only the liked ones of the four posts with this tag are left.
    EXPECT_EQ(idsOf(liked), (QStringList{"3309", "3301"}));
    EXPECT_FALSE(liked.at(0)["comments"].toArray().isEmpty()) << "hot comments";
}

} // namespace
