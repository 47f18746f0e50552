// The own-comment row: its quote measured once per comment id and drawn from that layout, the
// bottom line, reuse between voice and text, an equal comment set twice, and a list of such rows
// drawn offscreen at 320 × 568 to build/tests/screenshots/.
#include "ViewControllers/PersonalDetail/MessagesMyCommentedCell.h"

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/CellCache/JurvanCellHelper.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/RichText/RichTextLayout.h"
#include "UICommon/Voice/AudioPlayView.h"

#include <gtest/gtest.h>

namespace {

// Builds on forumtest::floorOf and then sets what the own-comment row reads: a voice comment lasts
// 12, a text one 0. All of them start with the same article title, so a test that needs another
// title overwrites it afterwards.
std::shared_ptr<JurvanAudioComment> ownComment(const QString &id, const QString &text, bool voice = false)
{
    auto comment = forumtest::floorOf(id, QStringLiteral("我"), text);
    comment->isAudio = voice;
    comment->duration = voice ? 12 : 0;
    comment->articleTitle = QStringLiteral("社区图书角周末开放，欢迎带上孩子来借书");
    return comment;
}

// Searches the content view by tag instead of asking quoteLabel(), so a quote view left behind by
// earlier content would be counted as well.
QList<pf::View *> quotes(MessagesMyCommentedCell &cell)
{
    QList<pf::View *> found;
    for (pf::View *view : cell.contentView()->subviews()) {
        if (view->tag() == MessagesMyCommentedCell::kQuoteTag)
            found << view;
    }
    return found;
}

class MessagesMyCommentedCellTest : public forumtest::ForumCellsTest
{
};

} // namespace

// Heights are asked first and rows shown second, the order in which a table works. Two static
// counters tell whether the second step reuses the layouts of the first.
TEST_F(MessagesMyCommentedCellTest, AQuoteIsLaidOutOnceForItsHeightAndItsRow)
{
    const QList<std::shared_ptr<JurvanAudioComment>> comments{
        ownComment(QStringLiteral("301"), QStringLiteral("借了两本绘本[微笑]，孩子很喜欢")),
        ownComment(QStringLiteral("302"), QStringLiteral("开放时间是几点到几点？")),
        ownComment(QStringLiteral("303"), QStringLiteral("这一条很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长，一行放不下"))};
    // The counter is static and may already stand above zero from other tests, so the check at the
    // end compares the difference and not the total.
    const quint64 measuresBefore = MessagesMyCommentedCell::measuredCount();
    QList<qreal> heights;
    for (const auto &comment : comments)
        heights << MessagesMyCommentedCell::heightWithComment(comment);
    // Read after the heights and before the cell exists: any layout made later by setComment,
    // layoutIfNeeded or a repeated height would push the count past this number.
    const quint64 measured = RichTextLayout::layoutCount();

    MessagesMyCommentedCell cell(QStringLiteral("mine"));
    for (qsizetype i = 0; i < comments.size(); ++i) {
        EXPECT_EQ(MessagesMyCommentedCell::heightWithComment(comments.at(i)), heights.at(i));
        cell.setComment(comments.at(i));
        cell.layoutIfNeeded();
        ASSERT_NE(cell.quoteLabel(), nullptr);
        const QString whole = QStringLiteral("“%1”").arg(comments.at(i)->commentText);
        // The first two quotes fit whole. For the third the expected text is built from the
        // label's own length: if it shows 20 units, they must be the first 19 of the quoted text
        // plus "…". This pins the form of the cut, not the place where it falls.
        EXPECT_EQ(cell.quoteLabel()->originText(), i < 2 ? whole : whole.left(cell.quoteLabel()->originText().size() - 1) + QStringLiteral("…"));
        EXPECT_EQ(cell.quoteLabel()->frame().topLeft(), QPointF(15, 15));
        EXPECT_EQ(cell.dateLabel()->frame().top(), cell.quoteLabel()->frame().bottom() + 15);
        // Together with the two lines above, this fixes the height as 15 + quote + 15 + date + 10.
        // A quote 20 high over a date 12 high would give 72.
        EXPECT_EQ(heights.at(i), cell.dateLabel()->frame().bottom() + 10);
    }
    // The rows and the heights asked again lay nothing out: they take what measuring made.
    EXPECT_EQ(RichTextLayout::layoutCount(), measured);
    // Each height was asked twice and each comment shown once, yet three ids give three
    // measurements.
    EXPECT_EQ(MessagesMyCommentedCell::measuredCount() - measuresBefore, quint64(comments.size()));
    // The cell still holds the last comment of the loop, the long one, so this checks the widest
    // quote against the right margin at 305.
    EXPECT_LE(cell.quoteLabel()->frame().right(), 320 - 15);
}

