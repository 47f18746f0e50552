/*
 * Drives the conversation, discovery and group calls over HTTP as the user aming, and checks the
 * replies against the sample data and against the changes each test makes. The fixture starts a
 * server, connects a client and signs in; the token goes along only where a test passes auth(),
 * and a call without it is made as a guest. Many tests change a state with one call and read it
 * back with another, so the order of calls within a test matters. Even fetching messages is such a
 * change, since it clears the unread count.
 */
#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QMap>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Goes through QVariant so that an id sent as a number or as a string reads as the same integer; a
// missing id becomes 0.
qint64 messageIdOf(const QJsonValue &message)
{
    return message.toObject().value("id").toVariant().toLongLong();
}

QList<qint64> messageIdsOf(const QJsonArray &messages)
{
    QList<qint64> ids;
    for (const QJsonValue &message : messages)
        ids.append(messageIdOf(message));
    return ids;
}

// The conversations of aming, paged and changed through the "mp/" calls.
class ConversationSampleDataTest : public ::testing::Test {
protected:
    // A reply without "messages" comes back as an empty array, just like a conversation that holds
    // none.
    QJsonArray messages(const std::string &query)
    {
        return client.get("/api/mp/list?" + query, auth()).object().value("messages").toArray();
    }
    httplib::Headers auth() const { return {{"token", token}}; }

    // These three depend on their order: the client needs the server's port, and the token needs
    // the client to sign in.
    LocalServer server;
    TestHttpClient client{server.port()};
    std::string token = client.signIn("aming");
};

TEST_F(ConversationSampleDataTest, PagesBackwardsThroughTheLongConversationWithoutGapsOrRepeats)
{
    QJsonArray page = messages("task=2010");
    QList<qint64> walked;
    // The cap ends the walk if the server keeps answering with messages; the size check below then
    // fails instead of the test hanging.
    for (int pages = 0; !page.isEmpty() && pages < 100; ++pages) {
        walked += messageIdsOf(page);
        // Pages run from newest to oldest, so the last id is the oldest seen so far. "before"
        // leaves that id itself out, which keeps it from appearing twice.
        page = messages("task=2010&before=" + std::to_string(walked.last()));
    }

    ASSERT_EQ(walked.size(), 1000);
    EXPECT_EQ(QSet<qint64>(walked.begin(), walked.end()).size(), 1000);
    // Read in reverse the ids must ascend, across page borders too. is_sorted accepts equal
    // neighbours, so it is the set's size above that rules out repeats.
    EXPECT_TRUE(std::is_sorted(walked.rbegin(), walked.rend())) << "each page continues just before the last one";
}

TEST_F(ConversationSampleDataTest, AnswersTheMessagesAroundAnId)
{
    struct Case {
        const char *query;
        QList<qint64> ids;
    };
    // "after" lists upwards from the id and "before" downwards, both without the id itself. 9514
    // is the newest message of 2003, so nothing follows it. The step from 9507 to 9515 in g601
    // shows that ids run across conversations: 9511 to 9514 belong to 2003.
    for (const Case &c : {Case{"task=2003&after=9510", {9511, 9512, 9513, 9514}},
                          Case{"task=2003&after=9514", {}},
                          Case{"task=2003&before=9503", {9502, 9501}},
                          Case{"task=2003&before=404", {}},
                          Case{"task=g601&after=9506", {9507, 9515, 9516, 9517}}}) {
        EXPECT_EQ(messageIdsOf(messages(c.query)), c.ids) << c.query;
    }
}

