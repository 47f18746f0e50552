/*
 * Builds second-hand post cards from made-up records and checks their measured heights, frames,
 * button texts, height caching and taps. Most tests go through cardOf, which measures a record,
 * gives the cell that height, sets the record and lays it out, so frames can be read at once;
 * heightOf measures without making a cell. The width is fixed at 320 points, which leaves a card
 * of 305. Taps is the delegate that turns callbacks into words, so a whole run of taps is compared
 * as one list.
 */
#include "ViewControllers/Forum/Secondhand/JurvanFSArticleTableViewCell.h"

#include "SecondhandTestSupport.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "ViewControllers/Forum/Secondhand/BorderView.h"
#include "ViewControllers/Forum/Secondhand/JurvanCommentsPreviewView.h"
#include "ViewControllers/Forum/Secondhand/JurvanGridImagesView.h"
#include "ViewControllers/Forum/Secondhand/JurvanSHArticleTableViewCellDelegate.h"
#include "ViewControllers/Forum/Secondhand/JurvanTextPreviewView.h"
#include "ViewControllers/Forum/Secondhand/JurvanUserBriefsTitleView.h"

using secondhandtest::commentsOf;
using secondhandtest::postOf;

namespace {

// Writes down each callback as a word in the order heard, so one list comparison catches a wrong
// target, a missing tap and a tap reported twice.
class Taps : public JurvanSHArticleTableViewCellDelegate
{
public:
    void jurvanSHArticleTableViewCellUserAreaTapped(JurvanFSArticleTableViewCell *) override { heard << "user"; }
    void jurvanSHArticleTableViewCellLikeButtonTapped(JurvanFSArticleTableViewCell *) override { heard << "like"; }
    void jurvanSHArticleTableViewCellCommentButtonTapped(JurvanFSArticleTableViewCell *) override { heard << "comment"; }
    void jurvanSHArticleTableViewCellShareButtonTapped(JurvanFSArticleTableViewCell *) override { heard << "share"; }
    void jurvanSHArticleTableViewCellMoreButtonTapped(JurvanFSArticleTableViewCell *) override { heard << "more"; }
    void jurvanSHArticleTableViewCellCommentsViewTapped(JurvanFSArticleTableViewCell *) override { heard << "comments"; }
    void jurvanSHArticleTableViewCellDidSelectImageAtIndex(JurvanFSArticleTableViewCell *, quint64 index) override
    {
        heard << QStringLiteral("image %1").arg(index);
    }
    QStringList heard;
};

class JurvanFSArticleTableViewCellTest : public secondhandtest::SecondhandCellsTest
{
protected:
    // A card of the post at its measured height, laid out on the root view.
    JurvanFSArticleTableViewCell *cardOf(const std::shared_ptr<JurvanArticle> &post, qreal y = 0)
    {
        auto *cell = new JurvanFSArticleTableViewCell(QStringLiteral("card"), root);
        // Width and inset must equal those in heightOf, or the card and the expected row height
        // would be measured for different shapes.
        const qreal height = JurvanFSArticleTableViewCell::heightForArticle(
            post, 320, JurvanForumStyleTableViewCell::defaultContentInset());
        cell->setFrame(QRectF(0, y, 320, height));
        // The frame is set before the record and the layout forced after it, so the subviews are
        // placed for this record at this size by the time the cell is returned.
        cell->setArticle(post);
        cell->layoutIfNeeded();
        return cell;
    }
    static qreal heightOf(const std::shared_ptr<JurvanArticle> &post)
    {
        return JurvanFSArticleTableViewCell::heightForArticle(post, 320, JurvanForumStyleTableViewCell::defaultContentInset());
    }
};

} // namespace

TEST_F(JurvanFSArticleTableViewCellTest, RowHeightsAddTheCardsParts)
{
    auto empty = postOf(QStringLiteral("h1"), QString(), QStringLiteral("  \n "));
    EXPECT_EQ(heightOf(empty), 100); // 10 + 15 + 35 + 30 + 10
    // One picture adds its 90-point square and the 12 points above it: 100 + 12 + 90 = 202.
    EXPECT_EQ(heightOf(postOf(QStringLiteral("h2"), QString(), QString(), 1)), 202);

    // The row is exactly as high as the card laid out in it.
    auto full = postOf(QStringLiteral("h3"), QStringLiteral("九成新婴儿推车，自提优先"), QStringLiteral("买来只用过两个月，带雨罩。"), 4);
    full->hotComments = commentsOf(4);
    JurvanFSArticleTableViewCell *cell = cardOf(full);
    const QRectF card = cell->topContainer()->frame();
    const QRectF comments = cell->bottomContainer()->frame();
    // The card starts 7.5 in from the left and is 305 wide, so 7.5 is left on the right of 320; it
    // ends where the comments begin.
    EXPECT_EQ(card, QRectF(7.5, 0, 305, comments.top()));
    EXPECT_EQ(comments.bottom() + 10, cell->frame().height());
    EXPECT_EQ(comments.height(), std::ceil(cell->commentsView()->fitToWidth(300).height()));
    EXPECT_EQ(cell->buttonsContainer()->frame(), QRectF(0, card.height() - 30, 305, 30));
    // The buttons take the last 30 points of the card and the grid ends 15 above them, which is
    // the 15 and the 30 in the sum for the empty row.
    EXPECT_EQ(cell->gridImagesView()->frame().bottom() + 15, card.height() - 30);
}

