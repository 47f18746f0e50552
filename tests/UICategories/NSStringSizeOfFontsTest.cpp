/*
 * Measures one text under different line limits and widths, and compares the heights with
 * multiples of the font's line height.
 */
#include "UICategories/NSStringSizeOfFonts.h"

#include "Platform/UI/Controls/Font.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(NSStringSizeOfFonts, MeasuresAsALabelWithThatFontAndLineLimit)
{
    const QFont font = pf::Font::system(14);
    const QString text = QStringLiteral("春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。春眠不觉晓，处处闻啼鸟。");
    const qreal line = pf::Font::lineHeight(font);

    // The height of 0 in these bounds sets no limit: the wrapped text below still grows past two
    // lines.
    const QSizeF oneLine = NSStringSizeOfFonts::sizeOfFonts(text, font, 1, QSizeF(120, 0));
    const QSizeF wrapped = NSStringSizeOfFonts::sizeOfFonts(text, font, 0, QSizeF(120, 0));
    const QSizeF twoLines = NSStringSizeOfFonts::sizeOfFonts(text, font, 2, QSizeF(120, 0));
    // A default QSizeF is invalid, with both sides at -1, and must not wrap the text at all.
    const QSizeF unbounded = NSStringSizeOfFonts::sizeOfFonts(text, font, 0, QSizeF());

    EXPECT_GT(oneLine.width(), 120) << "one line takes the text's whole width";
    EXPECT_NEAR(oneLine.height(), line, 1);
    EXPECT_LE(wrapped.width(), 120);
    EXPECT_GT(wrapped.height(), 2 * line);
    EXPECT_NEAR(twoLines.height(), 2 * line, 1);
    EXPECT_NEAR(unbounded.height(), line, 1);
    EXPECT_EQ(NSStringSizeOfFonts::sizeOfFonts(QString(), font, 0, QSizeF(120, 0)), QSizeF(0, 0));
    // Repeats the first call after others with different limits, so a setting kept between calls
    // would show.
    EXPECT_EQ(NSStringSizeOfFonts::sizeOfFonts(text, font, 1, QSizeF(120, 0)), oneLine) << "no setting is left over";
}

} // namespace
