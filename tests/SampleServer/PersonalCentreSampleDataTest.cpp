/*
 * Talks over HTTP to a sample server and compares the JSON it answers for different accounts with
 * the expected counts, cursors and shapes. Reads go through get(), which signs an account in on
 * its first use and sends its token from then on; walk() builds on it to join the pages of a list
 * into one array. The expected numbers belong to the sample records, so a change to those records
 * has to be matched here. GoogleTest makes a new fixture object for each test, so the server, the
 * client and the tokens are not shared between tests.
 */
#include "SampleRecords.h"
#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

// My home, the message centre and the related-to-me lists, as each sample account sees them.
class PersonalCentreSampleDataTest : public ::testing::Test {
protected:
    // An empty username stands for a signed-out visitor and sends no token header at all. A named
    // account is signed in once, and its token is kept in tokens for the later calls.
    HttpResult get(const std::string &target, const std::string &username)
    {
        httplib::Headers headers;
        if (!username.empty()) {
            if (!tokens.contains(username))
                tokens[username] = client.signIn(username);
            headers.emplace("token", tokens[username]);
        }
        return client.get(target, headers);
    }
    QJsonObject object(const std::string &target, const std::string &username)
    {
        return get(target, username).object();
    }

    // Follows the cursor a page gives until the list ends, and collects the records.
    QJsonArray walk(const std::function<std::string(const QString &cursor)> &target, const std::string &username,
                    const std::function<QString(const QJsonValue &page, const QJsonArray &rows, const QString &cursor)> &nextCursor,
                    const char *listKey)
    {
        // The first request is made with an empty cursor, and the walk ends as soon as nextCursor
        // returns an empty one. A caller whose list has its own end mark, such as "-1", must
        // therefore turn that mark into an empty text.
        QJsonArray rows;
        QString cursor;
        // The limit keeps a cursor that never ends from hanging the test. It must stay above the
        // longest list: 1000 records at 20 a page take 50 requests.
        for (int pages = 0; pages < 60; ++pages) {
            const QJsonValue page = get(target(cursor), username).json();
            // A null listKey means that the reply itself is the array. A missing key gives an
            // empty array, so it shows up later as a wrong number of rows.
            const QJsonArray found = listKey ? page[listKey].toArray() : page.toArray();
            for (const QJsonValue &row : found)
                rows.append(row);
            // The callback gets the rows of this page alone, not those collected so far, because
            // byPageNumber has to notice an empty page.
            cursor = nextCursor(page, found, cursor);
            if (cursor.isEmpty())
                return rows;
        }
        // ADD_FAILURE marks the test as failed but lets it go on; the fatal ASSERT macros can't be
        // used in a function that returns a value.
        ADD_FAILURE() << "the list never ended";
        return rows;
    }

    // The server must be declared before the client, since members are initialised in this order
    // and the client needs the server's port.
    LocalServer server;
    TestHttpClient client{server.port()};
    std::map<std::string, std::string> tokens;
};

// Own comments are asked for by page number, from "" (the first) on, until a page comes empty.
QString byPageNumber(const QJsonValue &, const QJsonArray &rows, const QString &cursor)
{
    // An empty cursor converts to 0, so the page after "" is "1", then "2". A list of 40 rows is
    // read as "", "1" and an empty "2", which ends the walk.
    return rows.isEmpty() ? QString() : QString::number(cursor.toInt() + 1);
}

// Duplicates collapse in the set, so the sizes differ as soon as one id repeats. An empty list
// passes, which is why the callers also check the number of rows.
bool allDifferent(const QStringList &ids)
{
    return QSet<QString>(ids.begin(), ids.end()).size() == ids.size();
}

