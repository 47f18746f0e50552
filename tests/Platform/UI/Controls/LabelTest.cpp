#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

#include <QImage>
#include <gtest/gtest.h>

using pf::Label;
using pf::LineBreakMode;

namespace {

const QString kLong = QStringLiteral("本地新闻与社区生活 the quick brown fox jumps over the lazy dog 附近商家优惠");

struct MeasureCase
{
    const char *name;
    QString text;
    int lines;
    qreal width;
    int expectedLines; // -1: more than two
    bool truncated;
};

} // namespace

TEST(Label, SizedToFitDrawsTheMeasuredLinesWithoutLayingOutAgain)
{
    const QList<MeasureCase> cases{
        {"one line ignores the width", kLong, 1, 60, 1, false},
        {"unlimited lines wrap at the width", kLong, 0, 120, -1, false},
        {"two lines of a longer text", kLong, 2, 120, 2, true},
        {"explicit line breaks", QStringLiteral("第一行\n第二行\n第三行"), 0, 300, 3, false},
        {"fits on one of several lines", QStringLiteral("短"), 3, 200, 1, false},
    };
    for (const MeasureCase &c : cases) {
        SCOPED_TRACE(c.name);
        Label label;
        label.setNumberOfLines(c.lines);
        label.setText(c.text);
        const QSizeF measured = label.sizeThatFits(QSizeF(c.width, 10000));
        label.setFrame(QRectF(QPointF(0, 0), measured));
        const auto drawn = label.displayedLayout();
        EXPECT_EQ(drawn->isTruncated(), c.truncated);
        EXPECT_EQ(drawn->size(), measured);
        if (!c.truncated) {
            EXPECT_EQ(drawn->lineTexts().join(QString()), QString(c.text).remove(QLatin1Char('\n')));
        }
        if (c.expectedLines > 0)
            EXPECT_EQ(drawn->lineCount(), c.expectedLines);
        else
            EXPECT_GT(drawn->lineCount(), 2);
        EXPECT_EQ(label.displayedLayout(), drawn) << "a second paint reuses the lines";
        if (c.lines == 1)
            EXPECT_GT(measured.width(), c.width);
        else
            EXPECT_LE(measured.width(), c.width);
    }
}

TEST(Label, MeasuringThenDrawingLaysTheTextOutOnce)
{
    Label label;
    label.setNumberOfLines(0);
    label.setText(kLong);
    const quint64 before = pf::TextLayout::layoutCount();
    const QSizeF size = label.sizeThatFits(QSizeF(150, 0));
    label.setFrame(QRectF(QPointF(0, 0), size));
    QImage canvas(int(size.width()), int(size.height()), QImage::Format_ARGB32);
    label.render(&canvas);
    label.render(&canvas);
    EXPECT_LE(pf::TextLayout::layoutCount() - before, 1u); // none when another test laid it out
}

// A reused cell's label that shows a text again (scrolling back) draws the lines of the first time.
TEST(Label, ATextShownAgainInAnotherLabelIsNotLaidOutAgain)
{
    const QString text = QStringLiteral("邻居回来了：一个只在这里出现的句子");
    const auto shown = [&text] {
        Label label;
        label.setNumberOfLines(1);
        label.setText(text);
        label.sizeToFit();
        QImage canvas(label.size(), QImage::Format_ARGB32);
        label.render(&canvas);
        return label.frame().size();
    };
    const QSizeF first = shown();
    const quint64 before = pf::TextLayout::layoutCount();
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(pf::TextLayout::layoutCount(), before);
}

TEST(Label, TruncatesTheLastVisibleLine)
{
    struct Case
    {
        const char *name;
        int lines;
        LineBreakMode mode;
        qreal heightInLines;
        int expectedLines;
        bool startsWithEllipsis;
        bool endsWithEllipsis;
    };
    const QChar ellipsis(0x2026);
    const QList<Case> cases{
        {"tail", 1, LineBreakMode::TruncateTail, 1.2, 1, false, true},
        {"head", 1, LineBreakMode::TruncateHead, 1.2, 1, true, false},
        {"middle", 1, LineBreakMode::TruncateMiddle, 1.2, 1, false, false},
        {"several lines always cut at the end", 2, LineBreakMode::TruncateHead, 5, 2, false, true},
        {"the height limits an unlimited label", 0, LineBreakMode::TruncateTail, 2.5, 2, false, true},
        {"clip cuts without ellipsis", 2, LineBreakMode::Clip, 5, 2, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Label label;
        label.setFrame(QRectF(0, 0, 100, c.heightInLines * pf::Font::lineHeight(label.font())));
        label.setNumberOfLines(c.lines);
        label.setLineBreakMode(c.mode);
        label.setText(kLong);
        const auto layout = label.displayedLayout();
        EXPECT_TRUE(layout->isTruncated());
        ASSERT_EQ(layout->lineCount(), c.expectedLines);
        const QString last = layout->lineTexts().last();
        EXPECT_EQ(last.startsWith(ellipsis), c.startsWithEllipsis) << last.toStdString();
        EXPECT_EQ(last.endsWith(ellipsis), c.endsWithEllipsis) << last.toStdString();
        if (c.mode == LineBreakMode::TruncateMiddle) {
            EXPECT_TRUE(last.contains(ellipsis));
        }
        EXPECT_LE(layout->size().width(), 100);
    }
}

TEST(Label, ShrinksToFitDownToTheMinimumScale)
{
    Label label(QRectF(0, 0, 200, 30));
    label.setFont(pf::Font::system(20));
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
    const QString text = QStringLiteral("附近商家优惠活动进行中");
    label.setText(text);
    const QSizeF natural = label.sizeThatFits(QSizeF());
    ASSERT_GT(natural.width(), 200);
    const auto shrunk = label.displayedLayout();
    EXPECT_FALSE(shrunk->isTruncated());
    EXPECT_LT(shrunk->options().font.pixelSize(), 20);
    EXPECT_GE(shrunk->options().font.pixelSize(), 10);
    EXPECT_EQ(label.sizeThatFits(QSizeF()), natural) << "measuring does not shrink";

    label.setMinimumScaleFactor(0.95);
    const auto limited = label.displayedLayout();
    EXPECT_TRUE(limited->isTruncated());
    EXPECT_EQ(limited->options().font.pixelSize(), 19);
}

TEST(Label, EmptyTextMeasuresZeroAndTouchesPassThrough)
{
    Label label;
    EXPECT_EQ(label.sizeThatFits(QSizeF(100, 100)), QSizeF(0, 0));
    EXPECT_FALSE(label.isUserInteractionEnabled());
}

TEST(Label, TabsStopEvery28Points)
{
    Label label;
    label.setFont(pf::Font::system(12));
    label.setNumberOfLines(0);
    label.setText(QStringLiteral("x"));
    const qreal x = label.sizeThatFits(QSizeF()).width();
    const struct
    {
        const char *text;
        qreal width;
    } cases[] = {{"\tx", 28 + x}, {"x\tx", 28 + x}, {"\t\tx", 56 + x}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        label.setText(QString::fromLatin1(c.text));
        EXPECT_NEAR(label.sizeThatFits(QSizeF()).width(), c.width, 1);
    }
}
