#include "UIUtils/Text/AttributedText.h"

#include "../UIUtilsTestSupport.h"

#include <QColor>

namespace {

using A = AttributedText;

const QVariantMap redForeground{{A::ForegroundColorAttribute, QColor(Qt::red)}};
const QVariantMap blueForeground{{A::ForegroundColorAttribute, QColor(Qt::blue)}};

// The colour name at every index, "-" for none: shows where attributes landed.
QString colours(const A &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.length(); ++i) {
        const QColor colour = text.attributeAt(A::ForegroundColorAttribute, i).value<QColor>();
        shown += colour == Qt::red ? 'r' : colour == Qt::blue ? 'b' : '-';
    }
    return shown;
}

TEST(AttributedTextTest, RangeChangesLandOnTheirCharactersOnly)
{
    struct Case
    {
        qsizetype location;
        qsizetype length;
        QString expected;
    };
    const Case cases[] = {
        {2, 3, "--bbb-"},  // inside one run and across the run boundary
        {0, 6, "bbbbbb"},
        {4, 10, "----bb"}, // cut to the text
        {-3, 4, "b-----"},
        {7, 2, "------"},  // outside
        {2, 0, "------"},  // empty
        {2, -1, "------"},
    };
    for (const Case &c : cases) {
        A text;
        text.append("abc", {});
        text.append("def", {});
        text.addAttributes(blueForeground, c.location, c.length);
        EXPECT_EQ(colours(text), c.expected) << c.location << "+" << c.length;
    }
}

TEST(AttributedTextTest, AddRemoveAndSetKeepOtherAttributes)
{
    A text("拼音abc", redForeground);
    text.addAttribute(A::KernAttribute, 2.0, 1, 2);
    text.removeAttribute(A::ForegroundColorAttribute, 2, 1);
    EXPECT_EQ(colours(text), "rr-rr");
    EXPECT_EQ(text.attributeAt(A::KernAttribute, 2).toDouble(), 2.0);
    text.setAttributes(blueForeground, 0, 1);
    EXPECT_EQ(colours(text), "br-rr");
    EXPECT_FALSE(text.attributesAt(0).contains(A::KernAttribute));
    EXPECT_TRUE(text.attributesAt(5).isEmpty());

    qsizetype start = -1;
    qsizetype end = -1;
    text.attributesAt(3, &start, &end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 5);
}

TEST(AttributedTextTest, EqualityReadsAttributesPerCharacterAndMidKeepsThem)
{
    A split;
    split.append("ab", redForeground);
    split.append("cd", redForeground);
    const A whole("abcd", redForeground);
    EXPECT_EQ(split, whole);
    EXPECT_NE(whole, A("abcd", blueForeground));

    A coloured = whole;
    coloured.addAttributes(blueForeground, 1, 2);
    const A middle = coloured.mid(1, 2);
    EXPECT_EQ(middle, A("bc", blueForeground));
    EXPECT_EQ(coloured.mid(3, 100), A("d", redForeground));
    EXPECT_TRUE(coloured.mid(9, 2).isEmpty());

    const QList<A::Run> runs = coloured.runs();
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs.at(1).text, "bc");
    EXPECT_EQ(runs.at(1).location, 1);
}

TEST(AttributedTextTest, AnAttachedSizeIsNoPartOfTheTextAndGoesWithAChange)
{
    A text("评论", redForeground);
    text.setAttachedSize(QSizeF(30, 20));
    A copy = text;
    EXPECT_EQ(copy.attachedSize(), QSizeF(30, 20));
    EXPECT_EQ(copy, A("评论", redForeground));
    copy.addAttributes(blueForeground, 0, 1);
    EXPECT_TRUE(copy.attachedSize().isNull());
    text.append("x", {});
    EXPECT_TRUE(text.attachedSize().isNull());
}

} // namespace
