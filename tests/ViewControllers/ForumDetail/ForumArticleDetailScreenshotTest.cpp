/*
 * Opens forum posts in a 320 × 568 window, writes a picture of each state and checks the same
 * state through the live views. A test opens its post through one helper that returns after the
 * body and the first page of floors have loaded and the window has come to rest. It then scrolls
 * or opens the menu, waits for rest again, and takes the shot before checking texts, frames and
 * colours. The menu test repeats this for several accounts, and must close the menu and pop the
 * page before the next one.
 */
#include "ViewControllers/ForumDetail/ForumDetailTestSupport.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "ViewControllers/Forum/ForumDetail/CommentWithReplyTableViewCell.h"
#include "ViewControllers/Forum/ForumDetail/CustomeButton.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticlePopUpView.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleRules.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleView.h"
#include "ViewControllers/Forum/ForumDetail/ForumCommentBar.h"
#include "ViewControllers/Forum/ForumDetail/GroupProductCardView.h"

namespace {

using Page = ForumArticleDetailViewController;

// The post page drawn to screenshots/forum-*.png beside the test program, 320 × 568, each state
// also checked for what it shows.
class ForumArticleDetailScreenshotTest : public forumtest::ForumPageTest
{
protected:
    // The body and the floors load separately, so both are awaited before the window is asked to
    // rest. The checks are EXPECT because ASSERT returns without a value and cannot be used in a
    // function that returns one; a failed wait therefore still hands back the page.
    Page *openShown(const QString &postId, bool trade = false)
    {
        Page *page = open(boardPost(postId), trade);
        EXPECT_TRUE(waitUntil([page] { return page->articleView()->isBodyShown() && firstPageEnded(page); }));
        EXPECT_TRUE(uitest::waitForRest(&window()));
        return page;
    }
    // The floor rows on screen, top to bottom.
    static QList<CommentWithReplyTableViewCell *> shownFloors(Page *page)
    {
        QList<CommentWithReplyTableViewCell *> rows;
        for (pf::TableViewCell *cell : page->tableView()->visibleCells()) {
            // Visible cells are filtered by type, so a row of another class is left out instead of
            // being cast wrongly.
            if (auto *row = qobject_cast<CommentWithReplyTableViewCell *>(cell))
                rows.append(row);
        }
        return rows;
    }
};

TEST_F(ForumArticleDetailScreenshotTest, ANativePostUnderItsBarWithTheCommentBar)
{
    Page *page = openShown(QStringLiteral("3301"));
    writeShot(QStringLiteral("forum-page-native"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {Page::Title, page->article()->title, page->article()->creator->userName,
                                               ForumCommentBar::SendTitle}));
    EXPECT_EQ(page->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_EQ(page->navigationBar()->backgroundColor(), skinColor(SkinPalette::m));
    EXPECT_EQ(page->view()->backgroundColor(), Page::kBackgroundColor);
    // The margins run left, top, right, bottom: 64 leaves room for the navigation bar above and 44
    // for the comment bar below, so the first and last rows can scroll clear of both.
    EXPECT_EQ(page->tableView()->contentInset(), QMarginsF(0, 64, 0, 44));
    // The header rounds the body's height up to a whole unit: a body of 300.2 would need a header
    // of 301, as 300 would cut it off.
    EXPECT_EQ(page->headerView()->frame().height(), std::ceil(page->articleView()->contentSize().height()));
    EXPECT_EQ(page->commentBar()->barFrameInPage().bottom(), 568);
}

TEST_F(ForumArticleDetailScreenshotTest, FloorsOfEveryKindWithTheAuthorsBadge)
{
    Page *page = openShown(QStringLiteral("3301"));
    page->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, 0), pf::TableView::ScrollPosition::Top, false);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("forum-page-floors"));
    const auto rows = shownFloors(page);
    // Has to stop the test when it fails, because rows.first() below must not be called on an
    // empty list.
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows.first()->comment(), page->floors().comments().first());
    for (CommentWithReplyTableViewCell *row : rows) {
        EXPECT_TRUE(uitest::showsTexts(row, {row->comment()->commentUserName})) << row->comment()->commentId.toStdString();
        // Compares the badge with the rule in both directions: it must show on the author's floors
        // and stay hidden on other people's.
        EXPECT_EQ(row->authorLabel()->isVisible(), ForumArticleRules::isAuthorFloor(*row->comment(), *page->article()));
        EXPECT_EQ(row->backgroundColor(), Page::kCellBackgroundColor);
    }
    // Rows count from 0, so the last floor is count minus one. Bringing it to the bottom also
    // shows the footer's end text.
    page->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, int(page->floors().count()) - 1),
                                              pf::TableView::ScrollPosition::Bottom, false);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("forum-page-floors-end"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {ForumFloorsPaging::NoMoreFloorsText}));
}