// The opposite order to the test above: the row is laid out before its height is asked, and the
// height must then take the layout that the row made.
TEST_F(MessagesMyCommentedCellTest, TheRowMeasuresFirstWhenItIsShownFirst)
{
    MessagesMyCommentedCell cell(QStringLiteral("mine"));
    const auto comment = ownComment(QStringLiteral("311"), QStringLiteral("先显示再量"));
    cell.setComment(comment);
    cell.layoutIfNeeded();
    const quint64 before = RichTextLayout::layoutCount();
    EXPECT_EQ(MessagesMyCommentedCell::heightWithComment(comment), cell.dateLabel()->frame().bottom() + 10);
    EXPECT_EQ(RichTextLayout::layoutCount(), before);
}

// The layouts are kept per comment id, so two comments without an id would share one entry if they
// were stored at all.
TEST_F(MessagesMyCommentedCellTest, CommentsWithoutAnIdAreNotMistakenForOneAnother)
{
    const auto shortOne = ownComment(QString(), QStringLiteral("短"));
    const auto longOne = ownComment(QString(), QStringLiteral("没有编号的评论也要按自己的文字来量，不能借用别人的尺寸"));
    // The short comment is measured first on purpose. Were its size kept under the missing id, the
    // long comment would get it back and the width comparison below would fail.
    const QSizeF shortSize = MessagesMyCommentedCell::quote(*shortOne, 320).size;
    const QSizeF longSize = MessagesMyCommentedCell::quote(*longOne, 320).size;
    EXPECT_GT(longSize.width(), shortSize.width());
    // The key is the class prefix with no id after it, the entry that a comment without an id
    // would have filled.
    EXPECT_FALSE(JurvanCellHelper::cacheObjectForKey(QStringLiteral("MessagesMyCommentedCell+")).isValid());
}

TEST_F(MessagesMyCommentedCellTest, BottomLineFollowsTheContent)
{
    MessagesMyCommentedCell cell(QStringLiteral("mine"));
    cell.setComment(ownComment(QStringLiteral("321"), QString(), true));
    cell.layoutIfNeeded();
    ASSERT_NE(cell.audioView(), nullptr);
    EXPECT_EQ(cell.audioView()->frame(), QRectF(QPointF(15, 15), AudioPlayView::fixedSize()));
    EXPECT_EQ(cell.audioView()->audioName(), QStringLiteral("321"));
    EXPECT_TRUE(quotes(cell).isEmpty());
    // With voice, the bottom line hangs from the audio view by the same 15 points that separate it
    // from a quote.
    const qreal top = cell.audioView()->frame().bottom() + 15;
    EXPECT_EQ(cell.dateLabel()->frame().topLeft(), QPointF(15, top));
    EXPECT_EQ(cell.placeHolderLabel()->text(), QStringLiteral("  评论  "));
    // The date, the "评论" label and the title stand edge to edge with no gap in the layout; the
    // spaces between them are part of the label's own text.
    EXPECT_EQ(cell.placeHolderLabel()->frame().left(), cell.dateLabel()->frame().right());
    EXPECT_EQ(cell.titleLabel()->frame().left(), cell.placeHolderLabel()->frame().right());
    EXPECT_LE(cell.titleLabel()->frame().right(), 320 - 15);
    EXPECT_EQ(cell.titleLabel()->frame().top(), top);
    EXPECT_EQ(MessagesMyCommentedCell::heightWithComment(cell.comment()), cell.dateLabel()->frame().bottom() + 10);

    // The same cell now goes from voice to text and back, as a reused row does; each change has to
    // take the other kind's view away.
    cell.setComment(ownComment(QStringLiteral("322"), QStringLiteral("换成文字")));
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.audioView(), nullptr);
    EXPECT_EQ(quotes(cell).size(), 1);
    cell.setComment(ownComment(QStringLiteral("323"), QString(), true));
    // No layout pass comes between setComment and this check, so setComment itself must have
    // removed the quote.
    EXPECT_TRUE(quotes(cell).isEmpty());
    EXPECT_EQ(MessagesMyCommentedCell::heightWithComment(nullptr), 0);
}

