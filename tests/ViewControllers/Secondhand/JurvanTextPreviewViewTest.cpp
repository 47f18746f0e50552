/*
 * Checks how a title and an abstract stack in a JurvanTextPreviewView, how line limits bound their
 * heights, and how often text is really laid out. The first two tests go through measure(), which
 * sets both texts, sizes one preview at width 280 and returns its height, so the height from one
 * call serves as the expected value for a later one. The last test builds its own views under root
 * and compares the static layout counter before and after measuring, layout and rendering.
 */
#include "ViewControllers/Forum/Secondhand/JurvanTextPreviewView.h"

#include "SecondhandTestSupport.h"

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/Controls/TextLayoutCache.h"
#include "Platform/UI/ViewRenderer.h"

namespace {

const QString kLongText = QStringLiteral("九成新的婴儿推车，买来只用过两个月，带雨罩和蚊帐，可折叠，自提优先，"
                                         "东街小区门口交易，价格可小刀，有意者请留言或者私信联系我，谢谢大家关注。");

class JurvanTextPreviewViewTest : public secondhandtest::SecondhandCellsTest
{
protected:
    JurvanTextPreviewViewTest()
    {
        preview.setMaxNumberOfLinesForTextLabel(2);
        preview.setMaxNumberOfLinesForDetailTextLabel(3);
    }
    // The preview measured and laid out at a width of 280.
    qreal measure(const QString &title, const QString &detail)
    {
        // Both texts are set on every call, so nothing from an earlier call stays in the preview.
        // A null string stands for a label with nothing to show.
        preview.textLabel()->setText(title);
        preview.detailTextLabel()->setText(detail);
        const QSizeF size = preview.sizeThatFits(QSizeF(280, 0));
        // The offered width comes back whole, even for a short text or none. The offered height of
        // 0 sets no limit, since the tests expect heights above it.
        EXPECT_EQ(size.width(), 280);
        preview.setFrame(QRectF(QPointF(0, 0), size));
        preview.layoutIfNeeded();
        return size.height();
    }

    JurvanTextPreviewView preview;
};

} // namespace

TEST_F(JurvanTextPreviewViewTest, TitleAndAbstractStackWithAGapOnlyWhenBothShow)
{
    const qreal title = measure(QStringLiteral("出售书桌"), QString());
    EXPECT_GT(title, 0);
    EXPECT_EQ(preview.textLabel()->frame(), QRectF(0, 0, 280, title));
    EXPECT_EQ(preview.detailTextLabel()->frame(), QRectF());

    const qreal detail = measure(QString(), QStringLiteral("实木，九成新"));
    EXPECT_GT(detail, 0);
    EXPECT_EQ(preview.detailTextLabel()->frame(), QRectF(0, 0, 280, detail)) << "an abstract alone starts at the top";
    EXPECT_EQ(preview.textLabel()->frame(), QRectF());
    // textSize() reads zero while an abstract is showing, so the abstract does not count towards
    // it.
    EXPECT_EQ(preview.textSize(), QSizeF(0, 0));

    // The gap of 4 appears only here, with both texts present. The two heights measured alone
    // contain no gap, so adding them without the 4 would come out short.
    EXPECT_EQ(measure(QStringLiteral("出售书桌"), QStringLiteral("实木，九成新")), title + 4 + detail);
    EXPECT_EQ(preview.detailTextLabel()->frame(), QRectF(0, title + 4, 280, detail));
    EXPECT_EQ(measure(QString(), QString()), 0);
}

TEST_F(JurvanTextPreviewViewTest, LineLimitsCutTextsAndZeroLetsThemRun)
{
    const qreal oneLine = measure(QStringLiteral("出售书桌"), QString());
    const qreal twoLines = measure(kLongText, QString());
    // The slack is one unit per line, because a block of several lines need not be an exact
    // multiple of a single line's height.
    EXPECT_NEAR(twoLines, 2 * oneLine, 2);

    // The text is doubled so that it runs past three lines and the limit, not the length of the
    // text, sets the height.
    const qreal threeLines = measure(QString(), kLongText + kLongText);
    const qreal detailLine = measure(QString(), QStringLiteral("实木"));
    EXPECT_NEAR(threeLines, 3 * detailLine, 3);

    preview.setMaxNumberOfLinesForTextLabel(0);
    // Under the limit of 2 this title would stop at about two lines, so a height above three lines
    // shows that 0 lifts the limit.
    EXPECT_GT(measure(kLongText + kLongText, QString()), 3 * oneLine);
}

TEST_F(JurvanTextPreviewViewTest, TheLabelsDrawTheLinesTheMeasuringLaidOut)
{
    auto *shown = new JurvanTextPreviewView(QRectF(), root);
    shown->setMaxNumberOfLinesForTextLabel(2);
    shown->setMaxNumberOfLinesForDetailTextLabel(3);
    // The opening words occur in no other text here. A layout already in the shared cache would
    // make the count below rise by less than 2.
    shown->textLabel()->setText(QStringLiteral("只在这里出现的标题：") + kLongText);
    shown->detailTextLabel()->setText(QStringLiteral("只在这里出现的摘要：") + kLongText + kLongText);
    const quint64 before = pf::TextLayout::layoutCount();
    const QSizeF size = shown->sizeThatFits(QSizeF(280, 0));
    // One layout for each label. Setting the frame, laying out and rendering must then reuse these
    // two, so the same total is expected again after the render.
    EXPECT_EQ(pf::TextLayout::layoutCount(), before + 2);
    shown->setFrame(QRectF(QPointF(20, 80), size));
    shown->layoutIfNeeded();
    pf::ViewRenderer::render(&window());
    EXPECT_EQ(pf::TextLayout::layoutCount(), before + 2);

    // Shown again by another card after a feed's worth of other texts went through the shared
    // layout cache: nothing is laid out again.
    const pf::TextLayout::Options other{shown->textLabel()->font(), 2, shown->textLabel()->lineBreakMode()};
    // These texts use the title's font, line limit and break mode at the same width, so they
    // differ from it only in their text and compete for the same cache.
    for (int i = 0; i < 1000; ++i)
        pf::TextLayoutCache::layout(QStringLiteral("别的帖子 %1").arg(i), other, 280);
    auto *again = new JurvanTextPreviewView(QRectF(), root);
    again->setMaxNumberOfLinesForTextLabel(2);
    again->setMaxNumberOfLinesForDetailTextLabel(3);
    again->textLabel()->setText(shown->textLabel()->text());
    again->detailTextLabel()->setText(shown->detailTextLabel()->text());
    // Read after the loop, because the filler texts raise the counter themselves. From here on
    // even the new view's first measuring must add nothing.
    const quint64 afterOthers = pf::TextLayout::layoutCount();
    EXPECT_EQ(again->sizeThatFits(QSizeF(280, 0)), size);
    again->setFrame(QRectF(QPointF(20, 300), size));
    again->layoutIfNeeded();
    pf::ViewRenderer::render(&window());
    EXPECT_EQ(pf::TextLayout::layoutCount(), afterOthers);
}
