/*
 * Exercises the share text editor and the picture strip it opens. The editor tests build a view
 * with three candidate pictures, then drive it through setters, a tap or direct delegate calls,
 * and read back alphas, frames, ids and the count. The strip tests feed a strip from a small data
 * source with fixed column widths, where reloadData has to follow a change of source before sizes
 * are read.
 */
#include "ShareTestSupport.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/ScrollView.h"
#include "UICommon/Images/JurvanImageView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JVSDImageSelectionCellView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JVSDImageSelectionView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanShareImageScrollView.h"
#include "ViewControllers/Shared/Share/JVSDShareTextCountView.h"
#include "ViewControllers/Shared/Share/JVSDShareTextView.h"

namespace {

class ShareTextViewTest : public sharetest::ShareTest
{
protected:
    // Taps the middle of the view. The point is converted with a null target because the finger
    // works on the window, so the view has to be in that window; settling afterwards lets the tap
    // take effect before the test goes on.
    void tapOn(pf::View *view)
    {
        uitest::Finger finger(window());
        finger.tap(view->convertPointTo(view->bounds().center(), nullptr));
        uitest::settle();
    }
};

// Columns of the given widths, 140 high, and the picks the strip reports.
class Columns : public JVSDImageSelectionViewDataSource, public JVSDImageSelectionViewDelegate
{
public:
    explicit Columns(QList<qreal> widths) : m_widths(std::move(widths)) {}
    int numberOfViewsInSelectionView(JVSDImageSelectionView *) override { return int(m_widths.size()); }
    pf::View *selectionViewViewForColumnAtIndex(JVSDImageSelectionView *, int index) override
    {
        // The height of 140 is that of the strip's inner area, a 150 strip less 5 above and below,
        // so these columns keep their given widths when scaled.
        return new JVSDImageSelectionCellView(QRectF(0, 0, m_widths.at(index), 140));
    }
    void selectionViewDidSelectView(JVSDImageSelectionView *, pf::View *, int index) override { picked << index; }
    QList<int> picked;

private:
    QList<qreal> m_widths;
};

// Sets the candidates but no chosen picture, so the thumbnail starts transparent. The ids' order
// matters: p1, p2 and p3 are indexes 0, 1 and 2.
JVSDShareTextView *makeTextView(pf::View *screen)
{
    auto *view = new JVSDShareTextView(QRectF(0, 74, 320, 160), JVSDFeedbackTextView::TextCountStyle, screen);
    view->setImageIds({QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")});
    return view;
}

} // namespace

TEST_F(ShareTextViewTest, ThumbnailAppearsWithTheFirstImageId)
{
    JVSDShareTextView *view = makeTextView(screen());
    // The frame is kept from before the picture is set, to show that only the horizontal position
    // and width change.
    const QRectF textFrame = view->textView()->frame();
    EXPECT_EQ(view->thumbnailView()->alpha(), 0);
    EXPECT_EQ(view->clipImageView()->alpha(), 0);
    EXPECT_EQ(view->clipImageView()->frame(), QRectF(59, -5, 15, 34));

    view->setImageId(QStringLiteral("p2"));
    EXPECT_EQ(view->thumbnailView()->alpha(), 1);
    EXPECT_EQ(view->clipImageView()->alpha(), 1);
    // The text narrows to 208 and keeps a right margin of 10, so it starts at 320 - 10 - 208 = 102
    // and leaves the left side to the thumbnail.
    EXPECT_EQ(view->textView()->frame(), QRectF(320 - 10 - 208, textFrame.y(), 208, textFrame.height()));
    EXPECT_TRUE(view->isImageView(view->thumbnailView()->imageView()));
    EXPECT_FALSE(view->isImageView(view->textView()));
}

TEST_F(ShareTextViewTest, CandidateIndexes)
{
    JVSDShareTextView *view = makeTextView(screen());
    // An unknown or null id gives 0, the same as the first picture, so a result of 0 does not
    // prove that the id is a candidate.
    const struct {
        QString id;
        qsizetype index;
    } cases[] = {{QStringLiteral("p1"), 0}, {QStringLiteral("p3"), 2}, {QStringLiteral("zz"), 0}, {QString(), 0}};
    for (const auto &c : cases)
        EXPECT_EQ(view->indexOfImageId(c.id), c.index) << c.id.toStdString();
    // In the other direction an index outside 0 to 2 gives a null string and not the nearest id.
    EXPECT_EQ(view->imageIdOfIndex(1), QStringLiteral("p2"));
    EXPECT_TRUE(view->imageIdOfIndex(3).isNull());
    EXPECT_TRUE(view->imageIdOfIndex(-1).isNull());
}

TEST_F(ShareTextViewTest, CountStripShowsWhatIsLeftInUtf16Units)
{
    JVSDShareTextView *view = makeTextView(screen());
    // This is the starting allowance, not a running value: ten units leave 130, and the next text
    // of 139 + 2 = 141 units gives 140 - 141 = -1, not a count taken from 130.
    view->setTextCount(QStringLiteral("140"));
    view->setShareText(QStringLiteral("分享"));
    EXPECT_EQ(view->textCountView()->shareText(), QStringLiteral("分享"));
    view->textView()->setText(QStringLiteral("0123456789"));
    view->textViewDidChange(view->textView());
    EXPECT_EQ(view->textCountView()->textCount(), QStringLiteral("130"));
    view->textView()->setText(QString(139, QChar('a')) + QString::fromUtf8("😀"));
    view->textViewDidChange(view->textView());
    EXPECT_EQ(view->textCountView()->textCount(), QStringLiteral("-1"));
}

TEST_F(ShareTextViewTest, PickingFromTheStripReplacesTheThumbnail)
{
    // Makes the fades finish at once, so the alphas read after settling are the final ones.
    uitest::ImmediateAnimations immediate;
    JVSDShareTextView *view = makeTextView(screen());
    view->setImageId(QStringLiteral("p1"));
    uitest::settle();

    tapOn(view->thumbnailView());
    ASSERT_TRUE(view->imageSelectionView());
    EXPECT_TRUE(view->isSelectionViewShowed());
    EXPECT_EQ(view->thumbnailView()->alpha(), 0);
    EXPECT_EQ(view->imageSelectionView()->alpha(), 1);
    // The transparent thumbnail takes no tap, so the strip cannot open over itself.
    EXPECT_EQ(view->thumbnailView()->hitTest(QPointF(10, 10)), nullptr);

    // Picks through the delegate method, without a tap on a column. Item 2 is p3, and the pick
    // also closes the strip, after which imageSelectionView() is null and must not be used.
    view->imageSelectionView()->jurvanSimpleScrollViewDidSelectItemAtIndexPath(
        view->imageSelectionView()->scrollView(), pf::IndexPath(0, 2));
    uitest::settle();
    EXPECT_EQ(view->imageId(), QStringLiteral("p3"));
    EXPECT_FALSE(view->imageSelectionView());
    EXPECT_FALSE(view->isSelectionViewShowed());
    EXPECT_EQ(view->thumbnailView()->alpha(), 1);
    EXPECT_EQ(view->clipImageView()->alpha(), 1);
}

TEST_F(ShareTextViewTest, StripColumnsScaleToItsHeightAndShrinkToTheirContent)
{
    // Placed under the screen's root view because a column is tapped further down.
    auto &strip = *new JVSDImageSelectionView(QRectF(0, 100, 310, 150), screen());
    Columns columns({60, 60, 30});
    strip.setDataSource(&columns);
    strip.setDelegate(&columns);
    strip.reloadData();
    // Columns sit 10 apart: 60 + 10 + 60 + 10 + 30 = 170. The scroll view shrinks to that width
    // inside its margin of 5.
    EXPECT_EQ(strip.contentSize(), QSizeF(170, 140));
    EXPECT_EQ(strip.scrollView()->frame(), QRectF(5, 5, 170, 140));
    // Scaled by height with the proportions kept: 140 / 200 = 0.7, so a width of 100 becomes 70.
    EXPECT_EQ(strip.adjustCellSize(QSizeF(100, 200)), QSizeF(70, 140));

    // Columns are tagged with their index, so tag 2 is the third one; it starts at 60 + 10 + 60 +
    // 10 = 140.
    auto *last = strip.scrollView()->viewWithTag(2);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->frame(), QRectF(140, 0, 30, 140));
    tapOn(last);
    EXPECT_EQ(columns.picked, QList<int> {2});

    // A reload with fewer columns drops the old ones.
    Columns fewer({60});
    strip.setDataSource(&fewer);
    strip.reloadData();
    EXPECT_EQ(strip.contentSize(), QSizeF(60, 140));
    EXPECT_FALSE(strip.scrollView()->viewWithTag(2));
}

TEST_F(ShareTextViewTest, ScrollingToTheLastColumnEndsFlushWithIt)
{
    uitest::ImmediateAnimations immediate;
    JVSDImageSelectionView strip(QRectF(0, 0, 310, 150));
    Columns columns({100, 100, 100, 100, 100});
    strip.setDataSource(&columns);
    strip.reloadData();
    // The content is 5 * 100 + 4 * 10 = 540 wide and 300 of it is visible, so the largest offset
    // is 240.
    const qreal largest = strip.contentSize().width() - 300;
    strip.setScrollToIndex(1, false);
    // Column 1 starts after one column and one gap, 100 + 10.
    EXPECT_EQ(strip.contentOffset(), QPointF(110, 0));
    // Column 4 starts at 440, beyond the largest offset, so the strip stops at 240 with the last
    // column at its right edge.
    strip.setScrollToIndex(4, true);
    uitest::settle();
    EXPECT_EQ(strip.contentOffset(), QPointF(largest, 0));
    // There is no column 9; the offset stays at the end.
    strip.setScrollToIndex(9, false);
    EXPECT_EQ(strip.contentOffset(), QPointF(largest, 0));
}

TEST_F(ShareTextViewTest, Screenshot)
{
    screen()->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("l")));
    JVSDShareTextView *view = makeTextView(screen());
    view->setBackgroundColor(Qt::white);
    view->setTextCount(QStringLiteral("140"));
    view->setShareText(QStringLiteral("分享到新浪微博"));
    view->setImageId(QStringLiteral("p1"));
    view->thumbnailView()->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("Icon")));
    // These 18 units make the count in the picture 122 once textViewDidChange has run. The shot is
    // checked for its size, not its content.
    view->setText(QStringLiteral("周末去云溪古镇，推荐这家老店的桂花糕"));
    view->textViewDidChange(view->textView());
    shoot(QStringLiteral("share_text_view.png"));
}
