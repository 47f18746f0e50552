/*
 * Checks the decisions of a comment list that need neither a screen nor a server: whether to fetch
 * a first page, how a reply becomes comments, which destructive action a user is offered, and what
 * a filter row or sheet button stands for. The functions are static and take what they need as
 * arguments, so most tests walk a table of inputs and expected answers. The title chosen for the
 * user's role is also an input of the button rule, which tells delete from report by that text.
 */
#include "ViewControllers/Article/CommentList/CommentListRules.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Check = CommentListRules::CountCheck;

TEST(CommentListRules, TheCountDecidesWhetherAFirstPageIsFetched)
{
    struct Case
    {
        qsizetype rows;
        qint64 count;
        Check check;
    };
    // A count of 0 asks for nothing, even with 5 rows on hand. Twenty rows, a full page, also need
    // no first page, as 25 of 20 shows. Below twenty the two numbers are compared: 19 of 60
    // fetches, while 3 of 3 and 7 of 2 mean that there is no more.
    const QList<Case> cases{{0, 0, Check::Nothing},        {5, 0, Check::Nothing},  {0, 60, Check::FetchFirstPage},
                            {19, 60, Check::FetchFirstPage}, {3, 3, Check::NoMore}, {7, 2, Check::NoMore},
                            {20, 60, Check::Nothing},      {25, 20, Check::Nothing}};
    for (const Case &c : cases)
        EXPECT_EQ(CommentListRules::checkCommentsCount(c.rows, c.count), c.check) << c.rows << " of " << c.count;
}

TEST(CommentListRules, APageIsAListOfCommentsAndAnythingElseFails)
{
    // The string between the two objects is skipped without failing the page, so three entries
    // give two comments and 7202 ends up at index 1. The numeric JSON ids become strings in the
    // model.
    const QJsonArray page = QJsonDocument::fromJson(R"([{"id": 7201, "userId": 2001, "name": "溪畔阿明",
        "text": "好吃"}, "not a comment", {"id": 7202, "userId": 2002, "text": "推荐"}])").array();
    const auto comments = CommentListRules::commentsOfReply(page, false);
    ASSERT_TRUE(comments);
    ASSERT_EQ(comments->size(), 2);
    EXPECT_EQ(comments->at(1)->commentId, QStringLiteral("7202"));
    // A page shorter than twenty is the last one. A page of exactly twenty is not, since its size
    // can't tell whether more follow.
    EXPECT_TRUE(CommentListRules::isLastPage(comments->size()));
    EXPECT_FALSE(CommentListRules::isLastPage(20));

    // The second argument marks a failed request and wins over a well-formed list. Failure is an
    // empty optional, which keeps it apart from the empty array below: that one is a success with
    // no comments.
    EXPECT_FALSE(CommentListRules::commentsOfReply(page, true)) << "a failed request";
    EXPECT_FALSE(CommentListRules::commentsOfReply(QJsonObject{{"code", 1}}, false));
    EXPECT_FALSE(CommentListRules::commentsOfReply(QJsonValue(), false));
    EXPECT_TRUE(CommentListRules::commentsOfReply(QJsonArray(), false)->isEmpty());
}

TEST(CommentListRules, TheDestructiveActionFollowsTheUsersRole)
{
    JurvanAudioComment comment;
    comment.commentUserId = QStringLiteral("2001");
    JurvanUser user;
    user.userId = QStringLiteral("2002");
    struct Case
    {
        qint32 role;
        QString userId;
        QString title;
    };
    // The comment belongs to user 2001. Role 1 may delete another's comment, role 0 deletes its
    // own and reports those of others, and role 2 gets no destructive button even for its own.
    const QList<Case> cases{{1, "2002", CommentListRules::DeleteTitle}, {0, "2001", CommentListRules::DeleteTitle},
                            {0, "2002", CommentListRules::ReportTitle}, {2, "2001", QString()}};
    for (const Case &c : cases) {
        user.role = c.role;
        user.userId = c.userId;
        EXPECT_EQ(CommentListRules::destructiveTitle(&user, comment), c.title) << c.role;
    }
    // With nobody signed in there is no title at all. isNull() is stricter than the comparison in
    // the loop, where a null and an empty string count as equal.
    EXPECT_TRUE(CommentListRules::destructiveTitle(nullptr, comment).isNull());
}

TEST(CommentListRules, FilterRows)
{
    EXPECT_EQ(CommentListRules::filterForRow(0), CommentListRules::Filter::All);
    EXPECT_EQ(CommentListRules::filterForRow(1), CommentListRules::Filter::FromApp);
    EXPECT_EQ(CommentListRules::filterForRow(2), CommentListRules::Filter::FromWeibo);
    // A row beyond the known filters falls back to the unfiltered list.
    EXPECT_EQ(CommentListRules::filterForRow(7), CommentListRules::Filter::All);
}

// Sheets with a destructive button at 0 ("删除" or "举报") and replies at 1, and one without any.
TEST(CommentListRules, EachSheetButtonHasItsAction)
{
    using Action = CommentListRules::CommentAction;
    const QString del = CommentListRules::DeleteTitle;
    const QString report = CommentListRules::ReportTitle;
    // Copy has no index of its own: it is the button after reply, so 2 when reply is at 1, and 1
    // when reply is at 0. In the last case the pressed index and the missing destructive button
    // are both -1; that match must not count as a press on it, so the result is None.
    const struct {
        int index, destructiveIndex, replyIndex;
        QString title;
        Action action;
    } cases[] = {
        {0, 0, 1, del, Action::Delete},  {0, 0, 1, report, Action::Report}, {1, 0, 1, del, Action::Reply},
        {2, 0, 1, report, Action::Copy}, {3, 0, 1, del, Action::None},      {0, -1, 0, QString(), Action::Reply},
        {1, -1, 0, QString(), Action::Copy}, {-1, -1, 0, QString(), Action::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommentListRules::actionForButton(c.index, c.destructiveIndex, c.replyIndex, c.title), c.action)
            << c.index << " of a sheet whose destructive button is " << c.destructiveIndex;
}

} // namespace
