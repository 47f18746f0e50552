#include "UICommon/RichText/RichTextDecorations.h"

#include "UICommon/RichText/RLBAttributedLabelAttributes.h"

#include "RichTextTestSupport.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QMarginsF>

#include <cmath>

namespace {

using namespace richtexttest;

RichTextFrame::Options options()
{
    RichTextFrame::Options options;
    options.font = cjkFont();
    return options;
}

// "前后" around a two-ideograph run carrying the attributes.
RichTextDecorations decorated(const QVariantMap &attributes, qreal width = 300)
{
    AttributedText text(QStringLiteral("前精华后"), {{AttributedText::FontAttribute, cjkFont()}});
    text.addAttributes(attributes, 1, 2);
    return RichTextDecorations(*frameOf(text, width, 100, options()), cjkFont());
}

TEST(RichTextDecorationsTest, ABoxGrowsByItsPaddingAndOnePointEachSideAndShrinksByItsInset)
{
    const QMarginsF padding(2, 1, 3, 4); // left, top, right, bottom
    const RichTextDecorations decorations = decorated({{kRLBBackgroundFillColorAttributeName, QColor(Qt::red)},
                                                       {kRLBBackgroundFillPaddingAttributeName, QVariant::fromValue(padding)},
                                                       {kRLBBackgroundCornerRadiusAttributeName, 3.0},
                                                       {kRLBBackgroundLineWidthAttributeName, 0.5}});
    ASSERT_EQ(decorations.boxes().size(), 1);
    const RichTextDecorations::Box box = decorations.boxes().first();
    const QFontMetricsF metrics(cjkFont());
    const qreal a = advance();
    EXPECT_NEAR(box.rect.left(), a - 2 - 1 + 0.5, 0.01);
    EXPECT_NEAR(box.rect.width(), 2 + 2 * a + 3 + 2 - 1, 0.01);
    EXPECT_NEAR(box.rect.height(), 1 + metrics.ascent() + metrics.descent() + 4 - 1, 0.01);
    EXPECT_EQ(box.cornerRadius, 3);
    EXPECT_EQ(box.fill, QColor(Qt::red));
    EXPECT_FALSE(box.stroke.isValid());
}

TEST(RichTextDecorationsTest, ABoxIsNoWiderThanItsLineAndNeedsAColour)
{
    const RichTextDecorations wide = decorated({{kRLBBackgroundStrokeColorAttributeName, QColor(Qt::blue)},
                                                {kRLBBackgroundFillPaddingAttributeName, QVariant::fromValue(QMarginsF(50, 0, 50, 0))}});
    ASSERT_EQ(wide.boxes().size(), 1);
    EXPECT_NEAR(wide.boxes().first().rect.width(), 4 * advance() + 2, 0.01);
    EXPECT_TRUE(decorated({{kRLBBackgroundFillPaddingAttributeName, QVariant::fromValue(QMarginsF(2, 2, 2, 2))}}).boxes().isEmpty());
}

TEST(RichTextDecorationsTest, AStrikeOutRunsThroughTheRunsMiddleAndMovesForSuperscript)
{
    struct Case
    {
        int superscript;
        qreal shift; // times the ascent, downwards
    };
    const Case cases[] = {{0, 0}, {1, 0.4699999988079071}, {-1, -0.25}};
    const QFontMetricsF metrics(cjkFont());
    for (const Case &c : cases) {
        AttributedText text(QStringLiteral("原价"), {{AttributedText::FontAttribute, cjkFont()}});
        const QVariantMap struck{{kRLBStrikeOutAttributeName, true}, {AttributedText::SuperscriptAttribute, c.superscript}};
        text.addAttributes(struck, 0, 2);
        const auto frame = frameOf(text, 300, 100, options());
        const RichTextDecorations decorations(*frame, cjkFont());
        ASSERT_EQ(decorations.strikes().size(), 1);
        const RichTextDecorations::Strike strike = decorations.strikes().first();
        const qreal baseline = frame->lines().first().baseline;
        const qreal expected = std::round(baseline - (metrics.ascent() - metrics.descent()) / 2
                                          + c.shift * metrics.ascent());
        EXPECT_EQ(strike.line.y1(), expected) << c.superscript;
        EXPECT_EQ(strike.line.y2(), expected);
        if (c.superscript == 0) { // Qt draws super- and subscripts smaller
            EXPECT_NEAR(strike.line.length(), 2 * advance(), 0.01);
        }
        EXPECT_EQ(strike.width, metrics.lineWidth());
        EXPECT_EQ(strike.color, QColor(Qt::black));
    }
}

TEST(RichTextDecorationsTest, APriceStruckThroughTakesItsOwnStrikeColour)
{
    const RichTextDecorations decorations = decorated({{AttributedText::StrikethroughStyleAttribute, 1},
                                                       {AttributedText::StrikethroughColorAttribute, QColor(Qt::gray)},
                                                       {AttributedText::ForegroundColorAttribute, QColor(Qt::red)}});
    ASSERT_EQ(decorations.strikes().size(), 1);
    EXPECT_EQ(decorations.strikes().first().color, QColor(Qt::gray));
}

} // namespace