// A comment that counts as equal must not rebuild the row, and null must not empty it. Both are
// tried one after the other on a row that is already laid out.
TEST_F(MessagesMyCommentedCellTest, AnEqualCommentLeavesTheRowAlone)
{
    MessagesMyCommentedCell cell(QStringLiteral("mine"));
    const auto shown = ownComment(QStringLiteral("331"), QStringLiteral("原来的话"));
    cell.setComment(shown);
    cell.layoutIfNeeded();
    RLBEmojiLabel *label = cell.quoteLabel();
    const QRectF frame = label->frame();

    auto same = ownComment(QStringLiteral("331"), QStringLiteral("原来的话"));
    // The id and the text match while the title differs. The old title is still expected below, so
    // the title plays no part in the comparison.
    same->articleTitle = QStringLiteral("另一个标题");
    cell.setComment(same);
    cell.setComment(nullptr);
    EXPECT_EQ(cell.comment(), shown);
    // The same pointer shows that the label was kept, not replaced by a new one that looks alike.
    EXPECT_EQ(cell.quoteLabel(), label);
    EXPECT_EQ(label->frame(), frame);
    EXPECT_EQ(cell.titleLabel()->text(), shown->articleTitle);
}

namespace {

// Serves as both data source and delegate of the table. Cells and heights index the same comments
// list, so the list must not change between a reload and the checks.
class OwnCommentsList : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    QList<std::shared_ptr<JurvanAudioComment>> comments;

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(comments.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        // The static_cast holds because cells of just this one class are made under the identifier
        // "mine". An empty queue gives null, and then a new cell is made.
        auto *cell = static_cast<MessagesMyCommentedCell *>(table->dequeueReusableCell(QStringLiteral("mine")));
        if (!cell)
            cell = new MessagesMyCommentedCell(QStringLiteral("mine"));
        cell->setComment(comments.at(indexPath.row()));
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath) override
    {
        return MessagesMyCommentedCell::heightWithComment(comments.at(indexPath.row()));
    }
};

} // namespace

TEST_F(MessagesMyCommentedCellTest, OwnCommentsInAList)
{
    pageBar()->setTitle(QStringLiteral("我的评论"));
    OwnCommentsList list;
    list.comments = {ownComment(QStringLiteral("341"), QStringLiteral("借了两本绘本[微笑]，孩子很喜欢")),
                     ownComment(QStringLiteral("342"), QString(), true),
                     ownComment(QStringLiteral("343"), QStringLiteral("周日下午还开吗？[疑问][疑问] 想带朋友家的两个孩子一起去")),
                     ownComment(QStringLiteral("344"), QStringLiteral("已经还书了，谢谢管理员[爱心]"))};
    list.comments.at(3)->articleTitle = QStringLiteral("旧物交换");
    // The table fills the screen below the bar: 64 + 504 = 568.
    auto *table = new pf::TableView(QRectF(0, 64, 320, 504), pf::TableView::Style::Plain, root);
    table->setDataSource(&list);
    table->setDelegate(&list);
    table->reloadData();
    table->layoutIfNeeded();
    writeShot(QStringLiteral("messages-own-comment-rows"));

    EXPECT_TRUE(uitest::showsTexts(root, {"我的评论", "评论", "旧物交换", "1小时前"}));
    const QList<pf::TableViewCell *> cells = table->visibleCells();
    // The four rows must all fit into the 504 points, because visibleCells() is matched with the
    // comments by index below.
    ASSERT_EQ(cells.size(), list.comments.size());
    for (qsizetype i = 0; i < cells.size(); ++i) {
        auto *cell = static_cast<MessagesMyCommentedCell *>(cells.at(i));
        EXPECT_EQ(cell->comment(), list.comments.at(i));
        EXPECT_EQ(cell->frame().height(), cell->dateLabel()->frame().bottom() + 10) << i;
        EXPECT_EQ(cell->audioView() != nullptr, list.comments.at(i)->isAudio);
    }
    // The table was given pointers to the local list, so it is deleted here while that list still
    // exists.
    delete table;
}