TEST_F(ForumArticleDetailScreenshotTest, AClosedTradeWithTheAuthorsGroupCard)
{
    Page *page = openShown(QStringLiteral("3312"), true);
    writeShot(QStringLiteral("forum-page-closed-trade"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {ForumArticleView::ClosedTradeText, QStringLiteral("新茶团购：明前绿茶半斤"),
                                               page->article()->title}));
    ForumArticleView *body = page->articleView();
    EXPECT_TRUE(body->groupProductView()->isVisible());
    EXPECT_EQ(body->didCloseTradeView()->backgroundColor(), ForumArticleView::ClosedTradeColor);
    // The closed notice sits at the very top of the body, above the title.
    EXPECT_EQ(body->didCloseTradeView()->frame().top(), 0);
}

// Everybody else blocks and reports; the author of a trade post deletes and closes the trade; an
// administrator deletes another's post and has no trade item.
TEST_F(ForumArticleDetailScreenshotTest, TheMenuPerRole)
{
    uitest::ImmediateAnimations immediate;
    // One entry per role: the account to sign in, the post to open, the menu items that must show
    // and those that must not. A null reader stands for nobody signed in.
    const struct {
        const char *reader;
        const char *post;
        QStringList shown;
        QStringList notShown;
    } cases[] = {
        {nullptr, "3311", {"只看楼主", "倒序查看", "喜欢", "屏蔽作者", "举报"}, {"删除帖子", "关闭交易"}},
        {"aming", "3311", {"删除帖子", "关闭交易"}, {"屏蔽作者", "举报"}},
        {"xiaoyu", "3312", {"删除帖子", "恢复交易"}, {"屏蔽作者"}},
        {"xiaobian", "3311", {"删除帖子"}, {"关闭交易", "屏蔽作者"}},
    };
    for (const auto &c : cases) {
        if (c.reader)
            signIn(QString::fromLatin1(c.reader));
        else
            JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        // The account is set before the page opens, and a fresh page is opened for each role, so
        // no menu is carried over from the role before.
        Page *page = openShown(QString::fromLatin1(c.post), true);
        page->actions()->navigationRightButtonTapped();
        ASSERT_TRUE(page->actions()->popUpDidShow());
        ASSERT_TRUE(uitest::waitForRest(&window()));
        const QString role = c.reader ? QString::fromLatin1(c.reader) : QStringLiteral("reader");
        writeShot(QStringLiteral("forum-page-menu-") + role);
        EXPECT_TRUE(uitest::showsTexts(&window(), c.shown)) << role.toStdString();
        // Absence is looked up in the menu's own texts, not the whole window's, so the same words
        // elsewhere on the page cannot fail the check. Each entry must match a whole text, not a
        // part of one.
        const QStringList texts = uitest::visibleTexts(page->actions()->popUpView());
        for (const QString &absent : c.notShown)
            EXPECT_FALSE(texts.contains(absent)) << role.toStdString() << " " << absent.toStdString();
        EXPECT_EQ(page->actions()->popUpView()->frame(), QRectF(0, 56, 320, ForumArticlePopUpView::kHeight));
        EXPECT_EQ(page->view()->viewWithTag(ForumArticlePageActions::kMaskTag)->alpha(), 0.5);
        // The same button closes the open menu. Closing has to finish before the page is popped,
        // and popping returns the stack to where the next role starts.
        page->actions()->navigationRightButtonTapped();
        ASSERT_TRUE(waitUntil([page] { return !page->actions()->popUpDidShow(); }));
        stack()->popViewController(false);
        uitest::settle();
    }
}

} // namespace
