/*
 * Queries the sample server's JSON routes as several sample accounts and compares the answers with
 * tables of expected ids, cursors and flags. Requests go through the fixture's helpers, which sign
 * an account in on its first request and send its token with the later ones. Tests that change
 * something post first and then read the result back through a GET route, often as a second
 * account too. Expected values are often held as QJsonValue, because the routes differ in whether
 * they send a number, a text or no key, and the client must cope with each.
 */
#include "SampleRecords.h"
#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Other users' homes and lists, the profile editor's changes, the score rules and the comment
// messages of the message detail, as the sample accounts see them.
class UserHomesSampleDataTest : public ::testing::Test {
protected:
    // Signs in on the first request of a name and reuses that token afterwards, so an account's
    // writes and reads within a test share one session.
    httplib::Headers as(const std::string &username)
    {
        // An empty name means signed out: no token header is sent at all.
        if (username.empty())
            return {};
        if (!tokens.contains(username))
            tokens[username] = client.signIn(username);
        return {{"token", tokens[username]}};
    }
    // Returns a QJsonValue rather than an object because some routes answer with a bare array, as
    // the score rules do.
    QJsonValue get(const std::string &target, const std::string &username = {})
    {
        return client.get(target, as(username)).json();
    }
    QJsonObject post(const std::string &path, const httplib::Params &form, const std::string &username)
    {
        return client.postForm(path, form, as(username)).object();
    }
    QJsonObject userInfo(const std::string &userId, const std::string &viewer)
    {
        return get("/api/user/info?userId=" + userId, viewer).toObject();
    }

    // The order of these members matters: the client's initializer reads the server's port, and on
    // teardown the client goes before the server it talks to.
    LocalServer server;
    TestHttpClient client{server.port()};
    std::map<std::string, std::string> tokens;
};

// Both flags are read from the viewer's side. Between aming and 2005 the block is mutual, so aming
// sees 1 and 1, while xiaoyu sees only blocked set on the same user and a signed-out viewer sees 0
// and 0.
TEST_F(UserHomesSampleDataTest, AUsersRecordSaysWhoBlockedWhomAsTheViewerSeesIt)
{
    struct Case {
        const char *viewer;
        const char *userId;
        int block;   // the viewer blocked the user
        int blocked; // the user blocked the viewer
    };
    const Case cases[] = {
        {"aming", "2003", 0, 0}, {"aming", "2004", 1, 0}, {"aming", "2005", 1, 1},
        {"aming", "2009", 0, 1}, {"xiaoyu", "2005", 0, 1}, {"", "2005", 0, 0},
    };
    for (const Case &c : cases) {
        const QJsonObject user = userInfo(c.userId, c.viewer);
        EXPECT_EQ(textOf(user.value("userId")), QString::fromLatin1(c.userId));
        // Comparing with a QJsonValue checks the type as well: the text "1" or a missing key
        // fails, which toInt() would hide for an expected 0.
        EXPECT_EQ(user.value("block"), QJsonValue(c.block)) << c.viewer << " sees " << c.userId;
        EXPECT_EQ(user.value("blocked"), QJsonValue(c.blocked)) << c.viewer << " sees " << c.userId;
    }
    EXPECT_EQ(userInfo("77", "aming").value("result").toInt(), 1) << "an unknown user is refused";

    // A block shows on both sides and is listed once however often it is sent.
    for (int times = 0; times < 2; ++times)
        EXPECT_EQ(post("/api/contrib/block", {{"uid", "2003"}}, "aming").value("result").toInt(-1), 0);
    EXPECT_EQ(userInfo("2003", "aming").value("block").toInt(), 1);
    // The same block from the other end: aming is 2001 and chake is 2003, so chake must now find
    // 2001 marked as having blocked them.
    EXPECT_EQ(userInfo("2001", "chake").value("blocked").toInt(), 1);
    QStringList blocked;
    // The empty offset asks for the first page and 4 for the one after it. Both are pooled, since
    // a second entry for 2003 could otherwise hide on the page not read.
    for (const std::string offset : {"", "4"})
        blocked += idsOf(get("/api/contrib/listBlock?offset=" + offset, "aming")["items"].toArray(), "userId");
    EXPECT_EQ(blocked.count(QStringLiteral("2003")), 1) << blocked.join(',').toStdString();
    // Where 0 is expected, the default of -1 makes an answer without a numeric result fail; plain
    // toInt() would turn it into 0 and pass.
    EXPECT_EQ(post("/api/contrib/removeBlock", {{"uid", "2003"}}, "aming").value("result").toInt(-1), 0);
    EXPECT_EQ(userInfo("2003", "aming").value("block").toInt(), 0);
    EXPECT_EQ(post("/api/contrib/block", {}, "aming").value("result").toInt(), 2) << "a block without a user";
}

