/*
 * Checks the rules that decide how a message is shown, what a tap opens, how a page reply is read
 * and which rows a merge or a removal touches. Messages are built as JSON and go through
 * JurvanNewMessage::fromDictionary, so the tables cover the parsing of odd types and ids together
 * with the rules. The tests share only constant sample objects and need neither a server nor an
 * event loop. The reply test also hands each parsed cursor to CursorPaging, so that reading a
 * cursor and ending a list are checked as one path.
 */
#include "ViewControllers/PersonalDetail/NewMessagesRules.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanPost.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"
#include "ViewControllers/PersonalDetail/NewMessagesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using messagestest::message;
using NewMessageRowKind = NewMessagesRules::RowKind;
using NewMessageTap = NewMessagesRules::TapAction;
using Subject = NewMessagesRules::Subject;

// A failed build is reported here, but the null pointer is still returned. Callers that
// dereference the result directly must pass fields that can be parsed.
std::shared_ptr<JurvanNewMessage> made(const QJsonObject &fields)
{
    auto built = JurvanNewMessage::fromDictionary(fields);
    EXPECT_TRUE(built);
    return built;
}

// The ids are numbers here, while later tests look them up as text such as "7003", so the
// comparison relies on parsing turning them into decimal text.
const QJsonObject kArticle{{"id", 3001}, {"name", QStringLiteral("云溪大桥完成年度检修")}};
const QJsonObject kComment{{"id", 7003}, {"text", QStringLiteral("希望能尽快落实。")}};
const QJsonObject kPost{{"id", 5004}, {"title", QStringLiteral("周末去哪儿")}};

TEST(NewMessagesRulesTest, EachTypeHasItsRowKindIdentifierAndTap)
{
    struct Case
    {
        QJsonValue type;
        QJsonObject extra;
        NewMessageRowKind kind;
        QString identifier;
        NewMessageTap tap;
    };
    // The type alone picks the row, except for 3: bare it is a Comment row, with a post or a
    // comment attached it is an Activity row, and the tap stays the same. Types 4 and 5 share the
    // order row, and 6 looks like a system row but opens a product. A number outside 0 to 6, a
    // fraction, text or null is hidden, yet still maps to the system cell identifier.
    const Case cases[] = {
        {0, {}, NewMessageRowKind::System, "CellIdentifierSystem", NewMessageTap::OpenSubject},
        {1, {}, NewMessageRowKind::Follow, "CellIdentifierFollow", NewMessageTap::Nothing},
        {2, {}, NewMessageRowKind::Like, "CellIdentifierLike", NewMessageTap::OpenSubject},
        {3, {}, NewMessageRowKind::Comment, "CellIdentifierComment", NewMessageTap::CommentSheet},
        {3, {{"contrib", kPost}}, NewMessageRowKind::Activity, "CellIdentifierActivity", NewMessageTap::CommentSheet},
        {3, {{"comment", kComment}, {"article", kArticle}}, NewMessageRowKind::Activity, "CellIdentifierActivity", NewMessageTap::CommentSheet},
        {3, {{"comment", kComment}}, NewMessageRowKind::Activity, "CellIdentifierActivity", NewMessageTap::CommentSheet},
        {4, {}, NewMessageRowKind::Order, "CellIdentifierOrder", NewMessageTap::OpenSubject},
        {5, {}, NewMessageRowKind::Order, "CellIdentifierOrder", NewMessageTap::OpenSubject},
        {6, {}, NewMessageRowKind::System, "CellIdentifierSystem", NewMessageTap::Product},
        {7, {}, NewMessageRowKind::Hidden, "CellIdentifierSystem", NewMessageTap::Nothing},
        {-1, {}, NewMessageRowKind::Hidden, "CellIdentifierSystem", NewMessageTap::Nothing},
        {2.5, {}, NewMessageRowKind::Hidden, "CellIdentifierSystem", NewMessageTap::Nothing},
        {"2", {}, NewMessageRowKind::Hidden, "CellIdentifierSystem", NewMessageTap::Nothing},
        {QJsonValue(), {}, NewMessageRowKind::Hidden, "CellIdentifierSystem", NewMessageTap::Nothing},
    };
    for (const Case &c : cases) {
        QJsonObject fields = message(QStringLiteral("1"), 0, c.extra);
        // Replaces the plain 0 given to the helper, so that a case can carry a fraction, text or
        // null as its type.
        fields.insert(QStringLiteral("type"), c.type);
        SCOPED_TRACE(QJsonDocument(fields).toJson(QJsonDocument::Compact).toStdString());
        const auto built = made(fields);
        ASSERT_TRUE(built);
        EXPECT_EQ(NewMessagesRules::rowKind(*built), c.kind);
        EXPECT_EQ(NewMessagesRules::cellIdentifier(NewMessagesRules::rowKind(*built)), c.identifier);
        EXPECT_EQ(NewMessagesRules::tapAction(*built), c.tap);
    }
}