// Goes through accounts whose records differ in value and in JSON type, then one without records
// of its own, then a signed-out visitor. Numbers are mostly read with a default of -1, so that a
// missing field isn't taken for a real 0.
TEST_F(PersonalCentreSampleDataTest, CountsScoresAndSignInDependOnTheAccount)
{
    struct Account {
        const char *username;
        int newMessages;
        // The badges are kept as JSON values because their type is part of what is compared: the
        // number 2, the text "120", the text "0" and the number -3 must each come back as they
        // are.
        QJsonValue ordersBadge;
        QJsonValue shopsBadge;
        const char *lastSignedDate;
        int signCode;
        // With the clock at 00:30 on 2 June at +08:00, which is 16:30 on 1 June in UTC, an
        // accepted sign-in must be dated 2024-06-02. The refused one expects an empty text, which
        // is also what a missing date reads as.
        QString signedOnDate; // the score the sign-in answers
    };
    const Account accounts[] = {
        {"aming", 3, 2, "120", "2024-06-01", 0, "2024-06-02"},
        {"chake", 5, 1, 0, "2024-06-01", 0, "2024-06-02"},
        {"xiaoyu", 0, "0", -3, "2024-06-02", 1, {}},
        {"xiaobian", 120, QString::fromUtf8("新"), "", "", 0, "2024-06-02"},
    };
    // Half past midnight in the portal's zone is still the day before in UTC: a sign-in is dated
    // by the portal's day.
    server.clock().setNow(QDateTime::fromString(QStringLiteral("2024-06-02T00:30:00+08:00"), Qt::ISODate).toSecsSinceEpoch());
    for (const Account &account : accounts) {
        const std::string who = account.username;
        EXPECT_EQ(object("/api/user/counts", who).value("msg").toInt(-1), account.newMessages) << who;
        const QJsonObject counts = object("/api/app/counts?user=1&contrib=1", who).value("user").toObject();
        EXPECT_EQ(counts.value("msg").toInt(-1), account.newMessages) << who;
        EXPECT_EQ(counts.value("orders"), account.ordersBadge) << who;
        EXPECT_EQ(counts.value("shops"), account.shopsBadge) << who;
        // The score has to be read before the sign-in below, which moves lastSignedDate on for the
        // accounts it accepts.
        EXPECT_EQ(object("/api/user/score", who).value("lastSignedDate").toString(), account.lastSignedDate) << who;

        const QJsonObject sign = object("/api/user/sign", who);
        // An account last signed on 2024-06-01 is accepted with code 0, while xiaoyu, already
        // signed on 2024-06-02, gets code 1. Either way the reply must carry a message.
        EXPECT_EQ(sign.value("code").toInt(-1), account.signCode) << who;
        EXPECT_FALSE(sign.value("message").toString().isEmpty()) << who;
        EXPECT_EQ(sign["userScore"]["lastSignedDate"].toString(), account.signedOnDate) << who;
    }
    EXPECT_EQ(object("/api/user/sign", "xiaobian").value("signScore"), QJsonValue(QJsonValue::Undefined))
        << "a sign-in that names no points";
    // An account without records of its own (as every new member) starts at the start values.
    EXPECT_EQ(object("/api/user/counts", "qixing").value("msg").toInt(-1), 0);
    const QJsonObject fresh = object("/api/user/score", "qixing");
    EXPECT_EQ(fresh.value("level").toInt(), 1);
    EXPECT_EQ(fresh.value("score").toInt(-1), 0);
    // The counts give the level as the text "1", where the score gives the number 1.
    EXPECT_EQ(object("/api/app/counts?user=1&contrib=1", "qixing").value("user").toObject().value("level").toString(),
              QStringLiteral("1"));
    // Without a token the counts still answer a user, with a badge of 0, next to the figures under
    // "count".
    const QJsonObject signedOut = object("/api/app/counts?user=1&contrib=1", "");
    EXPECT_EQ(signedOut["user"]["orders"].toInt(-1), 0);
    EXPECT_EQ(signedOut["count"]["101"].toInt(), 18);
}