// The group buys of a user's record are products of that user's shops; only type 2 are group buys.
TEST_F(UserHomesSampleDataTest, HomesListGroupBuysShowLikesAndShopsWithAndWithoutAPhone)
{
    // The two QJsonValue fields let a row ask for a number, a text or no key at all, since value()
    // gives Undefined for an absent key. So showLike must be the number 0 for 2004 but absent for
    // 2002.
    struct Case {
        const char *userId;
        QStringList groupBuys;
        QJsonValue nextProduct;
        QJsonValue showLike;
        QStringList shops;
        QStringList shopsWithPhone;
    };
    const Case cases[] = {
        {"2001", {"8006", "8010"}, "3", 1, {"6003", "6006"}, {"6003"}},
        {"2003", {}, "-1", 1, {"6001"}, {"6001"}},
        // qixing also keeps shops of the shop street (every sixth, from 6102), without a phone.
        {"2004", {}, QJsonValue::Undefined, 0,
         {"6004", "6102", "6108", "6114", "6120", "6126", "6132", "6138", "6144", "6150"}, {"6004"}},
        {"2002", {}, QJsonValue::Undefined, QJsonValue::Undefined, {"6002"}, {"6002"}},
    };
    for (const Case &c : cases) {
        const QJsonObject user = userInfo(c.userId, "xiaoyu");
        QStringList groupBuys;
        for (const QJsonValue &product : user.value("product").toArray()) {
            // Each listed product is looked up again by id and type, and its shop must name this
            // user as owner. This holds for products of other types too, so an empty groupBuys
            // list means no product of type 2, not an empty product list.
            const std::string id = textOf(product["productId"]).toStdString();
            const QJsonObject record = get("/api/product/info?productId=" + id + "&type=" + textOf(product["type"]).toStdString()).toObject();
            EXPECT_EQ(record.value("code").toInt(-1), 0) << id << " is a product of that type";
            EXPECT_EQ(textOf(record["simpleShop"]["ownerId"]), QString::fromLatin1(c.userId)) << id;
            if (product["type"].toInt() == 2)
                groupBuys.append(textOf(product["productId"]));
        }
        EXPECT_EQ(groupBuys, c.groupBuys) << c.userId;
        EXPECT_EQ(user.value("nextProduct"), c.nextProduct) << c.userId;
        EXPECT_EQ(user.value("showLike"), c.showLike) << c.userId;

        // One request is enough: the longest expected list is the ten shops of 2004, 6004 and the
        // nine from 6102 to 6150, which fits in a size of 20.
        const QJsonArray shops = get("/api/order/items?userId=" + std::string(c.userId) + "&offset=&size=20")["items"].toArray();
        EXPECT_EQ(idsOf(shops), c.shops) << c.userId;
        QStringList withPhone;
        for (const QJsonValue &shop : shops) {
            EXPECT_TRUE(shop["times"].isString()) << "the call count is a text";
            // An absent owner or tel also reads as an empty text, so both ways of having no phone
            // leave the shop out of the list.
            if (!shop["owner"]["tel"].toString().isEmpty())
                withPhone.append(textOf(shop["id"]));
        }
        EXPECT_EQ(withPhone, c.shopsWithPhone) << c.userId;
    }
}