TEST(NewMessagesRulesTest, TheSubjectIsThePostThenTheArticleThenTheOrderThenTheCoupon)
{
    const QJsonObject order{{"id", 8801}, {"name", QStringLiteral("手工米粉两份")}};
    const QJsonObject coupon{{"id", 601}, {"title", QStringLiteral("满50减10")}};
    struct Case
    {
        QJsonObject extra;
        Subject subject;
    };
    // Being present is not enough; a subject needs an id. The article with an empty id gives way
    // to the order, and the order with only a name gives way to the coupon.
    const Case cases[] = {
        {{{"contrib", kPost}, {"article", kArticle}, {"order", order}}, Subject::Post},
        {{{"article", kArticle}, {"order", order}, {"coupon", coupon}}, Subject::Article},
        {{{"article", QJsonObject{{"id", ""}}}, {"order", order}}, Subject::Order},
        {{{"order", QJsonObject{{"name", "x"}}}, {"coupon", coupon}}, Subject::Coupon},
        {{}, Subject::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QJsonDocument(c.extra).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(NewMessagesRules::subjectOf(*made(message(QStringLiteral("1"), 0, c.extra))), c.subject);
    }
}

TEST(NewMessagesRulesTest, PageRepliesAndTheirCursors)
{
    struct Case
    {
        QByteArray reply;
        bool failed;
        bool usable;
        QStringList ids;
        QString next;
        bool ended;
    };
    // Bad parts are dropped without losing the page: the entry 12 is skipped, and items given as
    // an object yields no rows but keeps the cursor 30 as "30". A reply that is itself a list or a
    // string is no page at all, and the failed flag rejects even a well-formed body.
    const Case cases[] = {
        {R"({"items": [{"id": "a", "type": 2}, 12, {"id": "b", "type": 1}], "next": "20"})", false, true, {"a", "b"}, "20", false},
        {R"({"items": [], "next": -1})", false, true, {}, "-1", true},
        {R"({"items": [{"id": "a", "type": 2}], "next": "-1"})", false, true, {"a"}, "-1", true},
        // No cursor: asking on would fetch the first page again, so the list ends.
        {R"({"items": [{"id": "a", "type": 2}]})", false, true, {"a"}, QString(), true},
        {R"({"items": [{"id": "a", "type": 2}], "next": ""})", false, true, {"a"}, "", true},
        {R"({"items": [{"id": "a", "type": 2}], "next": null})", false, true, {"a"}, QString(), true},
        {R"({"items": {"id": "a"}, "next": 30})", false, true, {}, "30", false},
        {R"([{"id": "a", "type": 2}])", false, false, {}, {}, false},
        {R"("items")", false, false, {}, {}, false},
        {R"({"items": [{"id": "a", "type": 2}], "next": "20"})", true, false, {}, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        // The brackets let a bare string such as "items" be parsed, since a JSON document in Qt
        // may have to start with an array or an object.
        const auto page = NewMessagesRules::pageOfReply(QJsonDocument::fromJson("[" + c.reply + "]").array().at(0), c.failed);
        ASSERT_EQ(page.has_value(), c.usable);
        if (!page)
            continue;
        QStringList ids;
        for (const auto &built : page->messages)
            ids.append(built->messageId);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(page->next, c.next);
        // QString treats null and empty as equal, so the line above cannot tell a missing cursor
        // from an empty one. This one can.
        EXPECT_EQ(page->next.isNull(), c.next.isNull());
        CursorPaging paging;
        paging.takeCursor(page->next);
        // The cursors "20" and "30" leave the list open, while "-1", an empty and a null cursor
        // end it.
        EXPECT_EQ(paging.isNoMore(), c.ended);
    }
}

TEST(NewMessagesRulesTest, AMergeAddsOnlyMessagesUnseenAmongTheFirstTwentyRows)
{
    NewMessagesRules::Messages shown;
    for (int i = 1; i <= 25; ++i)
        shown.append(made(message(QString::number(i), 2)));
    NewMessagesRules::Messages reply;
    // The shown rows have the ids 1 to 25. Of this reply, 3 and 20 are among the first twenty rows
    // and are dropped; 20 is the last row compared, so it tests the edge.
    for (const QString id : {"new1", "3", "22", "new2", "20"})
        reply.append(made(message(id, 2)));
    QStringList kept;
    for (const auto &built : NewMessagesRules::unseen(shown, reply))
        kept.append(built->messageId);
    EXPECT_EQ(kept, (QStringList{"new1", "22", "new2"})) << "row 22 lies below the compared rows";

    kept.clear();
    // Here all 25 rows are compared, so 22 is dropped as well. Both functions keep the order of
    // the reply.
    for (const auto &built : NewMessagesRules::notShown(shown, reply))
        kept.append(built->messageId);
    EXPECT_EQ(kept, (QStringList{"new1", "new2"}));
}

TEST(NewMessagesRulesTest, AnAvatarOpensAnotherRealUser)
{
    struct Case
    {
        QJsonValue userId; // of the message's user; undefined: the message has no user
        QJsonValue ownUserId;
        QString expected;
    };
    // The message's user decides first, and the message's own userId is used only when there is no
    // user: a user with an empty id gives an empty result, not 2005. The result is also empty for
    // 2001, the viewer's id passed below, and for ids that are not positive numbers, such as "0",
    // "-4" and "abc".
    const Case cases[] = {
        {2003, "2001", "2003"}, {"", "2005", ""}, {QJsonValue::Undefined, "2005", "2005"}, {"0", "2005", ""},
        {2001, "2005", ""},     {QJsonValue::Undefined, "", ""},        {"-4", "2005", ""},          {"abc", "2005", ""},
    };
    for (const Case &c : cases) {
        QJsonObject fields = message(QStringLiteral("1"), 2, {{"userId", c.ownUserId}});
        if (c.userId.isUndefined())
            fields.remove(QStringLiteral("user"));
        else
            fields.insert(QStringLiteral("user"), QJsonObject{{"name", "x"}, {"userId", c.userId}});
        const auto built = made(fields);
        EXPECT_EQ(NewMessagesRules::otherUserIdOf(*built, QStringLiteral("2001")), c.expected)
            << c.userId.toVariant().toString().toStdString();
    }
}

// A comment removed in a post's comment list takes the message about that comment, not the
// first message that shares the post.
TEST(NewMessagesRulesTest, ARemovedCommentTakesItsOwnRow)
{
    const QJsonObject otherPost{{"id", 5013}, {"title", "x"}};
    // Rows m3 and m4 carry the same comment 7003 under different posts, m1 shares the post but has
    // no comment, and m5 names its comment only through cmtId.
    const NewMessagesRules::Messages rows{
        made(message("m1", 2, {{"contrib", kPost}})),
        made(message("m2", 3, {{"contrib", kPost}, {"comment", QJsonObject{{"id", 7001}}}})),
        made(message("m3", 3, {{"contrib", otherPost}, {"comment", kComment}})),
        made(message("m4", 3, {{"contrib", kPost}, {"comment", kComment}})),
        made(message("m5", 3, {{"cmtId", 7009}, {"article", kArticle}})),
    };
    // Only the id is set, so a match cannot depend on other fields of the removed comment.
    auto comment = [](const QString &id) {
        auto removed = std::make_shared<JurvanAudioComment>();
        removed->commentId = id;
        return removed;
    };
    auto post = [](const QString &id) {
        auto owner = std::make_shared<JurvanPost>();
        owner->postId = id;
        return owner;
    };
    struct Case
    {
        std::shared_ptr<JurvanAudioComment> comment;
        std::shared_ptr<JurvanPost> post;
        qsizetype row;
    };
    // With post 5004 the comment 7003 is found at row 3; without a post the first match, row 2, is
    // taken. A missing comment, an empty id and the unknown 7777 all give -1, even though several
    // rows share the post. An empty id in particular must not match m1, which has no comment.
    const Case cases[] = {
        {comment("7003"), post("5004"), 3}, {comment("7003"), nullptr, 2}, {comment("7001"), post("5004"), 1},
        {comment("7009"), nullptr, 4},      {nullptr, post("5004"), -1},    {comment(""), post("5004"), -1},
        {comment("7777"), post("5004"), -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.comment ? c.comment->commentId : QStringLiteral("none")).toStdString());
        EXPECT_EQ(NewMessagesRules::rowOfRemovedComment(rows, c.comment.get(), c.post.get()), c.row);
    }
}

} // namespace