// A day's sign-in is taken once: the score answers what the sign-in gave, and a second sign-in is
// refused, for an account with its own records and for one that has none.
TEST_F(PersonalCentreSampleDataTest, ASignInIsKeptAndTakenOnceADay)
{
    // The clock isn't set in this test, so whether a first sign-in is accepted depends on the
    // account's last date and the server's day. Both outcomes are handled below, and in both the
    // second sign-in must be refused.
    for (const std::string who : {"aming", "chake", "qixing", "xiaoyu"}) {
        const QJsonObject before = object("/api/user/score", who);
        const QJsonObject first = object("/api/user/sign", who);
        const QJsonObject after = object("/api/user/score", who);
        if (first.value("code").toInt(-1) == 0) {
            EXPECT_EQ(after, first.value("userScore").toObject()) << who;
            // The points in the sign-in's reply must be exactly what the score grew by; a reply
            // without signScore counts as 0 points.
            EXPECT_EQ(after.value("score").toInt(), before.value("score").toInt() + first.value("signScore").toInt()) << who;
        } else {
            EXPECT_EQ(after, before) << who << ": a refusal changes nothing";
        }
        const QJsonObject second = object("/api/user/sign", who);
        EXPECT_EQ(second.value("code").toInt(), 1) << who;
        EXPECT_EQ(second.value("message").toString(), QStringLiteral("今天已经签到过了，明天再来吧")) << who;
        // Compares the whole score record, so a refused repeat may change neither the points nor
        // the date.
        EXPECT_EQ(object("/api/user/score", who), after) << who;
    }
}

// The counts' level and gap to the next level are the level page's, before and after a day's
// sign-in, and for an account that has no score yet.
TEST_F(PersonalCentreSampleDataTest, TheCountsTellTheLevelAndGapOfTheScore)
{
    for (const std::string who : {"aming", "chake", "xiaoyu", "xiaobian", "qixing"}) {
        // Both passes make the same comparison. The sign-in at the end of the first pass is what
        // makes the second one "after it"; its reply isn't looked at, so a refusal simply leaves
        // the same score to compare again.
        for (const char *when : {"before the sign-in", "after it"}) {
            const QJsonObject score = object("/api/user/score", who);
            const QJsonObject counts = object("/api/app/counts?user=1&contrib=1", who).value("user").toObject();
            // The score's level is a number and the counts' level is a text, so 1 is turned into
            // "1" before comparing. The gap below is compared as it is, type included.
            EXPECT_EQ(counts.value("level"), QJsonValue(QString::number(score.value("level").toInt()))) << who << ' ' << when;
            EXPECT_EQ(counts.value("levelGap"), score.value("gap")) << who << ' ' << when;
            object("/api/user/sign", who);
        }
    }
    const QJsonObject signedOut = object("/api/app/counts?user=1&contrib=1", "").value("user").toObject();
    EXPECT_EQ(signedOut.value("level"), QJsonValue("1"));
    EXPECT_EQ(signedOut.value("levelGap"), QJsonValue(100));
}

