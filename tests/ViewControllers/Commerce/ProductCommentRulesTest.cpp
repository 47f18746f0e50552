/*
 * Pins down the rules for product comments: text length, titles and reply texts, like counts, who
 * may write and whose message it is. Most of these tests run a table of cases through static
 * functions. The list tests fill a ProductCommentList, either with pages parsed from JSON by
 * pageComments or with messages made by hand, and read back its hot and latest messages and the
 * sections built from them.
 */
#include "Core/API/Commerce/ProductCommentsReply.h"
#include "Core/Model/ProductComment.h"
#include "ViewControllers/Commerce/ProductCommentList.h"
#include "ViewControllers/Commerce/ProductCommentRules.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using CommentRules = ProductCommentRules;

// The messages of an accepted page reply of the body given.
ProductCommentList::Comments pageComments(const char *text)
{
    // Text that is not a JSON object becomes an empty object here. The code of 0 is added
    // afterwards so that the reply counts as accepted and each test writes only the body it cares
    // about.
    QJsonObject reply = QJsonDocument::fromJson(QByteArray(text)).object();
    reply.insert(QStringLiteral("code"), 0);
    const auto page = ProductCommentsReply::pageOf(reply, std::nullopt);
    // A refused reply turns into an empty list, so adding it to a ProductCommentList adds no
    // messages.
    return page ? page->comments : ProductCommentList::Comments();
}

