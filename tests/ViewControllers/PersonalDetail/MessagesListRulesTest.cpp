/*
 * Checks how MessagesListRules pages its lists and picks cells and taps, without a network or a
 * screen. page() and failure() build answers in memory; the tests feed them to firstPageAnswered()
 * and nextPageAnswered(), then read back the row count, the end of the list and the argument for
 * the next request. A rules object carries its rows and paging position from one answer to the
 * next, so the tests give a first page before any further one. A null next argument means there is
 * nothing to ask for.
 */
#include "ViewControllers/PersonalDetail/MessagesListRules.h"

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Model/JurvanActivity.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"

#include <gtest/gtest.h>

namespace {

using Rules = MessagesListRules;
using ListKind = Rules::Kind;
using RowKind = Rules::RowKind;
using Tap = Rules::TapAction;
using Base = JurvanSDLibraryBase;

// A result dictionary as the facade answers it: "data" a typed list of n records of the kind.
QVariantMap page(ListKind kind, int n, int firstId = 1, const QVariant &next = {})
{
    QVariantMap result;
    auto fill = [&](auto make) {
        // The list's element type is taken from the maker lambda, so each kind is stored as a list
        // of its own record class. That exact type matters, since a list of another class counts
        // as malformed.
        QList<decltype(make(0))> list;
        // Ids run upwards from firstId, so 20 records from 301 end at 320.
        for (int i = 0; i < n; ++i)
            list.append(make(firstId + i));
        result.insert(Base::DataKey, QVariant::fromValue(list));
    };
    switch (kind) {
    case ListKind::LikedArticles:
        fill([](int id) { auto a = std::make_shared<JurvanArticle>(); a->articleId = QString::number(id); return a; });
        break;
    case ListKind::MyComments:
        fill([](int id) { auto c = std::make_shared<JurvanAudioComment>(); c->commentId = QString::number(id); return c; });
        break;
    case ListKind::ForumActivity:
        fill([](int id) { auto a = std::make_shared<JurvanActivity>(); a->activityId = QString::number(id); return a; });
        break;
    case ListKind::BlockList:
        fill([](int id) { auto u = std::make_shared<JurvanUser>(); u->userId = QString::number(id); return u; });
        break;
    }
    // Without a cursor the key is left out altogether, which lets the tests tell a missing cursor
    // from the "-1" one.
    if (next.isValid())
        result.insert(Base::NextKey, next);
    return result;
}

// An answer with an error and no data, the shape of a failed request.
QVariantMap failure()
{
    return {{Base::ErrorKey, Base::unsucceedErrorValue(QStringLiteral("failed"))}};
}

const QList<ListKind> allKinds{ListKind::LikedArticles, ListKind::MyComments, ListKind::ForumActivity, ListKind::BlockList};

TEST(MessagesListRules, OnlyTheFourListKindsAreLists)
{
    for (int type : {-1, 0, 1, 6, 14})
        EXPECT_FALSE(Rules::kindOf(type)) << type;
    for (ListKind kind : allKinds)
        EXPECT_EQ(Rules::kindOf(int(kind)), kind);
    // Even a well-formed page is ignored when the number names no list: no reload, no rows and
    // nothing further to request.
    Rules unknown(7);
    EXPECT_FALSE(unknown.firstPageAnswered(page(ListKind::LikedArticles, 3)).reload);
    EXPECT_EQ(unknown.count(), 0);
    EXPECT_TRUE(unknown.nextPageArgument().isNull());
}

// A short first page ends the lists of kinds 2 to 4; the block list ends only by its cursor.
TEST(MessagesListRules, AFirstPageReplacesTheRowsAndDecidesWhetherMoreFollow)
{
    struct Case
    {
        ListKind kind;
        int rows;
        QVariant next;
        bool noMore;
    };
    // For the first three kinds the border is 20 rows: 19 end the list and 20 or 40 keep it open.
    // For the block list the row count is ignored, so 3 rows with a cursor go on, while 40 rows
    // without one, or 20 with "-1", end it.
    const QList<Case> cases{
        {ListKind::LikedArticles, 19, {}, true},   {ListKind::LikedArticles, 20, {}, false}, {ListKind::MyComments, 0, {}, true},
        {ListKind::MyComments, 20, {}, false},     {ListKind::ForumActivity, 19, {}, true},  {ListKind::ForumActivity, 40, {}, false},
        {ListKind::BlockList, 19, "23", false},    {ListKind::BlockList, 20, "-1", true},    {ListKind::BlockList, 40, {}, true},
        {ListKind::BlockList, 3, "7", false},
    };
    for (const Case &c : cases) {
        Rules rules{int(c.kind)};
        // Five rows are put in first so that appending would show: a following page of 19 must
        // leave 19 rows, not 24.
        ASSERT_TRUE(rules.firstPageAnswered(page(c.kind, 5, 900)).reload);
        const Rules::Outcome outcome = rules.firstPageAnswered(page(c.kind, c.rows, 1, c.next));
        EXPECT_TRUE(outcome.reload);
        EXPECT_FALSE(outcome.failed);
        EXPECT_EQ(rules.count(), c.rows) << "replaced, not appended";
        EXPECT_EQ(rules.isNoMore(), c.noMore) << int(c.kind) << " with " << c.rows;
        // The end flag and the argument have to agree, so an ended list never offers a next
        // request.
        EXPECT_EQ(rules.nextPageArgument().isNull(), c.noMore);
    }
}

// Failed and malformed pages keep the rows and where paging stood; only the block list says so.
TEST(MessagesListRules, AFailedOrMalformedPageKeepsTheRows)
{
    QVariantMap wrongList = page(ListKind::LikedArticles, 4);
    for (ListKind kind : allKinds) {
        const bool told = kind == ListKind::BlockList;
        // Four ways to go wrong: an error, an empty answer, data that is not a list, and a list of
        // another record class. Liked articles get a block list page for the last one, as the
        // shared wrong list would be right for them.
        const QList<QVariantMap> bad{failure(), {}, {{Base::DataKey, QStringLiteral("rows")}},
                                     kind == ListKind::LikedArticles ? page(ListKind::BlockList, 4) : wrongList};
        for (const QVariantMap &answer : bad) {
            Rules rules{int(kind)};
            // Twenty rows and a cursor leave each kind open at the start, whether it goes by count
            // or by cursor, so an end flag set later could only come from the bad answer.
            rules.firstPageAnswered(page(kind, 20, 1, QStringLiteral("20")));
            // Both calls go to the same object, so the second also shows that the first bad answer
            // left the rows and the paging untouched.
            for (bool first : {true, false}) {
                const Rules::Outcome outcome = first ? rules.firstPageAnswered(answer) : rules.nextPageAnswered(answer);
                EXPECT_FALSE(outcome.reload);
                EXPECT_EQ(outcome.failed, told) << int(kind);
                EXPECT_EQ(rules.count(), 20);
                EXPECT_FALSE(rules.isNoMore()) << "pulling again retries";
            }
        }
    }
}

TEST(MessagesListRules, FurtherPagesAppendUntilAnEmptyOneEndsTheList)
{
    for (ListKind kind : {ListKind::LikedArticles, ListKind::MyComments, ListKind::ForumActivity}) {
        Rules rules{int(kind)};
        rules.firstPageAnswered(page(kind, 20));
        EXPECT_TRUE(rules.nextPageAnswered(page(kind, 20, 21)).reload);
        EXPECT_EQ(rules.count(), 40);
        EXPECT_FALSE(rules.isNoMore()) << "a short further page does not end the list";
        // An empty further page changes no rows, hence no reload, yet it is what marks the end of
        // these three lists.
        EXPECT_FALSE(rules.nextPageAnswered(page(kind, 0)).reload);
        EXPECT_TRUE(rules.isNoMore());
        EXPECT_TRUE(rules.nextPageArgument().isNull()) << "an ended list asks nothing";
        rules.firstPageAnswered(page(kind, 20));
        EXPECT_FALSE(rules.isNoMore()) << "a first page opens it again";
    }
}

TEST(MessagesListRules, TheBlockListTakesItsCursorFromEachPage)
{
    Rules rules{int(ListKind::BlockList)};
    rules.firstPageAnswered(page(ListKind::BlockList, 4, 1, QStringLiteral("4")));
    EXPECT_EQ(rules.nextPageArgument(), QStringLiteral("4"));
    // No rows come with this page, but its cursor still replaces the old one, from "4" to "8". The
    // next page has rows and no cursor, which ends the list at 4 + 0 + 4 = 8 rows.
    rules.nextPageAnswered(page(ListKind::BlockList, 0, 5, QStringLiteral("8")));
    EXPECT_FALSE(rules.isNoMore()) << "an empty page with a cursor goes on";
    EXPECT_EQ(rules.nextPageArgument(), QStringLiteral("8"));
    EXPECT_TRUE(rules.nextPageAnswered(page(ListKind::BlockList, 4, 5)).reload);
    EXPECT_EQ(rules.count(), 8);
    EXPECT_TRUE(rules.isNoMore()) << "no cursor, no further page";
    EXPECT_TRUE(rules.nextPageArgument().isNull());
}

TEST(MessagesListRules, EachListNamesItsNextPageItsOwnWay)
{
    // The page number is the row count divided by 20 and rounded up: 19 and 20 rows give 1, 21 and
    // 40 give 2. A partly filled page therefore counts as a whole one.
    EXPECT_EQ(Rules::pageAfter(19), QStringLiteral("1"));
    EXPECT_EQ(Rules::pageAfter(20), QStringLiteral("1"));
    EXPECT_EQ(Rules::pageAfter(21), QStringLiteral("2"));
    EXPECT_EQ(Rules::pageAfter(40), QStringLiteral("2"));

    Rules comments{int(ListKind::MyComments)};
    comments.firstPageAnswered(page(ListKind::MyComments, 20));
    EXPECT_EQ(comments.nextPageArgument(), QStringLiteral("1"));
    comments.nextPageAnswered(page(ListKind::MyComments, 20, 21));
    EXPECT_EQ(comments.nextPageArgument(), QStringLiteral("2"));

    Rules liked{int(ListKind::LikedArticles)};
    liked.firstPageAnswered(page(ListKind::LikedArticles, 20));
    EXPECT_EQ(liked.nextPageArgument(), QStringLiteral("")) << "the facade keeps the cursor";
    // Empty is not null here: the list can still be continued, and the argument just has nothing
    // to add.
    EXPECT_FALSE(liked.nextPageArgument().isNull());

    Rules activity{int(ListKind::ForumActivity)};
    activity.firstPageAnswered(page(ListKind::ForumActivity, 20, 301));
    EXPECT_EQ(activity.nextPageArgument(), QStringLiteral("320")) << "the last row's id";
    QVariantMap nameless = page(ListKind::ForumActivity, 20, 1);
    auto list = nameless.value(Base::DataKey).value<QList<std::shared_ptr<JurvanActivity>>>();
    // The list taken out of the variant is a copy, but its elements are shared pointers, so
    // clearing the id changes the record itself. With 20 rows the list would otherwise go on, so
    // the null argument below comes from the missing id alone.
    list.last()->activityId.clear();
    nameless.insert(Base::DataKey, QVariant::fromValue(list));
    activity.firstPageAnswered(nameless);
    EXPECT_TRUE(activity.nextPageArgument().isNull()) << "never a request without an offset";
}

TEST(MessagesListRules, RowsPickTheirCellAndTheirTap)
{
    struct Case
    {
        std::optional<double> type;
        RowKind row;
        QString identifier;
        Tap tap;
    };
    // Type 4 is a like and opens the post, and 14 is a reply. Any other value tried here, unset
    // and negative included, falls back to a comment, which shares the reply's cell and menu.
    const QList<Case> cases{{4, RowKind::ActivityLike, "CellIdentifierActivity", Tap::OpenPost},
                            {4.0, RowKind::ActivityLike, "CellIdentifierActivity", Tap::OpenPost},
                            {14, RowKind::ActivityReply, "CellIdentifier", Tap::ShowMenu},
                            {3, RowKind::ActivityComment, "CellIdentifier", Tap::ShowMenu},
                            {std::nullopt, RowKind::ActivityComment, "CellIdentifier", Tap::ShowMenu},
                            {-4, RowKind::ActivityComment, "CellIdentifier", Tap::ShowMenu}};
    for (const Case &c : cases) {
        QVariantMap one = page(ListKind::ForumActivity, 1);
        // The lists are temporary copies, but the record is shared with the one in the answer, so
        // the type set here is seen by the rules.
        one.value(Base::DataKey).value<QList<std::shared_ptr<JurvanActivity>>>().first()->type = c.type;
        Rules rules{int(ListKind::ForumActivity)};
        rules.firstPageAnswered(one);
        EXPECT_EQ(rules.rowKind(0), c.row) << c.type.value_or(-99);
        EXPECT_EQ(Rules::reuseIdentifier(rules.rowKind(0)), c.identifier);
        EXPECT_EQ(rules.tapAction(0), c.tap);
        EXPECT_TRUE(rules.activityAt(0));
        EXPECT_FALSE(rules.articleAt(0)) << "typed accessors answer only their class";
        EXPECT_EQ(rules.rowKind(1), RowKind::None) << "past the end";
    }
    const QList<std::tuple<ListKind, RowKind, QString, Tap>> others{
        {ListKind::LikedArticles, RowKind::LikedArticle, "CellIdentifierCommented", Tap::OpenArticle},
        {ListKind::MyComments, RowKind::MyComment, "CellIdentifierLiked", Tap::OpenCommentedArticle},
        {ListKind::BlockList, RowKind::BlockedUser, "CellIdentifierBlockList", Tap::Nothing}};
    for (const auto &[kind, row, identifier, tap] : others) {
        Rules rules{int(kind)};
        // Two rows are enough to ask about the last one. The cursor matters to the block list
        // alone; the other kinds go by their rows.
        rules.firstPageAnswered(page(kind, 2, 1, QStringLiteral("-1")));
        EXPECT_EQ(rules.rowKind(1), row);
        EXPECT_EQ(Rules::reuseIdentifier(row), identifier);
        EXPECT_EQ(rules.tapAction(1), tap);
        EXPECT_FALSE(rules.lastActivity());
    }
}

// Another user's lists number liked articles 0 and comments 1 and page as the user's own do; their
// cell identifiers are the other way round, and a liked article opens with its record.
TEST(MessagesListRules, AnotherUsersListsAreTheLikedAndCommentsListsOfThatUser)
{
    using Owner = Rules::Owner;
    // The numbers 2 to 5 mean nothing for another user, although some of them are lists of the
    // user's own. The owner therefore has to be given along with the number.
    for (int type : {-1, 2, 3, 4, 5})
        EXPECT_FALSE(Rules::kindOf(type, Owner::OtherUser)) << type;
    EXPECT_EQ(Rules::kindOf(0, Owner::OtherUser), ListKind::LikedArticles);
    EXPECT_EQ(Rules::kindOf(1, Owner::OtherUser), ListKind::MyComments);
    EXPECT_FALSE(Rules::kindOf(0)) << "the user's own lists keep their numbers";

    const QList<std::tuple<int, ListKind, RowKind, QString, Tap, QString>> cases{
        {0, ListKind::LikedArticles, RowKind::LikedArticle, "CellIdentifierLiked", Tap::OpenArticleRecord, ""},
        {1, ListKind::MyComments, RowKind::MyComment, "CellIdentifierCommented", Tap::OpenCommentedArticle, "1"}};
    for (const auto &[type, kind, row, identifier, tap, nextArgument] : cases) {
        Rules rules(type, Owner::OtherUser);
        EXPECT_EQ(rules.owner(), Owner::OtherUser);
        EXPECT_EQ(rules.kind(), kind);
        // A full page of 20 keeps the list open, so the next argument can be checked before the
        // empty page ends it.
        EXPECT_TRUE(rules.firstPageAnswered(page(kind, 20)).reload);
        EXPECT_EQ(rules.rowKind(0), row);
        EXPECT_EQ(Rules::reuseIdentifier(row, Owner::OtherUser), identifier);
        // The same row kind gives another identifier for the user's own lists, the default owner,
        // so leaving the owner out would pick the wrong cell.
        EXPECT_NE(Rules::reuseIdentifier(row), identifier);
        EXPECT_EQ(rules.tapAction(0), tap);
        EXPECT_EQ(rules.nextPageArgument(), nextArgument);
        EXPECT_FALSE(rules.nextPageAnswered(page(kind, 0)).reload);
        EXPECT_TRUE(rules.isNoMore()) << "an empty further page ends the list";
        rules.firstPageAnswered(page(kind, 19));
        EXPECT_TRUE(rules.isNoMore()) << "a short first page is the whole list";
    }
}

} // namespace