TEST_F(ConversationSampleDataTest, HoldsEveryKindOfMessageAndBothDirections)
{
    QSet<QString> kinds;
    for (const QJsonValue &value : messages("task=2003")) {
        const QJsonObject message = value.toObject();
        // A sticker is an extra field on a message, not a type of its own: the sticker messages
        // expected below have type 0.
        const QString sticker = message.contains("sticker") ? QStringLiteral("sticker") : QString();
        // For a message without a sticker the last part is empty and the key keeps its trailing
        // space, so the expected "type 0 dir 0 " differs from "type 0 dir 0 sticker".
        kinds.insert(QStringLiteral("type %1 dir %2 %3").arg(message.value("type").toInt()).arg(message.value("dir").toInt()).arg(sticker));
    }

    for (const char *kind : {"type 0 dir 0 ", "type 0 dir 1 ", "type 0 dir 2 ", "type 0 dir 1 sticker", "type 0 dir 0 sticker",
                             "type 1 dir 0 ", "type 2 dir 1 ", "type 2 dir 0 "})
        EXPECT_TRUE(kinds.contains(QString::fromUtf8(kind))) << kind;
}

TEST_F(ConversationSampleDataTest, EveryStickerOfTheSampleIsAnAnimatedGif)
{
    int stickers = 0;
    for (const QJsonValue &value : messages("task=2003")) {
        const QJsonObject sticker = value.toObject().value("sticker").toObject();
        if (sticker.isEmpty())
            continue;
        ++stickers;
        // The icon is a file name that becomes a path segment, so it is percent-encoded.
        const std::string path = "/api/sticker/" + sticker.value("id").toString().toStdString() + "/"
                                 + QUrl::toPercentEncoding(sticker.value("icon").toString()).toStdString();
        const HttpResult gif = client.get(path);
        EXPECT_EQ(gif.status, 200) << path;
        EXPECT_EQ(gif.contentType, "image/gif") << path;
        QBuffer body;
        body.setData(gif.body);
        // The reader works on the buffer, not on a copy, so body has to outlive it. It opens the
        // buffer itself.
        QImageReader reader(&body, "gif");
        EXPECT_GT(reader.imageCount(), 1) << path << ": animated";
        EXPECT_FALSE(reader.read().isNull()) << path;
    }
    // Without this the test would pass on a conversation that holds no stickers, as the loop would
    // check nothing.
    EXPECT_GT(stickers, 0);
}

TEST_F(ConversationSampleDataTest, ASentMessageIsTheUsersOwnAndTheNewest)
{
    const QJsonObject sent = client.postForm("/api/mp/text", {{"text", "到了"}, {"task", "2003"}}, auth()).object();

    EXPECT_EQ(sent.value("result").toInt(-1), 0);
    EXPECT_EQ(sent.value("dir").toInt(-1), 0) << "dir 0: sent by the user";
    EXPECT_EQ(client.get("/api/mp/last", auth()).object().value("last").toVariant().toLongLong(), messageIdOf(sent));
    // 9514 was the newest message before the send, so the list after it must hold the sent message
    // alone.
    EXPECT_EQ(messageIdsOf(messages("task=2003&after=9514")), QList<qint64>{messageIdOf(sent)});
}

