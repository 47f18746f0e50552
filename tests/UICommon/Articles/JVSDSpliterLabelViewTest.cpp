#include "UICommon/Articles/JVSDSpliterLabelView.h"

#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/UICommonTestSupport.h"

#include <algorithm>

namespace {

qreal widthOf(const QString &text, qreal size)
{
    return NSStringMySizeWithFont::mySizeWithFont(text, pf::Font::system(size)).width();
}

const QString kSourceText = QStringLiteral("新华社");
const QString kSpliterText = QStringLiteral("  /  ");
const QString kTopicText = QStringLiteral("科技前沿");

using JVSDSpliterLabelViewTest = ShippedResourcesTest;

} // namespace

TEST_F(JVSDSpliterLabelViewTest, LeftSpliterAndRightStandSideBySide)
{
    JVSDSpliterLabelView row(QRectF(0, 0, 291, 17));
    row.setFont(pf::Font::system(12));
    row.setLeftText(kSourceText);
    row.setSpliterText(kSpliterText);
    row.setRightText(kTopicText);
    const qreal left = widthOf(kSourceText, 12);
    const qreal spliter = widthOf(kSpliterText, 14); // two points larger
    EXPECT_EQ(row.leftLabel()->frame().topLeft(), QPointF(0, 0));
    EXPECT_EQ(row.spliterLabel()->frame().x(), left);
    EXPECT_EQ(row.spliterLabel()->font(), pf::Font::system(14));
    EXPECT_EQ(row.rightLabel()->frame().x(), left + spliter);
    EXPECT_EQ(row.rightLabel()->frame().width(), widthOf(kTopicText, 12));
    EXPECT_NEAR(row.spliterLabel()->frame().center().y(), row.leftLabel()->frame().center().y(), 1e-9);
    EXPECT_EQ(row.frame().width(), 291);
}

TEST_F(JVSDSpliterLabelViewTest, ALongRightTextIsCutAtTheRightEdge)
{
    JVSDSpliterLabelView row(QRectF(0, 0, 150, 17));
    row.setLeftText(QStringLiteral("中国娱乐报道"));
    row.setSpliterText(kSpliterText);
    row.setRightText(QStringLiteral("苹果公司发布会现场直播"));
    const qreal left = widthOf(QStringLiteral("中国娱乐报道"), 12);
    EXPECT_EQ(row.leftLabel()->frame().width(), left);
    EXPECT_EQ(row.rightLabel()->frame().right(), 150);
}

TEST_F(JVSDSpliterLabelViewTest, WithoutALeftTextNoSplitterShowsAndTheViewShrinks)
{
    JVSDSpliterLabelView row(QRectF(0, 0, 291, 17));
    row.setSpliterText(kSpliterText);
    row.setRightText(kTopicText);
    EXPECT_TRUE(row.spliterLabel()->text().isEmpty());
    EXPECT_EQ(row.frame().width(), widthOf(kTopicText, 12));

    // A left text now brings the kept splitter, in what is left of the shrunk width.
    row.setLeftText(kSourceText);
    EXPECT_EQ(row.spliterLabel()->text(), kSpliterText);
    const qreal room = widthOf(kTopicText, 12) - widthOf(kSourceText, 12) - widthOf(kSpliterText, 14);
    EXPECT_EQ(row.rightLabel()->frame().width(), std::max<qreal>(0, room)) << "never below nothing";
}

// An article without a source or a topic must not show a lone "/": the splitter stands only
// between two texts, whatever order they come in, and goes when a side is emptied.
TEST_F(JVSDSpliterLabelViewTest, TheSplitterStandsOnlyBetweenTwoTexts)
{
    struct Case
    {
        const char *what;
        QString left, right;
        bool splitter;
    };
    const Case cases[] = {
        {"both", kSourceText, kTopicText, true},
        {"no source", QString(), kTopicText, false},
        {"no topic", kSourceText, QString(), false},
        {"neither", QString(), QString(), false},
    };
    for (const Case &c : cases) {
        // As the article cell does: sample texts first, then the article's.
        JVSDSpliterLabelView row(QRectF(0, 0, 291, 17));
        row.setLeftText(QStringLiteral("中国娱乐"));
        row.setSpliterText(kSpliterText);
        row.setRightText(QStringLiteral("苹果公司"));
        row.setLeftText(c.left);
        row.setRightText(c.right);
        EXPECT_EQ(row.spliterLabel()->text(), c.splitter ? kSpliterText : QString()) << c.what;
        EXPECT_EQ(row.rightLabel()->frame().x(), c.splitter ? widthOf(kSourceText, 12) + widthOf(kSpliterText, 14)
                                                             : row.leftLabel()->frame().width())
            << c.what;
    }
}

TEST_F(JVSDSpliterLabelViewTest, ColoursAndBackgroundReachEveryLabel)
{
    JVSDSpliterLabelView row(QRectF(0, 0, 200, 17));
    row.setTextColor(skin("b"));
    row.setSpliterTextColor(skin("c"));
    row.setBackgroundColor(Qt::white);
    EXPECT_EQ(row.leftLabel()->textColor(), skin("b"));
    EXPECT_EQ(row.spliterLabel()->textColor(), skin("c"));
    EXPECT_EQ(row.rightLabel()->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(row.currentFont(), pf::Font::system(12));
}