// Each account's posts page five at a time; the cursor comes as a text, a number or not at all.
TEST_F(UserHomesSampleDataTest, PostsOfAUserPageWithATextANumericOrNoCursor)
{
    struct Case {
        const char *query;
        int rows;
        QJsonValue next;
    };
    // 2010 has ten posts: the first page gives 5 rows and the cursor 5, and asking again with
    // offset 5 gives the other 5 rows and -1. An empty or absent userId yields an empty page with
    // an end cursor.
    const Case cases[] = {
        {"userId=2010&offset=&size=20", 5, 5},  {"userId=2010&offset=5&size=20", 5, -1},
        {"userId=2004&offset=&size=20", 5, "-1"}, {"userId=2001&offset=&size=20", 2, "-1"},
        {"userId=2003&offset=&size=20", 2, QJsonValue::Undefined},
        {"userId=&offset=&size=20", 0, "-1"},   {"offset=&size=20", 0, "-1"},
    };
    QStringList laochens;
    for (const Case &c : cases) {
        const QJsonObject page = get(std::string("/api/user/posts?") + c.query).toObject();
        const QJsonArray items = page.value("items").toArray();
        EXPECT_EQ(items.size(), c.rows) << c.query;
        EXPECT_EQ(page.value("next"), c.next) << c.query;
        // Takes the user from the query itself: "userId=2010&offset=5&size=20" is cut to
        // "userId=2010" and then to "2010". The query without a userId gives an empty text, which
        // is harmless because no rows are expected there.
        const QString userId = QString::fromLatin1(c.query).section('&', 0, 0).section('=', 1);
        for (const QJsonValue &article : items) {
            EXPECT_EQ(textOf(article["creator"]["userId"]), userId) << c.query;
            EXPECT_FALSE(article["title"].toString().isEmpty());
        }
        // 2010 is the one user with two pages in the table. Pooling their ids in a set would leave
        // fewer than ten if the second page repeated an article of the first.
        if (userId == QLatin1String("2010"))
            laochens += idsOf(items);
    }
    EXPECT_EQ(QSet<QString>(laochens.begin(), laochens.end()).size(), 10) << "two pages, no article twice";
}

// Another user's liked articles page 20 at a time, as the list screen expects (a shorter page ends it).
TEST_F(UserHomesSampleDataTest, AnotherUsersLikesPageTwentyAtATime)
{
    struct Case {
        const char *query;
        int rows;
        int next;
    };
    // 2005 has exactly 40 likes, so the last page is full and only its cursor of -1 tells that
    // nothing follows. The 19 of 2003 fall just short of one page.
    const Case cases[] = {
        {"userId=2005&offset=", 20, 20}, {"userId=2005&offset=20", 20, -1}, {"userId=2003&offset=", 19, -1},
        {"userId=2002&offset=", 3, -1},  {"userId=2009&offset=", 0, -1},
    };
    for (const Case &c : cases) {
        const QJsonObject page = get(std::string("/api/user/likes?full=1&") + c.query).toObject();
        EXPECT_EQ(page.value("articles").toArray().size(), c.rows) << c.query;
        // The default is -2 because -1 is itself an expected cursor; a missing one must not pass
        // for the end of the list.
        EXPECT_EQ(page.value("next").toInt(-2), c.next) << c.query;
    }
    EXPECT_EQ(get("/api/user/likes?full=1&userId=77&offset=")["result"].toInt(), 1) << "an unknown user";
}