// A send puts its conversation at the top of the sender's list with the message's summary and
// time, as a refreshed list shows it; the first message to someone starts the conversation.
TEST_F(ConversationSampleDataTest, ASentMessageLeadsTheSendersListWithItsSummary)
{
    // task=-1 asks for the list of conversations instead of one conversation's messages. Each call
    // fetches it anew, so it shows the state after the latest send.
    const auto tasks = [&] { return client.get("/api/mp/list?task=-1", auth()).object().value("tasks").toArray(); };
    struct Case {
        const char *name;
        std::string path; // a GET when it carries its query
        httplib::Params form;
        const char *taskId;
        const char *summary;
    };
    // The cases run in turn on one server. None of their conversations is at the top when its turn
    // comes, so each send has to move or create one to pass. The sticker's own text does not reach
    // the summary, which is a fixed label as for pictures and voice.
    const Case cases[] = {
        {"text", "/api/mp/text", {{"text", "旧书架还在"}, {"task", "2010"}}, "2010", "旧书架还在"},
        {"sticker", "/api/mp/sticker", {{"id", "yunxi.faces"}, {"icon", "wave.gif"}, {"text", "挥手"}, {"task", "g601"}},
         "g601", "[动画表情]"},
        {"picture", "/api/mp/imgId?imageId=up1.640.480.0.1&task=2009", {}, "2009", "[图片]"},
        {"voice", "/api/mp/audio", {{"len", "35"}, {"task", "2004"}}, "2004", "[语音]"},
        {"first message", "/api/mp/text", {{"text", "你好"}, {"task", "2005"}}, "2005", "你好"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Taken from the server's clock before the send; the check below allows equality because
        // both times may fall in the same millisecond.
        const qint64 before = server.clock().nowMs();
        const HttpResult sent = c.form.empty() ? client.get(c.path, auth()) : client.postForm(c.path, c.form, auth());
        ASSERT_EQ(sent.object().value("result").toInt(-1), 0);
        const QJsonObject top = tasks().first().toObject();
        EXPECT_EQ(top.value("taskId").toString(), QString::fromLatin1(c.taskId));
        EXPECT_EQ(top.value("message").toString(), QString::fromUtf8(c.summary));
        EXPECT_GE(top.value("updateTime").toVariant().toLongLong(), before);
    }
    // The last case wrote to 2005, which had no conversation yet, so the top entry is the one that
    // send started.
    const QJsonObject started = tasks().first().toObject();
    EXPECT_EQ(started.value("title").toString(), QStringLiteral("绿萝妈妈"));
    EXPECT_EQ(started.value("imageId").toString(), QStringLiteral("portal.200.200.0.205"));
    EXPECT_EQ(started.value("type").toInt(), 1) << "a person conversation";
    EXPECT_EQ(started.value("push").toInt(), 1);
    // The five conversations of the sample and the one just started; the other sends only moved
    // existing ones.
    EXPECT_EQ(tasks().size(), 6);

    client.postForm("/api/mp/text", {{"text", "在吗"}, {"task", "g699"}}, auth());
    EXPECT_EQ(tasks().size(), 6) << "no conversation for an id that names no one";
}

// The conversation's unread count goes once the user has fetched its messages; the do-not-disturb
// switch stays as it was set.
TEST_F(ConversationSampleDataTest, ReadingAConversationClearsItsUnreadCountAndTheSwitchIsKept)
{
    const auto unread = [&](const httplib::Headers &headers) {
        return client.get("/api/app/counts", headers).object().value("tasks").toObject();
    };
    EXPECT_EQ(unread(auth()).value("g601").toInt(), 5);
    // Called for its effect alone: fetching the messages is what marks the conversation as read.
    messages("task=g601");
    // With -1 as the default, the count has to be present as 0; an entry that vanished would fail.
    EXPECT_EQ(unread(auth()).value("g601").toInt(-1), 0);
    EXPECT_EQ(unread(auth()).value("2003").toInt(), 2) << "the others stay unread";
    // Nothing comes after 9514, so even a fetch that returns no messages clears the count.
    messages("task=2003&after=9514");
    EXPECT_EQ(unread(auth()).value("2003").toInt(-1), 0) << "newer messages fetched are read too";
    EXPECT_TRUE(unread({}).isEmpty()) << "a guest has no conversations";

    const auto push = [&] {
        for (const QJsonValue &task : client.get("/api/mp/list?task=-1", auth()).object().value("tasks").toArray())
            if (task.toObject().value("taskId").toString() == QStringLiteral("2003"))
                return task.toObject().value("push").toInt(-1);
        // A conversation missing from the list gives -1, which matches neither switch value.
        return -1;
    };
    // Off and then on, so at least the second call has to change the stored value, whatever it was
    // at the start.
    for (const char *on : {"0", "1"}) {
        const HttpResult set = client.get(std::string("/api/mp/setPush?taskId=2003&on=") + on, auth());
        ASSERT_EQ(set.object().value("result").toInt(-1), 0);
        EXPECT_EQ(push(), QByteArray(on).toInt()) << on;
    }
}

TEST_F(ConversationSampleDataTest, RemovesAMessageOnceAndClearsAConversation)
{
    // Sends the same request each time, so the second call meets a message that is already
    // removed.
    const auto removed = [&] {
        return client.postForm("/api/mp/remove", {{"id", "9511"}}, auth()).object().value("result").toInt(-1);
    };
    EXPECT_EQ(removed(), 0);
    EXPECT_EQ(removed(), 2) << "a message that is gone is refused";
    EXPECT_FALSE(messageIdsOf(messages("task=2003")).contains(9511));

    EXPECT_EQ(client.get("/api/mp/clear?taskId=2003", auth()).object().value("result").toInt(-1), 0);
    EXPECT_TRUE(messages("task=2003").isEmpty());
    EXPECT_FALSE(messages("task=2009").isEmpty()) << "other conversations stay";
}

// The conversation list: every conversation of the user (groups too) up to "size", and the
// discovery entries for people ("types") and for groups ("groups"); the column that opens it and
// the unread counts that badge it.
TEST_F(ConversationSampleDataTest, TheConversationListHoldsEveryConversationAndTheDiscoveryEntries)
{
    const auto list = [&](const std::string &query) { return client.get("/api/mp/list?task=-1" + query, auth()).object(); };
    const auto taskIds = [](const QJsonObject &reply) {
        QStringList ids;
        for (const QJsonValue &task : reply.value("tasks").toArray())
            ids.append(task.toObject().value("taskId").toString());
        return ids;
    };
    const QJsonObject all = list("");
    EXPECT_EQ(taskIds(all), QStringList({"2003", "2009", "g601", "2010", "2004"}));
    // The size cuts the list from its end: the first two of the five stay, in the same order.
    EXPECT_EQ(taskIds(list("&size=2")), QStringList({"2003", "2009"}));
    EXPECT_EQ(taskIds(list("&size=")).size(), 5) << "an empty size limits nothing";
    for (const QJsonValue &task : all.value("tasks").toArray()) {
        const QString taskId = task.toObject().value("taskId").toString();
        EXPECT_EQ(task.toObject().value("type").toInt(), taskId.startsWith('g') ? 2 : 1)
            << taskId.toStdString() << ": a group, else a person (0 would be the public account)";
    }
    // People entries carry entity 0 and group entries 1. The -1 default keeps an entry without the
    // field from passing as a people entry.
    const auto entities = [&all](const char *key) {
        QList<int> found;
        for (const QJsonValue &entry : all.value(key).toArray())
            found.append(entry.toObject().value("entity").toInt(-1));
        return found;
    };
    EXPECT_EQ(entities("types"), QList<int>({0, 0}));
    EXPECT_EQ(entities("groups"), QList<int>({1, 1}));

    // Type 6 is the column that opens the conversation list; |= keeps a match while the loop goes
    // on through the other columns.
    bool conversationColumn = false;
    for (const QJsonValue &column : client.get("/api/app/navi", auth()).object().value("navi").toArray())
        conversationColumn |= column.toObject().value("type").toInt() == 6;
    EXPECT_TRUE(conversationColumn);
    const QJsonObject unread = client.get("/api/app/counts", auth()).object().value("tasks").toObject();
    EXPECT_EQ(unread.value("2003").toInt(), 2);
    // A conversation with nothing unread from the start has no entry at all, unlike one that was
    // read, which stays in the reply with 0.
    EXPECT_FALSE(unread.contains("2009"));
}

TEST_F(ConversationSampleDataTest, TheNearbyEntryListsPeopleOnlyForAPlace)
{
    QMap<QString, int> entities;
    for (const QJsonValue &entry : client.get("/api/discover/types2").json().toArray())
        entities.insert(entry.toObject().value("id").toString(), entry.toObject().value("entity").toInt(-1));
    EXPECT_EQ(entities.value("2", -1), 0) << "the nearby entry is a people entry";
    EXPECT_TRUE(entities.values().contains(1)) << "a group entry";

    struct Case {
        const char *query;
        int code;
        qsizetype people;
    };
    // Type 2 without a place is refused with code 2 and lists nobody. With "loc" it answers with 5
    // people, as type 1 does without a place. The empty offset asks for the first page.
    for (const Case &c : {Case{"type=2&offset=", 2, 0}, Case{"type=2&offset=&loc=117.0,27.3", 0, 5}, Case{"type=1&offset=", 0, 5}}) {
        const QJsonObject reply = client.get(std::string("/api/discover/users?") + c.query, auth()).object();
        EXPECT_EQ(reply.value("code").toInt(-1), c.code) << c.query;
        EXPECT_EQ(reply.value("items").toArray().size(), c.people) << c.query;
    }
}

// Nobody discovers himself: every people entry, the nearby one too, leaves the signed-in user out.
TEST_F(ConversationSampleDataTest, DiscoveryNeverListsTheSignedInUser)
{
    // Walks the pages by handing each reply's "next" back as the offset, starting from an empty
    // one, until "next" is the number -1. A reply without "next" would lead back to the first
    // page, so the limit of 10 pages ends the loop.
    const auto everyone = [&](const std::string &query, const httplib::Headers &headers) {
        QStringList ids;
        QJsonValue next = "";
        for (int pages = 0; next != QJsonValue(-1) && pages < 10; ++pages) {
            const std::string offset = next.toVariant().toString().toStdString();
            const QJsonObject page = client.get("/api/discover/users?" + query + "&offset=" + offset, headers).object();
            for (const QJsonValue &user : page.value("items").toArray())
                ids.append(user.toObject().value("userId").toVariant().toString());
            next = page.value("next");
        }
        return ids;
    };
    for (const char *query : {"type=1", "type=2&loc=30.25,120.15,12"}) {
        const QStringList seen = everyone(query, auth());
        // Nine people at five a page take two pages, 5 and 4, so the walk has to follow "next" to
        // reach them all. The ids are kept in a list, so a person listed twice would raise the
        // count.
        EXPECT_EQ(seen.size(), 9) << query;
        EXPECT_FALSE(seen.contains("2001")) << query;
        EXPECT_TRUE(everyone(query, {}).contains("2001")) << query << ": a guest sees everyone";
    }
}

// The standing a group screen derives: 1 a member, 2 an application waits, 3 refused, 0 none.
int standing(const QJsonObject &group)
{
    // Membership is looked at first, so a member counts as one whatever "apply" says.
    if (group.value("visible").toInt() == 1)
        return 1;
    switch (group.value("apply").toInt()) {
    case 1:
        return 2;
    case -1:
        return 3;
    // A missing "apply" reads as 0 and ends here too, as no standing.
    default:
        return 0;
    }
}

TEST_F(ConversationSampleDataTest, GroupsStandInEachStateAndApplyingOrQuittingChangesIt)
{
    // Asks the server on each call, so the checks after applying and quitting see the new state.
    const auto group = [&](const char *id) {
        return client.get(std::string("/api/mp/group?groupId=") + id, auth()).object();
    };
    struct Case {
        const char *id;
        int standing;
    };
    for (const Case &c : {Case{"g601", 1}, Case{"g602", 2}, Case{"g603", 3}, Case{"g604", 0}})
        EXPECT_EQ(standing(group(c.id)), c.standing) << c.id;

    // g604 starts with no standing, as the cases above show, so the 2 that follows comes from this
    // call.
    EXPECT_EQ(client.get("/api/mp/apply?groupId=g604", auth()).object().value("code").toInt(-1), 0);
    EXPECT_EQ(standing(group("g604")), 2) << "the application waits";
    EXPECT_EQ(client.get("/api/mp/delete?taskId=g601&type=2", auth()).object().value("result").toInt(-1), 0);
    // A 0 needs both fields cleared: the user is no longer a member, and no application, waiting
    // or refused, is left behind.
    EXPECT_EQ(standing(group("g601")), 0) << "quitting ends the membership";
}

} // namespace