TEST_F(JurvanFSArticleTableViewCellTest, TheGridStandsUnderTheTextOrUnderTheAuthorRow)
{
    JurvanFSArticleTableViewCell *withText = cardOf(postOf(QStringLiteral("g1"), QStringLiteral("出闲置自行车"), QString(), 2));
    EXPECT_EQ(withText->userTitleView()->frame(), QRectF(9, 10, 287, 35));
    EXPECT_EQ(withText->textPreviewView()->frame().top(), 10 + 35 + 12);
    EXPECT_EQ(withText->gridImagesView()->frame().top(), withText->textPreviewView()->frame().bottom() + 10);
    EXPECT_EQ(withText->gridImagesView()->frame().size(), QSizeF(185, 90));

    // The second card sits 300 lower, yet the expected values carry no 300: frames are relative to
    // the parent view. Without text the preview is 0 high and the 10-point gap below it goes too,
    // so the grid starts at 57.
    JurvanFSArticleTableViewCell *picturesOnly = cardOf(postOf(QStringLiteral("g2"), QString(), QString(), 2), 300);
    EXPECT_EQ(picturesOnly->textPreviewView()->frame().height(), 0);
    EXPECT_EQ(picturesOnly->gridImagesView()->frame().top(), 10 + 35 + 12);
}

TEST_F(JurvanFSArticleTableViewCellTest, CountsShowAsNumbersFromOneTo999)
{
    struct Case { qint64 count; const char *like; const char *comment; };
    JurvanFSArticleTableViewCell *cell = cardOf(postOf(QStringLiteral("c1"), QStringLiteral("标题"), QString()));
    // The four values stand on both sides of the limits: 0 and 1000 show the word, 1 and 999 the
    // number.
    for (const Case &c : {Case{0, "喜欢", "评论"}, Case{1, "1", "1"}, Case{999, "999", "999"}, Case{1000, "喜欢", "评论"}}) {
        cell->setLiked(false, quint64(c.count));
        cell->setCommented(false, quint64(c.count));
        EXPECT_EQ(cell->buttonAtIndex(0)->title(pf::Control::Normal), QString::fromUtf8(c.like)) << c.count;
        EXPECT_EQ(cell->buttonAtIndex(1)->title(pf::Control::Normal), QString::fromUtf8(c.comment)) << c.count;
    }
    cell->setLiked(true, 3);
    cell->setCommented(true, 3);
    EXPECT_EQ(cell->buttonAtIndex(0)->titleColor(pf::Control::Normal), QColor(231, 76, 60));
    EXPECT_EQ(cell->buttonAtIndex(1)->titleColor(pf::Control::Normal), QColor(52, 152, 219));
    EXPECT_FALSE(cell->buttonAtIndex(0)->image(pf::Control::Normal).isNull());
    EXPECT_FALSE(cell->buttonAtIndex(1)->image(pf::Control::Normal).isNull());
    for (int i = 0; i < JurvanForumStyleTableViewCell::kButtonCount; ++i)
        EXPECT_FALSE(JurvanForumStyleTableViewCell::imageForButtonIndex(i).isNull()) << i;
    cell->setLiked(false, 3);
    EXPECT_EQ(cell->buttonAtIndex(0)->titleColor(pf::Control::Normal), skinColor(SkinPalette::b));
    EXPECT_EQ(cell->buttonAtIndex(2)->title(pf::Control::Normal), QStringLiteral("分享"));
    EXPECT_EQ(cell->buttonAtIndex(3)->title(pf::Control::Normal), QStringLiteral("更多"));
    EXPECT_EQ(JurvanForumStyleTableViewCell::titleForButtonIndex(4), QString());
    EXPECT_TRUE(JurvanForumStyleTableViewCell::imageForButtonIndex(-1).isNull());
}

TEST_F(JurvanFSArticleTableViewCellTest, AnEqualRecordChangesNothingButACreatorlessOneEmptiesTheAuthor)
{
    auto post = postOf(QStringLiteral("e1"), QStringLiteral("出售书桌"), QStringLiteral("实木"), 1);
    JurvanFSArticleTableViewCell *cell = cardOf(post);
    EXPECT_EQ(cell->userTitleView()->textLabel()->text(), QStringLiteral("溪畔阿明"));
    EXPECT_EQ(cell->userTitleView()->tagLabel()->text(), QStringLiteral("Lv.6"));
    EXPECT_EQ(cell->userTitleView()->detailTextLabel()->text(), QStringLiteral("1小时前"));

    // The text is overwritten by hand, so if the next setArticle filled the cell again the marker
    // would be gone.
    cell->userTitleView()->textLabel()->setText(QStringLiteral("marker"));
    auto copy = std::make_shared<JurvanArticle>(*post);
    copy->abstract = QStringLiteral("另一个摘要"); // not a field that tells records apart
    cell->setArticle(copy);
    EXPECT_EQ(cell->userTitleView()->textLabel()->text(), QStringLiteral("marker"));
    // The cell keeps the pointer it had and does not take the equal copy, so later changes made to
    // the copy do not reach the card.
    EXPECT_EQ(cell->article(), post);

    auto anonymous = postOf(QStringLiteral("e2"), QStringLiteral("无主之物"), QString());
    // A null creator must clear name and level, or the cell would go on showing the previous
    // author.
    anonymous->creator = nullptr;
    cell->setArticle(anonymous);
    EXPECT_EQ(cell->userTitleView()->textLabel()->text(), QString());
    EXPECT_EQ(cell->userTitleView()->tagLabel()->text(), QString());
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->userTitleView()->textLabel()->frame(), QRectF());
}

