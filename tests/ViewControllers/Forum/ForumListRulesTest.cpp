/*
 * Checks the decisions behind the forum's lists as plain functions, with no screen, table or
 * network. A menu row is turned into a ForumListMode, and that mode then decides the text for an
 * empty list, whether an empty page leads to the next and whether a reminder shows. Like counts,
 * album indexes and the title and picture of a shared post are checked on their own. No state is
 * shared, so the tests can run in any order.
 */
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanPostRemind.h"
#include "ViewControllers/Forum/ForumListRules.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <limits>

namespace {

using Kind = ForumListMode::Kind;
using Rules = ForumListRules;

// A signed-in user is never restricted, and an anonymous one is let in only when login type 1 and
// the vip flag come together. Either of them alone still leaves the short menu.
TEST(ForumListRulesTest, RestrictedUsersGetThreeItemsUnlessAVipAppLetsThemIn)
{
    struct Case
    {
        bool anonymous;
        int loginType;
        bool vip;
        qsizetype items;
    };
    for (const Case &c : {Case{false, 0, false, 7}, Case{true, 0, false, 3}, Case{true, 0, true, 3},
                          Case{true, 1, false, 3}, Case{true, 1, true, 7}}) {
        SCOPED_TRACE(testing::Message() << c.anonymous << c.loginType << c.vip);
        EXPECT_EQ(Rules::menuTitles(Rules::isRestricted(c.anonymous, c.loginType, c.vip)).size(), c.items);
    }
    EXPECT_EQ(Rules::menuTitles(false),
              (QStringList{"活跃讨论", "全部帖子", "只看精华", "我发布的", "我参与的", "全部动态", "屏蔽列表"}));
}

TEST(ForumListRulesTest, EachRowSetsItsModeAndTheOwnListsKeepTypeAndFilter)
{
    // Starts from type 2 on purpose. From posts(0, 0) a row that keeps the current type would look
    // the same as one that resets it to 0.
    const ForumListMode essence = ForumListMode::posts(2, 0);
    struct Case
    {
        int row;
        // Empty for a row that leads to no list mode, as row 5 does; the caller has to check it
        // before use.
        std::optional<ForumListMode> mode;
    };
    // Rows 3 and 6 change the kind and carry over type 2 from the current mode, while the post
    // rows set type and filter afresh. Row 9 is beyond the menu and falls back to all posts.
    const Case cases[] = {
        {0, ForumListMode::posts(0, 1)},
        {1, ForumListMode::posts(0, 0)},
        {2, ForumListMode::posts(2, 0)},
        {3, ForumListMode{Kind::ByMe, 2, 0, {}}},
        {4, ForumListMode::posts(0, 2)},
        {5, std::nullopt},
        {6, ForumListMode{Kind::BlockList, 2, 0, {}}},
        {9, ForumListMode::posts(0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Rules::modeForRow(c.row, essence), c.mode);
    }
    // Row 0 takes the title passed in and not its own menu text; the other rows tested take
    // theirs.
    EXPECT_EQ(Rules::titleForRow(0, "论坛"), QStringLiteral("论坛"));
    EXPECT_EQ(Rules::titleForRow(2, "论坛"), QStringLiteral("只看精华"));
    EXPECT_EQ(Rules::titleForRow(6, "论坛"), QStringLiteral("屏蔽列表"));
}

TEST(ForumListRulesTest, EmptyTextsAndTheEndOfPaging)
{
    EXPECT_EQ(Rules::emptyText(ForumListMode::posts(0, 0)), QStringLiteral("还没有帖子"));
    EXPECT_EQ(Rules::emptyText(ForumListMode::posts(0, 1)), QStringLiteral("还没有帖子"));
    EXPECT_EQ(Rules::emptyText(ForumListMode::posts(2, 0)), QStringLiteral("还没有精华"));
    EXPECT_EQ(Rules::emptyText(ForumListMode::posts(0, 2)), QStringLiteral("还没有参与的讨论"));
    // Featured posts combined with the taken-part filter have no text of their own, and no menu
    // row leads there.
    EXPECT_TRUE(Rules::emptyText(ForumListMode::posts(2, 2)).isEmpty());
    EXPECT_EQ(Rules::emptyText({Kind::ByMe, 0, 0, {}}), QStringLiteral("还没有发布的帖子"));
    EXPECT_EQ(Rules::emptyText(ForumListMode::byUser("7")), QStringLiteral("还没有发布的帖子"));
    EXPECT_EQ(Rules::emptyText({Kind::BlockList, 0, 0, {}}), QStringLiteral("没有屏蔽任何人"));

    // A null string ends the paging but an empty one doesn't, so the rule can't be reduced to
    // isEmpty, which is true for both.
    EXPECT_TRUE(Rules::isEnd(QString()));
    EXPECT_TRUE(Rules::isEnd("-1"));
    EXPECT_FALSE(Rules::isEnd(""));
    EXPECT_FALSE(Rules::isEnd("20"));
    // An empty page of a post list that still has a next position goes on loading. The lists by
    // one user stop there even with “20” in hand.
    EXPECT_TRUE(Rules::loadsNextAfterEmptyPage(ForumListMode::posts(2, 0), "20"));
    EXPECT_FALSE(Rules::loadsNextAfterEmptyPage(ForumListMode::posts(2, 0), "-1"));
    EXPECT_FALSE(Rules::loadsNextAfterEmptyPage({Kind::ByMe, 0, 0, {}}, "20"));
    EXPECT_FALSE(Rules::loadsNextAfterEmptyPage(ForumListMode::byUser("7"), "20"));
}

// The post lists show a reminder even if it holds only replies. The user's own list needs likes or
// comments in it, and the block list, another user's list and a null reminder show none.
TEST(ForumListRulesTest, RemindersShowInThePostListsAndForOwnLikesOrComments)
{
    JurvanPostRemind repliesOnly;
    repliesOnly.remindReplies = 3;
    JurvanPostRemind likes;
    likes.remindLikes = 1;
    EXPECT_TRUE(Rules::showsReminder(ForumListMode::posts(0, 0), &repliesOnly));
    EXPECT_FALSE(Rules::showsReminder({Kind::ByMe, 0, 0, {}}, &repliesOnly));
    EXPECT_TRUE(Rules::showsReminder({Kind::ByMe, 0, 0, {}}, &likes));
    EXPECT_FALSE(Rules::showsReminder({Kind::BlockList, 0, 0, {}}, &likes));
    EXPECT_FALSE(Rules::showsReminder(ForumListMode::byUser("7"), &likes));
    EXPECT_FALSE(Rules::showsReminder(ForumListMode::posts(0, 0), nullptr));
}

// A missing or negative count is taken as 0 before the change: −3 with a new like gives 1 and not
// −2, and taking a like away from 0 stays at 0.
TEST(ForumListRulesTest, LikeCountsNeverGoBelowZeroAndAlbumIndexesFallBackToTheFirstPage)
{
    EXPECT_EQ(Rules::likeCountAfter(0, false), 0);
    EXPECT_EQ(Rules::likeCountAfter(std::nullopt, false), 0);
    EXPECT_EQ(Rules::likeCountAfter(std::nullopt, true), 1);
    EXPECT_EQ(Rules::likeCountAfter(-3, true), 1);
    EXPECT_EQ(Rules::likeCountAfter(4, true), 5);
    EXPECT_EQ(Rules::likeCountAfter(4, false), 3);

    EXPECT_EQ(Rules::albumPageIndex(3), 3);
    EXPECT_EQ(Rules::albumPageIndex(QVariant()), 0);
    EXPECT_EQ(Rules::albumPageIndex(-1), 0);
    // Text isn't converted even when it reads as a number; only a number counts as an index.
    EXPECT_EQ(Rules::albumPageIndex(QStringLiteral("2")), 0);
    // Narrowed to an int without a check, this value would usually come out as −1. The largest int
    // falls back to the first page as well.
    EXPECT_EQ(Rules::albumPageIndex(std::numeric_limits<qint64>::max()), 0);
    EXPECT_EQ(Rules::albumPageIndex(std::numeric_limits<int>::max()), 0);
}

// One record is filled step by step, so each stage shows which field wins: the title over the
// text, and postImageId over the first of the id list. With no picture at all the id is empty.
TEST(ForumListRulesTest, APostSharesItsTitleElseTextAndItsPictureElseTheFirst)
{
    JurvanPost post;
    post.postText = QStringLiteral("河边散步");
    EXPECT_EQ(Rules::shareTitle(post), QStringLiteral("河边散步"));
    EXPECT_TRUE(Rules::shareImageId(post).isEmpty());
    post.postCommunityTitle = QStringLiteral("周末集市");
    post.postImageIdsArray = QJsonArray{"portal.640.480.0.2", "portal.640.480.0.3"};
    EXPECT_EQ(Rules::shareTitle(post), QStringLiteral("周末集市"));
    EXPECT_EQ(Rules::shareImageId(post), QStringLiteral("portal.640.480.0.2"));
    post.postImageId = QStringLiteral("portal.100.100.0.1");
    EXPECT_EQ(Rules::shareImageId(post), QStringLiteral("portal.100.100.0.1"));
}

} // namespace
