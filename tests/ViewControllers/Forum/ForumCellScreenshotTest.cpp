// Board cards of every kind in a table as the discussion area lists them, drawn offscreen at
// 320 × 568 to build/tests/screenshots/ for a look; each shot also checks what it shows.
#include "ViewControllers/Forum/ForumCell.h"

#include "ForumPostsTestSupport.h"
#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/Voice/AudioPlayView.h"

#include <gtest/gtest.h>

using namespace forumtest;

namespace {

// The posts of a board, as the discussion area gives them to its table.
class BoardTable : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    // The table reads this list anew on each call and isn't told when it changes, so a test that
    // fills it must call reloadData afterwards.
    QList<std::shared_ptr<JurvanPost>> posts;

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(posts.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        // The static_cast holds because this source makes nothing but ForumCells under this
        // identifier. Another cell type here would need an identifier of its own.
        auto *cell = static_cast<ForumCell *>(table->dequeueReusableCell(QStringLiteral("ForumCell")));
        if (!cell) {
            cell = new ForumCell(0, QStringLiteral("ForumCell"));
            cell->changeBackgroundColor(Qt::white);
        }
        cell->setPost(posts.at(indexPath.row()));
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath) override
    {
        // Measured from the post alone, before any cell exists for the row. The card has to lay
        // itself out to the same height, which is what lets neighbouring rows touch without
        // overlapping.
        return ForumCell::heightForPost(posts.at(indexPath.row()));
    }
};

class ForumCellScreenshotTest : public ForumCellsTest
{
protected:
    ForumCellScreenshotTest()
    {
        pageBar()->setTitle(QStringLiteral("讨论区"));
        // As the lists place it: 11 under the bar, the indicator inset by -11.
        table = new pf::TableView(QRectF(0, 64 + 11, 320, 568 - 64 - 11), pf::TableView::Style::Plain, root);
        table->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
        table->setBackgroundColor(root->backgroundColor());
        // The table gets the address of a member of this fixture, so board has to outlive it; the
        // destructor sees to that.
        table->setDataSource(&board);
        table->setDelegate(&board);
    }
    // The body runs before the members are destroyed, so the table goes while its data source and
    // delegate still live. Left to root, which belongs to the base class, it would outlast board.
    ~ForumCellScreenshotTest() override { delete table; }

    QList<ForumCell *> visibleCards() const
    {
        QList<ForumCell *> cards;
        for (pf::TableViewCell *cell : table->visibleCells())
            cards << qobject_cast<ForumCell *>(cell);
        return cards;
    }
    // Looks only at the cards on screen, and is also true when there are none or when they carry
    // no pictures. The new rows must therefore be in place before it is asked.
    bool picturesArrived() const
    {
        for (ForumCell *card : visibleCards()) {
            for (JurvanImageView *picture : card->shownImageViews()) {
                if (!picture->imageHasDisplayed())
                    return false;
            }
        }
        return true;
    }
    void scrollTo(int row)
    {
        table->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Top, false);
        // Places the cells for the new position at once. Without it the wait below could be
        // satisfied by the cards of the old position, whose pictures have already arrived.
        pf::LayoutScheduler::flush();
        ASSERT_TRUE(waitUntil([this] { return picturesArrived(); }));
    }

    BoardTable board;
    pf::TableView *table = nullptr;
};

} // namespace