// The profile editor's road: the upload's id becomes the avatar, and what changed is what "user/me"
// and "user/info" answer next; some accounts are refused.
TEST_F(UserHomesSampleDataTest, ProfileChangesAreKeptAndRefusedByAccount)
{
    // The picture's width and height come back inside the upload's id, so the 150 by 150 here is
    // what the prefix check below expects.
    QImage square(150, 150, QImage::Format_RGB32);
    square.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    square.save(&buffer, "JPEG");
    // No account is passed with the upload. It is the later user/update that ties the returned id
    // to aming.
    const QJsonObject uploaded =
        client.postMultipart("/api/upload/image", {{"file", jpeg.toStdString(), "aFileName", "img/jpg"}}).object();
    EXPECT_EQ(uploaded.value("result").toInt(-1), 0);
    const std::string avatar = uploaded.value("message").toString().toStdString();
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(avatar.rfind("avatar.150.150.0.", 0), 0u) << avatar;
    EXPECT_EQ(post("/api/user/update", {{"avatar", avatar}}, "aming").value("result").toInt(-1), 0);
    // Each update sends a single field. The server must leave the others alone, which the avatar
    // check further down relies on.
    EXPECT_EQ(post("/api/user/update", {{"name", "河边阿明"}}, "aming").value("message").toString(),
              QStringLiteral("昵称已更新"));
    // This name is refused after the accepted one, so the later read also shows that the refusal
    // left the earlier name in place.
    EXPECT_EQ(post("/api/user/update", {{"name", "管理员"}}, "aming").value("result").toInt(), 2);
    EXPECT_EQ(post("/api/user/updateDesc", {{"desc", "早起跑步"}}, "aming").value("result").toInt(-1), 0);
    // This route reports success in code, where the other profile routes use result.
    EXPECT_EQ(post("/api/user/setAddr", {{"addr", "城南桂花巷12号"}}, "aming").value("code").toInt(-1), 0);

    // Read once, after all the changes, so that a later change which undid an earlier one would
    // show.
    const QJsonObject me = get("/api/user/me", "aming").toObject();
    EXPECT_EQ(me.value("avatar").toString().toStdString(), avatar) << "a name change keeps the avatar";
    EXPECT_EQ(me.value("name").toString(), QStringLiteral("河边阿明"));
    EXPECT_EQ(me.value("desc").toString(), QStringLiteral("早起跑步"));
    EXPECT_EQ(me.value("addr").toString(), QStringLiteral("城南桂花巷12号"));
    EXPECT_EQ(userInfo("2001", "xiaoyu").value("name").toString(), QStringLiteral("河边阿明"));
    // On an empty list value(0) gives an empty text, so the comparison fails instead of reading
    // out of range.
    EXPECT_EQ(textOf(idsOf(get("/api/discover/users").toObject().value("items").toArray(), "userId").value(0)),
              QStringLiteral("2001"))
        << "a changed user keeps its place";

    // A refusal puts its text in message, the same field that holds the picture's id on success,
    // so result has to be looked at before message is used.
    const QJsonObject refusedUpload = post("/api/upload/image", {}, "qixing");
    EXPECT_EQ(refusedUpload.value("result").toInt(), 1);
    EXPECT_FALSE(refusedUpload.value("message").toString().isEmpty());

    // Kept from before the refused change, as the value that must still be there afterwards. The
    // account is not barred from editing as a whole: its avatar is refused with 3, yet its new
    // name is accepted.
    const QString lvluosAvatar = get("/api/user/me", "lvluo")["avatar"].toString();
    EXPECT_EQ(post("/api/user/update", {{"avatar", "avatar.150.150.0.2005"}}, "lvluo").value("result").toInt(), 3);
    EXPECT_EQ(post("/api/user/update", {{"name", "绿萝"}}, "lvluo").value("result").toInt(-1), 0);
    const QJsonObject lvluo = get("/api/user/me", "lvluo").toObject();
    EXPECT_EQ(lvluo.value("avatar").toString(), lvluosAvatar) << "a refused avatar changes nothing";
    EXPECT_EQ(lvluo.value("name").toString(), QStringLiteral("绿萝"));
    EXPECT_EQ(post("/api/user/update", {{"name", "阿明"}}, "").value("result").toInt(), 1) << "signed out";
}