TEST_F(JurvanFSArticleTableViewCellTest, CountsChangedOnTheShownRecordRedrawWhenItIsSetAgain)
{
    auto post = postOf(QStringLiteral("n1"), QStringLiteral("出售书桌"), QString());
    post->commentsCount = 2;
    JurvanFSArticleTableViewCell *cell = cardOf(post);
    EXPECT_EQ(cell->buttonAtIndex(1)->title(pf::Control::Normal), QStringLiteral("2"));

    // The feed changes the record it shows in place, then reloads the row.
    post->commentsCount = 3;
    post->hasCommented = true;
    post->likesCount = 1;
    post->userOpinion = 1;
    // This is the same pointer the cell already holds, so comparing it with itself finds no
    // difference; the counts and flags have to be drawn regardless.
    cell->setArticle(post);
    EXPECT_EQ(cell->buttonAtIndex(1)->title(pf::Control::Normal), QStringLiteral("3"));
    EXPECT_EQ(cell->buttonAtIndex(1)->titleColor(pf::Control::Normal), QColor(52, 152, 219));
    EXPECT_EQ(cell->buttonAtIndex(0)->title(pf::Control::Normal), QStringLiteral("1"));
}

TEST_F(JurvanFSArticleTableViewCellTest, EachRecordIsMeasuredOncePerShape)
{
    auto post = postOf(QStringLiteral("m1"), QStringLiteral("出售书桌"), QString(), 3);
    // The counter belongs to the class and other tests may add to it, so only its growth from here
    // is compared.
    const quint64 before = JurvanFSArticleTableViewCell::measuredCount();
    const qreal height = heightOf(post);
    EXPECT_EQ(heightOf(post), height);
    // A copy is a different object with the same content, so finding its height already measured
    // shows that heights are not kept by address.
    EXPECT_EQ(heightOf(std::make_shared<JurvanArticle>(*post)), height);
    post->likesCount = 40; // counts do not move rows
    EXPECT_EQ(heightOf(post), height);
    EXPECT_EQ(JurvanFSArticleTableViewCell::measuredCount(), before + 1);

    post->hotComments = commentsOf(1);
    // A comment and then an emptied title each change the shape, so each costs one new
    // measurement: 1 + 1 + 1 makes before + 3.
    EXPECT_GT(heightOf(post), height);
    post->title = QString();
    EXPECT_LT(heightOf(post), height + 100);
    EXPECT_EQ(JurvanFSArticleTableViewCell::measuredCount(), before + 3);
}

TEST_F(JurvanFSArticleTableViewCellTest, EveryTapReachesTheDelegate)
{
    auto post = postOf(QStringLiteral("t1"), QString(), QString(), 3);
    post->hotComments = commentsOf(1);
    JurvanFSArticleTableViewCell *cell = cardOf(post, 20);
    Taps taps;
    cell->setDelegate(&taps);
    uitest::settle();
    uitest::Finger finger(window());
    // Points are given in the view's own coordinates and turned into window coordinates for the
    // finger; the card's 20-point offset is thereby included.
    auto inCell = [](pf::View *view, QPointF at) { return view->convertPointTo(at, nullptr); };
    finger.tap(inCell(cell->userTitleView()->imageView(), {10, 10}));
    finger.tap(inCell(cell->userTitleView()->textLabel(), {5, 5}));
    for (int i = 0; i < JurvanForumStyleTableViewCell::kButtonCount; ++i)
        finger.tap(inCell(cell->buttonAtIndex(i), {20, 10}));
    // Squares stand 95 apart, so x = 95 + 45 is the middle of the second one, index 1.
    finger.tap(inCell(cell->gridImagesView(), {95 + 45, 45}));
    finger.tap(inCell(cell->commentsView(), {100, 5}));
    EXPECT_EQ(taps.heard, (QStringList{"user", "user", "like", "comment", "share", "more", "image 1", "comments"}));

    // The cell lives on under root while taps is a local, so the delegate is cleared before taps
    // goes; the tap that follows must add nothing to the 8 words.
    cell->setDelegate(nullptr);
    finger.tap(inCell(cell->buttonAtIndex(0), {20, 10}));
    EXPECT_EQ(taps.heard.size(), 8);
}