TEST(ProductCommentRules, TextsOverTheLimitAreRefusedCountingUtf16UnitsUntrimmed)
{
    const QString face = QString::fromUtf8("😀"); // two UTF-16 units
    struct Case
    {
        QString text;
        bool tooLong;
    };
    // The limit of 150 is inclusive and counts UTF-16 units: 149 letters and the face make 151 and
    // are refused, 148 and the face make 150 and pass. A trailing space counts like any other
    // character. An empty text is not too long, so this rule does not catch it.
    const Case cases[] = {
        {QString(150, QLatin1Char('a')), false},
        {QString(151, QLatin1Char('a')), true},
        {QString(149, QLatin1Char('a')) + face, true},
        {QString(148, QLatin1Char('a')) + face, false},
        {QString(150, QLatin1Char('a')) + QLatin1Char(' '), true},
        {QString(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CommentRules::isTooLong(c.text), c.tooLong) << c.text.size();
}

TEST(ProductCommentRules, TitlesPlaceholdersAndReplies)
{
    // A count of zero or less leaves the number out of the title altogether.
    EXPECT_EQ(CommentRules::title(0), QStringLiteral("全部留言"));
    EXPECT_EQ(CommentRules::title(-3), QStringLiteral("全部留言"));
    EXPECT_EQ(CommentRules::title(1), QStringLiteral("全部留言 (1)"));
    EXPECT_EQ(CommentRules::title(45), QStringLiteral("全部留言 (45)"));
    EXPECT_EQ(CommentRules::placeholder(QStringLiteral("星河"), true), QStringLiteral("回复 星河:"));
    EXPECT_EQ(CommentRules::placeholder(QString(), false), QStringLiteral("写留言…"));
    // The %1 belongs to the user's text and must come out as typed. Formatting the string again
    // after the text is inserted would replace it.
    EXPECT_EQ(CommentRules::replyText(QStringLiteral("星河"), QStringLiteral("同问 %1")), QStringLiteral("回复 星河: 同问 %1"));
}

TEST(ProductCommentRules, LikesToggleNeverBelowZero)
{
    struct Case
    {
        bool liked;
        qint32 count;
        qint32 after;
    };
    // Liking adds one and unliking takes one away, and only then is the result raised to zero. An
    // unliked count of -4 therefore becomes 0: -4 + 1 is -3, which is still below zero.
    const Case cases[] = {{false, 0, 1}, {false, 7, 8}, {true, 7, 6}, {true, 0, 0}, {true, -4, 0}, {false, -4, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(CommentRules::toggledLikeCount(c.liked, c.count), c.after) << c.liked << " " << c.count;
}

TEST(ProductCommentRules, WritersAndOwnersAreDecidedByExactIds)
{
    struct Login
    {
        int loginType;
        bool vip;
        bool anonymous;
        bool writes;
    };
    // In these rows a reader who is not anonymous may write. An anonymous one may do so only with
    // login type 1 and vip together, since either of them alone is refused.
    const Login logins[] = {{0, false, false, true}, {0, true, true, false}, {1, true, true, true},
                            {1, false, true, false}, {2, false, false, true}};
    for (const Login &c : logins)
        EXPECT_EQ(CommentRules::isLoginUser(c.loginType, c.vip, c.anonymous), c.writes) << c.loginType << c.vip << c.anonymous;

    struct Author
    {
        QString authorId;
        QString readerId;
        bool own;
    };
    // Ids are compared as plain text: read as patterns, 1.3 would match 1x3 and 200.* would match
    // 2001. Two empty ids are equal but do not make the message the reader's own.
    const Author authors[] = {
        {"2001", "2001", true}, {"2002", "2001", false}, {"", "", false},
        {QString(), "2001", false}, {"1.3", "1x3", false}, {"200.*", "2001", false},
    };
    for (const Author &c : authors) {
        EXPECT_EQ(CommentRules::isOwn(c.authorId, c.readerId), c.own) << c.authorId.toStdString();
        // An author's home opens only for somebody else with a known id. The action sheet has just
        // two outcomes, so a message without an author id still offers the report action.
        EXPECT_EQ(CommentRules::opensAuthorHome(c.authorId, c.readerId), !c.own && !c.authorId.isEmpty())
            << c.authorId.toStdString();
        EXPECT_EQ(CommentRules::sheetActionTitle(CommentRules::sheetAction(c.authorId, c.readerId)),
                  c.own ? QStringLiteral("删除") : QStringLiteral("举报"));
    }
}

TEST(ProductCommentList, PagesSplitIntoMostUsefulAndLatestWithTheUsersNamesByExactId)
{
    ProductCommentList list;
    // A hot value of 1 is accepted as a number or as a string, and the entry that is not an object
    // is skipped. The numeric user id 2003 matches the string "2003" but not "20031", and the user
    // without an id matches no message.
    list.addComments(pageComments(R"({
        "items": [{"id": 1, "userId": "2003", "name": "旧名", "text": "a", "hot": 1},
                  {"id": 2, "userId": "20031", "name": "别人", "text": "b", "hot": 0},
                  "not a message",
                  {"id": 3, "userId": "2001", "text": "c", "hot": "1"}],
        "users": [{"id": 2003, "name": "新名", "avatar": "a13"}, {"name": "无号"}]})"));
    // Later pages are appended. This message has no hot field and so counts as latest, while the
    // next page adds nothing because its items are an object instead of an array.
    list.addComments(pageComments(R"({"items": [{"id": 4, "userId": "2", "text": "d"}]})"));
    list.addComments(pageComments(R"({"items": {"id": 5}})"));

    QStringList hot;
    // Id and name are joined so that one comparison checks order, section and name. Message 3 has
    // no name of its own and no matching user, which leaves the bare id.
    for (const auto &comment : list.hotData())
        hot.append(comment->commentId + comment->userName);
    QStringList latest;
    for (const auto &comment : list.data())
        latest.append(comment->commentId + comment->userName);
    EXPECT_EQ(hot, QStringList({"1新名", "3"}));
    EXPECT_EQ(latest, QStringList({"2别人", "4"})) << "only the same id takes the user's name";
    EXPECT_EQ(list.hotData().first()->userAvatar, QStringLiteral("a13"));

    const auto sections = list.sections();
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections.at(0).title, QStringLiteral("最有用留言"));
    EXPECT_EQ(sections.at(1).title, QStringLiteral("最新留言"));
}

TEST(ProductCommentList, NewMessagesGoFirstInTheirSectionAndRemovalIsByIdentity)
{
    ProductCommentList list;
    EXPECT_TRUE(list.sections().isEmpty());
    auto latest = std::make_shared<ProductComment>();
    auto hot = std::make_shared<ProductComment>();
    // This flag alone decides the section. The other messages leave it untouched and land among
    // the latest.
    hot->hot = true;
    list.insertNew(latest);
    // A section without messages is left out, so a list with only latest messages has one section.
    // The assertion guards the first() call below.
    ASSERT_EQ(list.sections().size(), 1);
    EXPECT_EQ(list.sections().first().title, QStringLiteral("最新留言"));
    list.insertNew(hot);
    auto newer = std::make_shared<ProductComment>();
    list.insertNew(newer);
    // Shared pointers compare by address, so this checks that the very same objects are there,
    // newest first.
    EXPECT_EQ(list.data(), ProductCommentList::Comments({newer, latest}));
    EXPECT_EQ(list.hotData(), ProductCommentList::Comments({hot}));

    EXPECT_FALSE(list.remove(std::make_shared<ProductComment>(*hot))) << "an equal copy is another message";
    EXPECT_TRUE(list.remove(hot));
    // Removing the only hot message takes its section away, and the two latest messages keep
    // theirs.
    EXPECT_EQ(list.sections().size(), 1);
    list.clear();
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