// Sorts the rules by the sign of their score after setting aside the array's non-object elements,
// then checks that the start-up answer agrees with the rules page on the daily limit and on the
// points of every rule both of them name.
TEST_F(UserHomesSampleDataTest, ScoreRulesHoldStrayElementsAmongGainsLossesAndTheDailyLimit)
{
    const QJsonArray rules = get("/api/score/rules").toArray();
    int strays = 0;
    QStringList gains, losses, limits, noExperience;
    for (const QJsonValue &rule : rules) {
        if (!rule.isObject()) {
            ++strays;
            continue;
        }
        const int score = textOf(rule["score"]).toInt();
        const QString name = rule["text"].toString();
        EXPECT_FALSE(name.isEmpty());
        // The daily limit is picked out before the sign is looked at, because its score of 50 is
        // positive and would otherwise count as a sixth gain. Its text is score and expr joined,
        // "50/300".
        if (name == QStringLiteral("每日上限"))
            limits.append(textOf(rule["score"]) + '/' + textOf(rule["expr"]));
        else if (score > 0)
            gains.append(name);
        else if (score < 0)
            losses.append(name);
        // Stands apart from the chain above, so one rule can be both a gain or loss and without
        // experience. An absent or non-numeric expr counts as 0 and lands here too.
        if (textOf(rule["expr"]).toInt() < 1)
            noExperience.append(name);
    }
    EXPECT_EQ(strays, 4) << "a text, a number, null and a list";
    EXPECT_EQ(limits, QStringList{QStringLiteral("50/300")});
    EXPECT_EQ(gains.size(), 5);
    EXPECT_EQ(losses.size(), 2);
    EXPECT_EQ(noExperience.size(), 3);

    QStringList startUpLimits;
    // The start-up answer marks the limit by the name dayMax, while the rules page was searched by
    // its displayed text; both must lead to the same pair.
    for (const QJsonValue &rule : get("/api/app/startup")["scoreRules"].toArray()) {
        if (rule["name"] == QStringLiteral("dayMax"))
            startUpLimits.append(textOf(rule["score"]) + '/' + textOf(rule["expr"]));
        // The toast after an action names the start-up rule's points; the rules page must name the same.
        for (const QJsonValue &listed : rules) {
            // The strays are skipped here as well: indexing one gives Undefined, which would equal
            // the name of a start-up rule that has none.
            if (listed.isObject() && listed["name"] == rule["name"])
                EXPECT_EQ(textOf(listed["score"]), textOf(rule["score"])) << rule["name"].toString().toStdString();
        }
    }
    EXPECT_EQ(startUpLimits, limits) << "the pages must not name two limits";
}

// chake's comment messages give the message detail each kind of row: voice (with pictures that
// stay hidden), pictures whose ids announce their size and one that does not, text alone.
TEST_F(UserHomesSampleDataTest, CommentMessagesCarryVoicePicturesOfEveryShapeAndText)
{
    const QJsonArray messages = get("/api/user/messages?type=3&offset=", "chake")["items"].toArray();
    // An assertion, since the expected kinds depend on this order and the last checks index the
    // first message.
    ASSERT_EQ(idsOf(messages), (QStringList{"9901", "9902", "9903", "9904", "9905"}));
    QStringList kinds;
    for (const QJsonValue &message : messages) {
        const std::string id = textOf(message["id"]).toStdString();
        // Skipping empty parts turns an empty text into an empty list. Without it the split would
        // give one empty id, and a message of text alone would count as pictures.
        const QStringList images = message["images"].toString().split(';', Qt::SkipEmptyParts);
        // Voice is tested first, so message 9901, which has both a clip and pictures, counts as
        // voice.
        kinds.append(message["audio"].isObject() ? QStringLiteral("voice") : images.isEmpty() ? QStringLiteral("text")
                                                                                              : QStringLiteral("pictures"));
        if (message["audio"].isObject())
            EXPECT_EQ(client.get("/api/audio?audioId=" + id + "&type=mp3").status, 200) << id;
        for (const QString &image : images) {
            const QStringList parts = image.split('.');
            // An id such as "avatar.150.150.0.2005" splits into five parts and announces 150 by
            // 150. One with fewer than four parts announces nothing, and its picture is expected
            // to be 400 by 300.
            const QSize announced = parts.size() >= 4 ? QSize(parts[1].toInt(), parts[2].toInt()) : QSize(400, 300);
            const HttpResult picture = client.get("/" + image.toStdString());
            EXPECT_EQ(QImage::fromData(picture.body).size(), announced) << image.toStdString();
        }
        // A message hangs on either a contrib or an article. Whichever it is, its id goes out as
        // articleId, and the message's own id serves as commentId, just as it served as audioId
        // above.
        const QJsonValue subject = message["contrib"].isObject() ? message["contrib"]["id"] : message["article"]["id"];
        const QJsonObject reply = post("/api/article/comment",
            {{"articleId", textOf(subject).toStdString()}, {"text", "回复 南山骑行者：好"}, {"commentId", id}}, "chake");
        EXPECT_EQ(reply.value("result").toInt(-1), 0) << id;
    }
    EXPECT_EQ(kinds, (QStringList{"voice", "pictures", "text", "pictures", "voice"}));
    EXPECT_FALSE(messages[0]["images"].toString().isEmpty()) << "voice with pictures";
    EXPECT_FALSE(messages[0]["msg"].toString().isEmpty()) << "voice with text";
}

} // namespace
