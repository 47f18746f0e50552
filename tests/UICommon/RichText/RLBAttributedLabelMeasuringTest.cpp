#include "UICommon/RichText/RLBAttributedLabel.h"

#include "RichTextTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace richtexttest;

const QString kFourteen = QStringLiteral("社区论坛新帖回复评论点赞分享收藏");

TEST(RLBAttributedLabelMeasuringTest, SizesFollowTheFontsLinesLimitSpacingAndInsets)
{
    struct Case
    {
        const char *name;
        QString text;
        int lines;
        qreal width;
        qreal spacing;
        QMarginsF insets; // left, top, right, bottom
        int expectedLines;
        int expectedCharactersWide;
    };
    const qreal a = advance();
    const qreal h = lineHeight();
    const qreal room = 6 * a + a / 2; // six ideographs fit, seven do not
    const Case cases[] = {
        {"one line ignores the width", kFourteen.left(8), 1, 2 * a, 0, {}, 1, 8},
        {"wrapped, every line", kFourteen, 0, room, 0, {}, 3, 6},
        {"wrapped, limited", kFourteen, 2, room, 0, {}, 2, 6},
        {"line spacing between lines", kFourteen, 0, room, 5, {}, 3, 6},
        {"insets around the text", kFourteen, 0, room + 8, 0, QMarginsF(4, 3, 4, 2), 3, 6},
        {"a line break ends a line", QStringLiteral("评论\n回复"), 0, room, 0, {}, 2, 2},
    };
    for (const Case &c : cases) {
        RLBAttributedLabel label;
        label.setFont(cjkFont());
        label.setNumberOfLines(c.lines);
        label.setLineSpacing(c.spacing);
        label.setTextInsets(c.insets);
        label.setText(c.text);
        const QSizeF size = label.sizeThatFits(QSizeF(c.width, 1));
        const qreal height = c.expectedLines * h + (c.expectedLines - 1) * c.spacing;
        EXPECT_EQ(size.width(), std::ceil(c.expectedCharactersWide * a) + c.insets.left() + c.insets.right()) << c.name;
        EXPECT_EQ(size.height(), std::ceil(height) + c.insets.top() + c.insets.bottom()) << c.name;
    }
}

TEST(RLBAttributedLabelMeasuringTest, AnInlineObjectWidensItsLineAndRaisesItWhenTaller)
{
    const QFont font = cjkFont();
    const QFontMetricsF metrics(font);
    AttributedText text(QStringLiteral("表情"), {{AttributedText::FontAttribute, font}});
    text.append(placeholder(20, metrics.ascent() + 9));
    text.append(QStringLiteral(" "), {{AttributedText::FontAttribute, font}});

    RLBAttributedLabel label;
    label.setNumberOfLines(0);
    label.setText(text);
    const QSizeF size = label.sizeThatFits(QSizeF(300, 0));
    // Qt counts the space that ends the paragraph.
    EXPECT_EQ(size.width(), std::ceil(2 * advance() + 20 + metrics.horizontalAdvance(QStringLiteral(" "))));
    EXPECT_EQ(size.height(), std::ceil(metrics.ascent() + 9 + metrics.descent() + std::max<qreal>(0, metrics.leading())));
    EXPECT_EQ(RLBAttributedLabel::sizeThatFitsAttributedString(text, QSizeF(300, 0), 0), size);
}

TEST(RLBAttributedLabelMeasuringTest, EmptyOrClearedTextMeasuresNothing)
{
    RLBAttributedLabel label;
    EXPECT_EQ(label.sizeThatFits(QSizeF(200, 0)), QSizeF(0, 0));
    label.setText(QStringLiteral("有字"));
    label.setText(QString());
    EXPECT_EQ(label.sizeThatFits(QSizeF(200, 0)), QSizeF(0, 0));
    EXPECT_TRUE(label.text().isEmpty());
    EXPECT_EQ(RLBAttributedLabel::sizeThatFitsAttributedString(AttributedText(), QSizeF(100, 0), 0), QSizeF(0, 0));
}

TEST(RLBAttributedLabelMeasuringTest, TextRectMovesShortTextByTheVerticalAlignment)
{
    struct Case
    {
        RLBAttributedLabel::VerticalAlignment alignment;
        qreal expectedY;
    };
    const qreal used = std::ceil(lineHeight());
    const Case cases[] = {
        {RLBAttributedLabel::VerticalAlignment::Center, std::floor((100 - used) / 2)},
        {RLBAttributedLabel::VerticalAlignment::Top, 0},
        {RLBAttributedLabel::VerticalAlignment::Bottom, 100 - used},
    };
    for (const Case &c : cases) {
        RLBAttributedLabel label(QRectF(0, 0, 200, 100));
        label.setFont(cjkFont());
        label.setVerticalAlignment(c.alignment);
        label.setText(QStringLiteral("短文字"));
        const QRectF rect = label.textRectForBounds(label.bounds(), 1);
        EXPECT_EQ(rect.y(), c.expectedY) << int(c.alignment);
        EXPECT_EQ(rect.height(), 100);
    }
    // Never lower than twice the font size; a line taller than that does not move.
    RLBAttributedLabel small(QRectF(0, 0, 200, 10));
    small.setFont(cjkFont());
    small.setText(QStringLiteral("短"));
    EXPECT_EQ(small.textRectForBounds(small.bounds(), 1), QRectF(0, std::floor((10 - used) / 2), 200, 30));
    AttributedText tall = placeholder(20, 50);
    small.setText(tall);
    EXPECT_EQ(small.textRectForBounds(small.bounds(), 1), QRectF(0, 0, 200, 30));
}

TEST(RLBAttributedLabelMeasuringTest, LabelPropertiesApplyToTheNextTextOnly)
{
    RLBAttributedLabel label;
    label.setFont(cjkFont());
    label.setNumberOfLines(0);
    label.setText(kFourteen);
    const QSizeF before = label.sizeThatFits(QSizeF(6.5 * advance(), 0));
    label.setLineSpacing(8);
    EXPECT_EQ(label.sizeThatFits(QSizeF(6.5 * advance(), 0)), before);
    label.setText(kFourteen);
    EXPECT_EQ(label.sizeThatFits(QSizeF(6.5 * advance(), 0)).height(), before.height() + 16);
}

} // namespace