// Walks aming's whole message list and follows what the messages point to: articles, orders and
// sound files have to open. On the way it gathers which kinds occur, so that the sample keeps an
// example of each.
TEST_F(PersonalCentreSampleDataTest, TheMessageCentrePagesMessagesOfEveryKindAboutRecordsThatExist)
{
    const QJsonArray messages = walk([](const QString &offset) { return "/api/user/messages?type=-1&offset=" + offset.toStdString(); },
        "aming",
        [](const QJsonValue &page, const QJsonArray &, const QString &) {
            // A number would read as an empty text in the next line and end the walk after one
            // page, so the type is checked on its own.
            EXPECT_TRUE(page["next"].isString()) << "the cursor is a text";
            const QString next = page["next"].toString();
            return next == QLatin1String("-1") ? QString() : next;
        },
        "items");

    EXPECT_EQ(messages.size(), 26);
    EXPECT_TRUE(allDifferent(idsOf(messages)));
    QSet<int> types;
    QSet<QString> replies; // comment messages by what they answer
    bool voice = false;
    bool ninePictures = false;
    for (const QJsonValue &message : messages) {
        const std::string id = textOf(message["id"]).toStdString();
        types.insert(message["type"].toInt());
        // Sorts a comment message by what it carries: a post wins, then a comment with or without
        // its article, and whatever has neither counts as "article".
        if (message["type"].toInt() == 3) {
            replies.insert(message["contrib"].isObject() ? "post"
                           : message["comment"].isObject() ? (message["article"].isObject() ? "comment" : "comment only")
                                                           : "article");
        }
        voice |= message["audio"]["seconds"].toInt() > 0;
        // Picture ids are joined by ";". An empty text still splits into one piece, so a message
        // without pictures gives 1 and never 9.
        ninePictures |= message["images"].toString().split(';').size() == 9;
        if (message["article"].isObject()) {
            const std::string article = textOf(message["article"]["id"]).toStdString();
            // The article is opened signed out, and a reply without a code reads as -1 and fails.
            EXPECT_EQ(object("/api/article/body?type=textwithimage&articleId=" + article, "").value("code").toInt(-1), 0)
                << id;
        }
        if (message["order"].isObject()) {
            const QJsonObject order = object("/api/order/order?orderId=" + textOf(message["order"]["id"]).toStdString(), "aming");
            EXPECT_EQ(order.value("code").toInt(-1), 0) << id;
            // The seller matters for messages of type 4 alone; for the other types 0 stands in and
            // passes the check below.
            const int seller = message["type"].toInt() == 4 ? order["sellerId"].toInt() : 0;
            EXPECT_TRUE(seller == 0 || seller == 2001) << id << " is an order of aming's shop";
        }
        // The sound is asked for by the message's own id, not by an id inside "audio".
        if (message["audio"].isObject())
            EXPECT_EQ(get("/api/audio?audioId=" + id + "&type=mp3", "").status, 200) << id;
    }
    // The sets must match exactly, so an unexpected type fails the test just as a missing one
    // does.
    EXPECT_EQ(types, (QSet<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(replies, (QSet<QString>{"article", "post", "comment", "comment only"}));
    EXPECT_TRUE(voice);
    EXPECT_TRUE(ninePictures);

    const QJsonObject comments = object("/api/user/messages?type=3&offset=", "aming");
    EXPECT_FALSE(comments.contains("next")) << "the received comments come as one page without a cursor";
    EXPECT_EQ(comments.value("items").toArray().size(), 9);
    for (const QJsonValue &message : comments.value("items").toArray())
        EXPECT_EQ(message["type"].toInt(), 3);
}

// A reply to a comment message goes to the message's post, or else to its article, or else to the
// article of the comment it answers; the message's id stands for the answered comment.
TEST_F(PersonalCentreSampleDataTest, EveryCommentMessageCanBeAnswered)
{
    // This read also signs aming in, which fills the entry that tokens.at("aming") needs further
    // down; at() throws when there is none.
    const QJsonArray comments = object("/api/user/messages?type=3&offset=", "aming").value("items").toArray();
    // An empty list would let the loop below pass without checking a single reply.
    ASSERT_FALSE(comments.isEmpty());
    for (const QJsonValue &message : comments) {
        const QJsonValue subject = message["contrib"].isObject() ? message["contrib"]["id"]
                                   : message["article"].isObject() ? message["article"]["id"]
                                                                   : message["comment"]["articleId"];
        // A post's id is sent in the same articleId field as an article's, and the stored comment
        // must name that id again.
        const QJsonObject reply = client.postForm("/api/article/comment",
            {{"articleId", textOf(subject).toStdString()}, {"text", "回复 老街茶客：谢谢"},
             {"commentId", textOf(message["id"]).toStdString()}},
            {{"token", tokens.at("aming")}}).object();
        EXPECT_EQ(reply.value("result").toInt(-1), 0) << textOf(message["id"]).toStdString() << " on " << textOf(subject).toStdString();
        EXPECT_EQ(textOf(reply["comment"]["articleId"]), textOf(subject));
    }
}

// Checks that the odd replies stay in the sample: broken entries for xiaoyu, and for xiaobian an
// array in place of an object and an empty list.
TEST_F(PersonalCentreSampleDataTest, SomeAccountsGetRepliesTheScreensMustSurvive)
{
    const QJsonObject malformed = object("/api/user/messages?type=-1&offset=", "xiaoyu");
    EXPECT_FALSE(malformed.contains("next"));
    QSet<QString> shapes;
    for (const QJsonValue &item : malformed.value("items").toArray()) {
        // The order of these checks matters. A value that is no object converts to an empty one
        // and would count as "empty", and a type given as text reads as 0 and would count as
        // "usable".
        if (!item.isObject())
            shapes.insert("not a dictionary");
        else if (item.toObject().isEmpty())
            shapes.insert("empty");
        else if (textOf(item["id"]).isEmpty())
            shapes.insert("no id");
        else if (item["type"].isString())
            shapes.insert("wrong types");
        else if (item["type"].toInt() > 6 || item["type"].toInt() < 0)
            shapes.insert("unknown type");
        else
            shapes.insert("usable");
    }
    EXPECT_EQ(shapes, (QSet<QString>{"not a dictionary", "empty", "no id", "wrong types", "unknown type", "usable"}));

    // The same request gives aming an object with "items"; here the reply is a bare array.
    EXPECT_TRUE(get("/api/user/messages?type=3&offset=", "xiaobian").json().isArray()) << "not a dictionary";
    const QJsonObject none = object("/api/user/messages?type=-1&offset=", "xiaobian");
    EXPECT_TRUE(none.value("items").toArray().isEmpty());
    // Even an empty list carries the end mark, so a reader that follows the cursor stops after one
    // request.
    EXPECT_EQ(none.value("next").toString(), "-1");
}

// The three sizes sit around a page of 20: 19 leaves it one short, 20 fills it exactly and 40
// fills two. These are the places where a list could lose its last row or repeat one.
TEST_F(PersonalCentreSampleDataTest, RelatedListsHoldNineteenTwentyAndFortyRows)
{
    const auto byOffset = [](const QJsonValue &page, const QJsonArray &, const QString &) {
        const QString next = textOf(page["next"]);
        return next == QLatin1String("-1") ? QString() : next;
    };
    // Describes how to walk one list: how to build its address from a cursor, how to find the next
    // cursor, where the rows are and which field tells them apart.
    struct List {
        const char *what;
        std::function<std::string(const QString &)> target;
        std::function<QString(const QJsonValue &, const QJsonArray &, const QString &)> next;
        const char *listKey;
        const char *idKey;
    };
    const List lists[] = {
        {"liked", [](const QString &c) { return "/api/my/liked?full=1&offset=" + c.toStdString(); }, byOffset, "articles",
         "id"},
        {"own comments", [](const QString &c) { return "/api/user/comments?page=" + c.toStdString(); }, byPageNumber,
         nullptr, "id"},
        {"activity", [](const QString &c) { return "/api/contrib/activity?offset=" + c.toStdString(); }, byOffset,
         "items", "id"},
    };
    const std::pair<const char *, int> accounts[] = {{"chake", 19}, {"qixing", 20}, {"lvluo", 40}};
    for (const auto &[username, rows] : accounts) {
        for (const List &list : lists) {
            const QJsonArray found = walk(list.target, username, list.next, list.listKey);
            const QStringList ids = idsOf(found, list.idKey);
            EXPECT_EQ(ids.size(), rows) << username << " " << list.what;
            EXPECT_TRUE(allDifferent(ids)) << username << " " << list.what;
        }
        const QJsonArray first = object("/api/my/liked?full=1&offset=", username).value("articles").toArray();
        // The first page holds 19, 20 and 20 rows for the three accounts, so the list of 40 must
        // not come in one piece.
        EXPECT_EQ(first.size(), qMin(rows, 20)) << username << ": the list screen pages 20 at a time";
    }

    // Blocked users are told apart by userId, so that is the key collected here.
    const QStringList blocked = idsOf(walk([](const QString &c) { return "/api/contrib/listBlock?offset=" + c.toStdString(); },
                                           "lvluo", byOffset, "items"), "userId");
    EXPECT_EQ(blocked.size(), 9);
    EXPECT_TRUE(allDifferent(blocked));
    EXPECT_EQ(object("/api/contrib/listBlock?offset=", "qixing").value("items").toArray().size(), 4);
}

// Page "" is the first and "1" the second. The 21 comments of aming split into 20 and 1, and the
// 40 of lvluo fill both pages, so "2" and the far-off "9" must come back without rows.
TEST_F(PersonalCentreSampleDataTest, OwnCommentsPageByPageNumber)
{
    struct Case {
        const char *username;
        const char *page;
        int rows;
    };
    const Case cases[] = {
        {"aming", "", 20}, {"aming", "1", 1}, {"lvluo", "1", 20}, {"lvluo", "2", 0}, {"lvluo", "9", 0},
    };
    for (const Case &c : cases) {
        const std::string target = std::string("/api/user/comments?page=") + c.page;
        EXPECT_EQ(get(target, c.username).json().toArray().size(), c.rows) << c.username << " page " << c.page;
    }
    EXPECT_TRUE(get("/api/user/comments?userId=2005&page=1", "").json().toArray().isEmpty())
        << "another user's 19 comments fit on the first page";
}

// Keeps the large sample at its full size and mixed enough to be useful for measuring. Both lists
// have to be read to their end within the page limit of walk().
TEST_F(PersonalCentreSampleDataTest, TheBenchmarkAccountHasAThousandMessagesAndFiveHundredOwnComments)
{
    // The cursor is read strictly as text here, so a number would end the walk early and show up
    // as too few messages.
    const auto byText = [](const QJsonValue &page, const QJsonArray &, const QString &) {
        const QString next = page["next"].toString();
        return next == QLatin1String("-1") ? QString() : next;
    };
    const QJsonArray messages =
        walk([](const QString &c) { return "/api/user/messages?type=-1&offset=" + c.toStdString(); }, "laochen", byText,
             "items");
    EXPECT_EQ(messages.size(), 1000);
    EXPECT_TRUE(allDifferent(idsOf(messages)));
    QSet<int> types;
    int voices = 0;
    int withPictures = 0;
    int withEmoticons = 0;
    for (const QJsonValue &message : messages) {
        types.insert(message["type"].toInt());
        // Each condition adds 1 when it is true, so these are counts of messages; one message can
        // add to several.
        voices += message["audio"].isObject();
        withPictures += !message["images"].toString().isEmpty();
        withEmoticons += message["msg"].toString().contains(QStringLiteral("[微笑]"));
    }
    EXPECT_EQ(types, (QSet<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_GT(voices, 100);
    EXPECT_GT(withPictures, 100);
    EXPECT_GT(withEmoticons, 100);
    // The received comments come in a single reply, so all 50 must be there without following a
    // cursor.
    EXPECT_EQ(object("/api/user/messages?type=3&offset=", "laochen").value("items").toArray().size(), 50);

    // At 20 rows a page, 500 comments take 25 pages and one more empty one that ends the walk, 26
    // requests in all.
    const QJsonArray comments = walk([](const QString &c) { return "/api/user/comments?page=" + c.toStdString(); },
                                     "laochen", byPageNumber, nullptr);
    EXPECT_EQ(comments.size(), 500);
    EXPECT_TRUE(allDifferent(idsOf(comments)));
}

} // namespace