// Goes down one board in three stops, at rows 0, 2 and 4, since the window shows only a few cards
// at a time. Every stop waits for its pictures, writes the shot and then checks the cards.
TEST_F(ForumCellScreenshotTest, BoardOfCards)
{
    auto featured = boardPost("shot-1", QStringLiteral("周末东街口有市集，卖手工点心和旧书，大家有空来逛逛[微笑]"), 1);
    featured->postCommunityType = 2;
    featured->isPinPostCommunity = true;
    featured->postLike = 12;
    featured->postIsLiked = 1;
    // Six comments in all with three previews leave 6 − 3 = 3 for the line under them, the 3 in
    // “查看其他3评论…” below.
    setComments(*featured, 6,
                {textComment("s1", "小鱼", "去年去过，人特别多，记得早点到[大笑]，停车位很难找的"),
                 voiceComment("s2", "老周", 12), textComment("s3", "云溪摄影", "拍照的好地方")});
    auto two = boardPost("shot-2", QStringLiteral("两张图"), 2);
    two->postComments = 2;
    two->topComments = QList<std::shared_ptr<JurvanAudioComment>>{textComment("s4", "阿明", "好看")};
    auto three = boardPost("shot-3", QStringLiteral("三张图排一行"), 3);
    three->isPinPostCommunity = true;
    auto four = boardPost("shot-4", QStringLiteral("四张图两行两列"), 4);
    // The two parts have 27 + 33 = 60 characters, so the text has to be cut. The shown 50 include
    // the ellipsis, which leaves 49 of its own.
    auto nine = boardPost("shot-9", QStringLiteral("九宫格，第十张不显示。文字在七张图以上只显示五十个字：") +
                                        QStringLiteral("市集上的小吃摊位一字排开，香味飘了整条街，大家排队排到了路口还没散"),
                          10);
    nine->postLike = 1000;
    board.posts = {featured, two, three, four, nine};
    table->reloadData();
    ASSERT_TRUE(waitUntil([this] { return picturesArrived(); }));
    // Written ahead of the checks, so that a failing one still leaves a picture to look at.
    writeShot(QStringLiteral("forum-board-cards"));

    EXPECT_TRUE(uitest::showsTexts<RLBEmojiLabel>(
        root, {"讨论区", "溪畔阿明", "Lv.3", "精华", "置顶", "周末东街口有市集", "12", "6", "分享", "更多", "评论:",
               "小鱼:  ", "去年去过", "老周:  ", "12\"", "查看其他3评论…"}));
    QList<ForumCell *> cards = visibleCards();
    ASSERT_GE(cards.size(), 2);
    ForumCell *first = cards.first();
    // The featured badge holds the place at 267, so the pinned badge moves 40 to the left of it.
    EXPECT_EQ(first->topPropertyLabel()->frame().x(), 227);
    EXPECT_EQ(first->shownImageViews().size(), 1);
    EXPECT_EQ(first->audioViews().size(), 1);
    EXPECT_EQ(first->button(0)->currentTitleColor(), QColor(231, 76, 60));
    // No space is left between the rows themselves: the gap seen between two cards is part of the
    // row height.
    EXPECT_EQ(cards.at(1)->frame().top(), first->frame().bottom());
    EXPECT_EQ(cards.at(1)->shownImageViews().size(), 2);
    // The card's border is the hairline colour around a white face.
    EXPECT_NE(first->topContainer()->backgroundColor(), QColor(Qt::white));

    scrollTo(2);
    writeShot(QStringLiteral("forum-board-cards-grids"));
    cards = visibleCards();
    ASSERT_GE(cards.size(), 2);
    EXPECT_EQ(cards.at(0)->shownImageViews().size(), 3);
    // Three pictures of 90 with two gaps of 5 make 280. The four-picture card below has two rows,
    // 90 + 5 + 90 = 185, and keeps the full width although it uses two columns.
    EXPECT_EQ(cards.at(0)->imagesContainer()->frame().size(), QSizeF(280, 90));
    EXPECT_EQ(cards.at(1)->shownImageViews().size(), 4);
    EXPECT_EQ(cards.at(1)->imagesContainer()->frame().size(), QSizeF(280, 185));
    // This post has neither comments nor a comment count, so the comment box is left out.
    EXPECT_TRUE(cards.at(0)->bottomContainer()->isHidden());

    scrollTo(4);
    writeShot(QStringLiteral("forum-board-cards-nine"));
    ForumCell *last = visibleCards().last();
    EXPECT_EQ(last->shownImageViews().size(), 9);
    EXPECT_EQ(last->detailLabel()->text().size(), 50);
    EXPECT_TRUE(last->detailLabel()->text().endsWith(QStringLiteral("…")));
    EXPECT_EQ(last->button(0)->currentTitle(), QStringLiteral("喜欢"));
}
