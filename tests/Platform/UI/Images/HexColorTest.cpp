#include "Platform/UI/Images/HexColor.h"

#include <gtest/gtest.h>

using pf::HexColor;

TEST(HexColor, IntegerGivesOpaqueComponents)
{
    EXPECT_EQ(HexColor::fromRgb(0x1B1E21), QColor(27, 30, 33));
    EXPECT_NEAR(HexColor::fromRgb(0xFFFFFF, 0.5).alphaF(), 0.5, 1e-3);
}

TEST(HexColor, TextMustBeSixHexDigits)
{
    const QList<std::pair<QString, QColor>> cases{
        {"EFEFF4", QColor(239, 239, 244)}, {"#cdcdcd", QColor(205, 205, 205)}, {"F2572d", QColor(242, 87, 45)},
        {"FFF", QColor()}, {"1234567", QColor()}, {"GG0000", QColor()}, {"+12345", QColor()},
        {"0x1234", QColor()}, {"", QColor()}, {"#", QColor()},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(HexColor::fromString(text), expected) << text.toStdString();
}
