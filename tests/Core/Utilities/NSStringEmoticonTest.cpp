/*
 * Tests editing and shortening of text that mixes plain characters with bracketed emoticon codes
 * such as "[smile]". Deleting, inserting and truncating must treat a code, a surrogate pair or a
 * joined emoji as one unit. The first two are driven by tables of named cases. The truncation
 * tests measure text with real fonts and build their limits from those widths, so they do not
 * depend on the metrics of one machine.
 */
#include "Core/Utilities/NSStringEmoticon.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"

#include "../CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

#include <ostream>

namespace {

const QString ellipsis = QString::fromUtf8("…");
const QString grin = QString::fromUtf8("😀");

// Looks for half of a surrogate pair, the trace of a cut through a character. After a valid pair
// the index skips its second half, which would otherwise be taken for a lone one.
bool hasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return true;
            ++i;
        } else if (text.at(i).isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

// Rounds up to whole points, so limits built by adding these widths leave no fraction at the
// boundary.
float width(const QString &text, const QFont &font)
{
    return std::ceil(float(NSStringMySizeWithFont::mySizeWithFont(text, font).width()));
}

struct DeleteCase
{
    // Also becomes the test's name suffix, so it must be unique in its table and made of letters,
    // digits or underscores.
    const char *name;
    QString text;
    QString expected;
};

// GoogleTest finds this by argument type and prints the case name in place of raw bytes.
void PrintTo(const DeleteCase &c, std::ostream *os)
{
    *os << c.name;
}

class NSStringEmoticonDeleteTest : public ::testing::TestWithParam<DeleteCase>
{
};

// A closing bracket at the end takes its whole code along, back through a doubled opening: "x[[a]"
// becomes "x". Without an opening, as in "ok]", only the bracket goes. Otherwise one visible
// character is removed, however many code units it has: the joined emoji has five.
TEST_P(NSStringEmoticonDeleteTest, RemovesATrailingCodeOrTheLastCharacter)
{
    EXPECT_EQ(NSStringEmoticon::stringByReplacingEmoticon(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NSStringEmoticonDeleteTest,
    ::testing::Values(DeleteCase{"TwoCodes", "[a][b]", "[a]"}, DeleteCase{"TextAfterCode", "[a]b", "[a]"},
                      DeleteCase{"OpenBracket", "a[", "a"}, DeleteCase{"WholeCode", "ok[smile]", "ok"},
                      DeleteCase{"LetterAfterCode", "ok[smile]x", "ok[smile]"},
                      DeleteCase{"LoneClosingBracket", "ok]", "ok"}, DeleteCase{"SpaceAfterCode", "[smile] ", "[smile]"},
                      DeleteCase{"NestedOpening", "x[[a]", "x"},
                      DeleteCase{"SurrogatePair", "a" + QString::fromUtf8("😀"), "a"},
                      DeleteCase{"JoinedEmoji", "a" + QString::fromUtf8("👩‍💻"), "a"},
                      DeleteCase{"CombiningMark", QString::fromUtf8("ae\u0301"), "a"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(NSStringEmoticon, DeletingFromTheEmptyTextGivesNil)
{
    // The result is null, not merely empty, so isNull is checked.
    EXPECT_TRUE(NSStringEmoticon::stringByReplacingEmoticon("").isNull());
}

struct InsertCase
{
    const char *name;
    QString text;
    qsizetype location;
    qsizetype length;
    QString expected;
};

void PrintTo(const InsertCase &c, std::ostream *os)
{
    *os << c.name;
}

class NSStringEmoticonInsertTest : public ::testing::TestWithParam<InsertCase>
{
};

TEST_P(NSStringEmoticonInsertTest, ReplacesTheSelectionWithoutSplittingAnything)
{
    // Positions count UTF-16 units. In "a[smile]b[cry]" the selection 4 to 11 starts and ends
    // inside codes, so it grows to 1 to 14 and leaves "a[ok]". A bare cursor inside a code or pair
    // moves behind it. A location of 9 in "abc" is brought back to 3, and -2 to 0.
    const InsertCase &c = GetParam();
    EXPECT_EQ(NSStringEmoticon::stringByInsertingString(c.text, "[ok]", c.location, c.length), c.expected);
    qsizetype end = -1;
    const QString result = NSStringEmoticon::stringByInsertingString(c.text, "[ok]", c.location, c.length, &end);
    // The inserted text has four units, so it must fill the four just before the reported end.
    EXPECT_EQ(result.mid(end - 4, 4), "[ok]") << "the end of what was inserted";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NSStringEmoticonInsertTest,
    ::testing::Values(InsertCase{"AtTheEnd", "hello", 5, 0, "hello[ok]"},
                      InsertCase{"ReplacingAll", "hello", 0, 5, "[ok]"},
                      InsertCase{"InTheMiddle", "hello", 2, 1, "he[ok]lo"},
                      InsertCase{"CursorInsideCodeGoesAfterIt", "a[smile]b", 3, 0, "a[smile][ok]b"},
                      InsertCase{"SelectionEdgesInsideCodesTakeThemWhole", "a[smile]b[cry]", 4, 7, "a[ok]"},
                      InsertCase{"CursorInsidePair", "a" + QString::fromUtf8("😀") + "b", 2, 0,
                                 "a" + QString::fromUtf8("😀") + "[ok]b"},
                      InsertCase{"SelectionEndingInsidePair", "a" + QString::fromUtf8("😀") + "b", 0, 2, "[ok]b"},
                      InsertCase{"LocationPastTheEnd", "abc", 9, 4, "abc[ok]"},
                      InsertCase{"NegativeLocation", "abc", -2, 0, "[ok]abc"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

class NSStringEmoticonTruncationTest : public ::testing::Test
{
protected:
    // The two sizes put the ellipsis on either side of ten points wide.
    QFont small = pf::Font::system(8);
    QFont large = pf::Font::system(60);
};

TEST_F(NSStringEmoticonTruncationTest, PlainCutKeepsTenPointsForTheEllipsis)
{
    const QString text = "abcdefghij";
    EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont(text, small, 1000), text);
    EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont(text, small, 0), "");
    // Ten points are taken off first, so a limit of 10 leaves no room and gives the ellipsis even
    // for empty text; at 11 the empty text fits.
    EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont(text, small, 10), ellipsis);
    EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont("", small, 10), ellipsis);
    EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont("", small, 11), "");

    // "abc" fits within the width less 10 points, "abcd" does not: the last fitting character
    // gives way to the ellipsis.
    const float abc = width("a", small) + width("b", small) + width("c", small);
    // Less the ten points, this is exactly the width of "abcd", and an exact fit counts as too
    // wide.
    const qreal limit = abc + width("d", small) + 10;
    EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont(text, small, limit), "ab" + ellipsis);
}

TEST_F(NSStringEmoticonTruncationTest, NoCutEverSplitsACharacter)
{
    const QString text = "a" + grin + "b" + QString::fromUtf8("👩‍💻") + "c" + grin + grin + "d[x]" + grin;
    // Trying each width from 1 to 199 moves the cut across pairs, joined emoji and a code. A
    // joiner left in the plain cut must belong to the complete emoji.
    for (int w = 1; w < 200; ++w) {
        const QString plain = NSStringEmoticon::stringByTruncatingForFont(text, small, w);
        const QString withCodes = NSStringEmoticon::stringByTruncatingForFont(text, small, w, 14);
        EXPECT_FALSE(hasLoneSurrogate(plain)) << w;
        EXPECT_FALSE(hasLoneSurrogate(withCodes)) << w;
        EXPECT_FALSE(plain.contains(QChar(0x200D)) && !plain.contains(QString::fromUtf8("👩‍💻"))) << w;
    }
}

TEST_F(NSStringEmoticonTruncationTest, WithoutCodesItIsThePlainCut)
{
    for (int w : {5, 30, 60, 500})
        EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont("plain text here", small, w, 20),
                  NSStringEmoticon::stringByTruncatingForFont("plain text here", small, w));
}

TEST_F(NSStringEmoticonTruncationTest, ThirdCodeThatDoesNotFitBecomesOrTakesTheEllipsis)
{
    // The cases rest on these font widths, so the test stops here if they do not hold.
    ASSERT_LE(width(ellipsis, small), 10);
    ASSERT_GT(width(ellipsis, large), 10);
    // Each code takes 20 points, so two use 40 of the 50. The small ellipsis fits in the 10 left;
    // the large one does not and replaces "[b]". At 60 the three codes fit exactly and stay.
    EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont("[a][b][c]", small, 50, 20), "[a][b]" + ellipsis);
    EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont("[a][b][c]", large, 50, 20), "[a]" + ellipsis);
    EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont("[a][b][c]", small, 60, 20), "[a][b][c]");
}

TEST_F(NSStringEmoticonTruncationTest, FirstCodeGivesWayWhenTheTextAfterItFitsButNothingMore)
{
    const float between = width("xx", small);
    // After "[a]xx" one point is missing for the ellipsis, so it takes the place of "[a]" and the
    // text after it is kept.
    const qreal limit = 20 + between + width(ellipsis, small) - 1;
    EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont("[a]xx[b]", small, limit, 20), ellipsis + "xx");
}

TEST_F(NSStringEmoticonTruncationTest, TailAfterTheLastCodeGoesThroughThePlainCut)
{
    // Everything would fit, yet the tail keeps its own 10 points and the ellipsis's width.
    const float tail = width("t", small);
    // The tail is given the limit less 20 for the code and less the ellipsis, then gives up ten
    // more. That leaves one point more than "t" needs; two points less and "t" becomes the
    // ellipsis.
    const qreal roomy = 20 + width(ellipsis, small) + tail + 10 + 1;
    EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont("[a]t", small, roomy, 20), "[a]t");
    EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont("[a]t", small, roomy - 2, 20), "[a]" + ellipsis);
    EXPECT_EQ(NSStringEmoticon::stringByTruncatingForFont("[a]t", small, 20, 20), ellipsis);
}

} // namespace
