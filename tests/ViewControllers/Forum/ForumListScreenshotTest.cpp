/*
 * Takes the forum's screens through the states a signed-in user meets: the board, its open menu,
 * the block list, an empty list and one user's posts with a sheet over them. Each test signs in,
 * opens a screen, brings it into its state and takes the picture before checking. What is shown is
 * compared with the list's own data, the cells' static measures and the titles from
 * ForumListRules, so the checks follow when those change.
 */
#include "ViewControllers/Forum/ForumTestSupport.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Forum/ForumCellNotifications.h"
#include "ViewControllers/Forum/ForumListRules.h"
#include "ViewControllers/Shared/BlockList/BlockListCell.h"

namespace {

// The forum's lists drawn to screenshots/forum-list-*.png beside the test program, 320 × 568,
// each state also checked for what it shows.
class ForumListScreenshotTest : public forumlisttest::ForumListTest
{
protected:
    void shoot(const QString &name)
    {
        // Waits until nothing moves any more, so that no half-open sheet is caught. If rest never
        // comes, the assertion leaves before a picture is written.
        ASSERT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
    }
    static QList<ForumCell *> shownCards(const ForumPostsViewController *screen)
    {
        QList<ForumCell *> cards;
        for (pf::TableViewCell *cell : screen->tableView()->visibleCells())
            if (auto *card = qobject_cast<ForumCell *>(cell))
                cards.append(card);
        return cards;
    }
};

TEST_F(ForumListScreenshotTest, TheBoardWithItsCards)
{
    signIn(QStringLiteral("aming"));
    ForumViewController *board = openBoard();
    shoot(QStringLiteral("forum-list-board"));
    EXPECT_EQ(board->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_EQ(board->tableView()->frame().top(), 64 + ForumCell::betweenGap());
    EXPECT_EQ(board->tableView()->frame().bottom(), board->view()->bounds().bottom());
    EXPECT_EQ(board->view()->backgroundColor(), skinColor(SkinPalette::l));
    const auto cards = shownCards(board);
    ASSERT_GE(cards.size(), 1);
    // Compares the pointers: the card shows the very record the list holds, not an equal copy.
    EXPECT_EQ(cards.first()->post(), board->list()->postAt(0));
    EXPECT_EQ(cards.first()->frame().height(), ForumCell::heightForPost(board->list()->postAt(0)));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("云溪论坛"), board->list()->postAt(0)->postUserName}));
}

TEST_F(ForumListScreenshotTest, TheMenuOpenUnderTheTitle)
{
    signIn(QStringLiteral("aming"));
    ForumViewController *board = openBoard();
    board->navigationBar()->centerButtonTapped();
    // The bar's handler and the screen's are called directly, one after the other, in place of a
    // touch on the title.
    board->navigationCenterButtonTapped();
    shoot(QStringLiteral("forum-list-menu"));
    JVSDDropDownSheet *sheet = board->dropDownSheet();
    ASSERT_TRUE(sheet && sheet->isVisible());
    EXPECT_EQ(sheet->titles(), ForumListRules::menuTitles(false));
    // Seven rows of 45, which is 315, for the full menu of an unrestricted user.
    EXPECT_EQ(sheet->frame().size(), QSizeF(280, 7 * 45));
    EXPECT_TRUE(uitest::showsTexts(&window(), ForumListRules::menuTitles(false)));
    EXPECT_EQ(board->list()->mode(), ForumListMode::posts(0, 0)) << "an open menu changes nothing";
}

TEST_F(ForumListScreenshotTest, TheBlockListFlushUnderTheBar)
{
    signIn(QStringLiteral("aming"));
    ForumViewController *board = openBoard();
    choose(board, 6);
    // Also waits for a first user, since the rows here are people and not posts.
    ASSERT_TRUE(waitUntil([board] { return settled(board) && board->list()->userAt(0); }));
    shoot(QStringLiteral("forum-list-blocked"));
    // Right at the bar's lower edge, without the gap that the board leaves above its first card.
    EXPECT_EQ(board->tableView()->frame().top(), 64);
    const auto rows = board->tableView()->visibleCells();
    // Holds only while all blocked users fit on the screen together. With more of them in the test
    // data the visible rows would be fewer than the count.
    ASSERT_EQ(rows.size(), board->list()->count());
    for (pf::TableViewCell *row : rows) {
        ASSERT_TRUE(qobject_cast<BlockListCell *>(row));
        EXPECT_NEAR(row->frame().height(), BlockListCell::height(), 0.01);
    }
    EXPECT_TRUE(uitest::showsTexts(&window(), {ForumListRules::BlockListTitle, QStringLiteral("青禾"), QStringLiteral("星河")}));
}

TEST_F(ForumListScreenshotTest, AnEmptyModeSaysSo)
{
    signIn(QStringLiteral("xiaobian"));
    ForumViewController *board = openBoard();
    // Row 4 is the list of discussions the user has taken part in; this account has none, which
    // gives the empty state.
    choose(board, 4);
    ASSERT_TRUE(waitUntil([board] { return settled(board); }));
    shoot(QStringLiteral("forum-list-empty"));
    EXPECT_EQ(board->list()->count(), 0);
    EXPECT_TRUE(uitest::showsTexts(&window(), {ForumListRules::TakenPartTitle, QStringLiteral("还没有参与的讨论")}));
}

TEST_F(ForumListScreenshotTest, OneUsersPostsWithTheMoreSheet)
{
    signIn(QStringLiteral("xiaoyu"));
    OtherUserForumViewController *posts = openUser(QStringLiteral("2003"));
    ASSERT_GT(posts->list()->count(), 0);
    // Sent in the card's name, as a tap on its more button would do, so the screen can find the
    // post through the sending cell.
    send(kForumCellMore, shownCards(posts).first());
    shoot(QStringLiteral("forum-list-user-more"));
    EXPECT_EQ(titlesOf(shownSheet()), (QStringList{"举报", "屏蔽此作者", "取消"}));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("我的发帖"), QStringLiteral("举报"), QStringLiteral("屏蔽此作者")}));
    EXPECT_FALSE(posts->navigationBar()->rightButton());
}

} // namespace
