#include "ViewControllers/PersonalDetail/Score/ExperienceProgress.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The bar's fill and the line above it, from experience E and the gap: the threshold is E + gap
// as 32-bit arithmetic has it, and the fill always stays within the 290-point bar.
TEST(ExperienceProgressTest, FillStaysWithinTheBarWhateverTheThreshold)
{
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    struct Case
    {
        const char *name;
        qint32 expr;
        qint32 gap;
        QString line;
        qreal fill;
    };
    const Case cases[] = {
        {"nothing yet", 0, 0, QStringLiteral("当前经验值: 0/0"), 0},
        {"zero threshold, no division", 5, -5, QStringLiteral("当前经验值: 5/0"), 0},
        {"a third of the way", 30, 70, QStringLiteral("当前经验值: 30/100"), 87},
        {"no gap: full", 40, 0, QStringLiteral("当前经验值: 40/40"), 290},
        {"negative gap smaller than E: clipped full", 80, -20, QStringLiteral("当前经验值: 80/60"), 290},
        {"negative threshold: empty", 10, -30, QStringLiteral("当前经验值: 10/-20"), 0},
        {"negative experience: empty", -10, 40, QStringLiteral("当前经验值: -10/30"), 0},
        {"the sum wraps to a negative threshold", kMax, 1, QStringLiteral("当前经验值: 2147483647/-2147483648"), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExperienceProgress::experienceText(c.expr, c.gap), c.line);
        const qreal fill = ExperienceProgress::fillWidth(c.expr, c.gap);
        EXPECT_NEAR(fill, c.fill, 0.01);
        EXPECT_GE(fill, 0);
        EXPECT_LE(fill, ExperienceProgress::kBarWidth);
    }
}

// Only the number of the missing-experience line is in the accent colour: it starts after the
// six characters of the prefix and takes the digits (and sign) alone.
TEST(ExperienceProgressTest, TheMissingLineMarksOnlyItsNumber)
{
    for (const qint32 gap : {0, 7, 220, -15}) {
        const QString text = ExperienceProgress::missingText(gap);
        const qsizetype start = ExperienceProgress::MissingPrefix.size();
        EXPECT_EQ(start, 6);
        EXPECT_EQ(text.mid(start, ExperienceProgress::numberLength(gap)), QString::number(gap));
        EXPECT_EQ(text.size() - start - ExperienceProgress::numberLength(gap), 3) << text.toStdString();
    }
    EXPECT_EQ(ExperienceProgress::missingText(0), QStringLiteral("距离升级还有0点经验"));
}

} // namespace
