#include "UICommon/FormsTestSupport.h"

#include "Platform/UI/Controls/Font.h"
#include "UICommon/Countdown/JurvanTimeIntervalItemView.h"
#include "UICommon/Countdown/JurvanTimeIntervalView.h"
#include "UICommon/Labels/JurvanTagLabel.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

qreal textWidth(const QString &text, const QFont &font)
{
    return text.isEmpty() ? 0 : std::ceil(float(std::ceil(QFontMetricsF(font).horizontalAdvance(text))));
}

// The width of a unit: the number's box (its text plus 3 + 3), the gap 2 when both parts show,
// the unit text.
qreal unitWidth(const QString &number, const QString &unit, const QFont &font)
{
    const qreal box = number.isEmpty() ? 0 : textWidth(number, font) + 6;
    const qreal text = textWidth(unit, font);
    return box + (box > 0 && text > 0 ? 2 : 0) + text;
}

class CountingSource : public JurvanTimeIntervalViewDataSource
{
public:
    JurvanTimeIntervalItemView *timeIntervalViewItemViewAtIndex(JurvanTimeIntervalView *, int index) override
    {
        asked.append(index);
        return new JurvanTimeIntervalItemView;
    }
    QList<int> asked;
};

struct WidthCase
{
    const char *name;
    QList<QPair<QString, QString>> units;
};

void PrintTo(const WidthCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class TimeIntervalWidthTest : public FormsTest, public ::testing::WithParamInterface<WidthCase>
{
};

QList<JurvanTimeIntervalItem> itemsOf(const QList<QPair<QString, QString>> &units)
{
    QList<JurvanTimeIntervalItem> items;
    for (const auto &unit : units)
        items.append(JurvanTimeIntervalItem(unit.first, unit.second));
    return items;
}

using JurvanTimeIntervalViewTest = FormsTest;

} // namespace

TEST_P(TimeIntervalWidthTest, RowIsTheSumOfItsUnitsWithGapsBetween)
{
    const QFont font = pf::Font::system(12);
    JurvanTimeIntervalView row;
    row.setItems(itemsOf(GetParam().units));
    qreal expected = 0;
    for (qsizetype i = 0; i < GetParam().units.size(); ++i) {
        const qreal width = unitWidth(GetParam().units.at(i).first, GetParam().units.at(i).second, font);
        expected += width + (width > 0 && i + 1 < GetParam().units.size() ? 2 : 0);
    }
    EXPECT_EQ(row.sizeThatFits(QSizeF()).width(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TimeIntervalWidthTest,
    ::testing::Values(
        WidthCase{"Empty", {}},
        WidthCase{"ProductCell", {{"02", "天"}, {"05", ":"}, {"09", ":"}, {"30", ""}}},
        WidthCase{"FeaturedCell", {{"02", "天"}, {"05", "小时"}, {"09", "分"}, {"30", "秒"}}},
        WidthCase{"EmptyNumber", {{"", "天"}, {"05", ""}}}),
    [](const ::testing::TestParamInfo<WidthCase> &testCase) { return std::string(testCase.param.name); });

TEST_F(JurvanTimeIntervalViewTest, UnitsAreBoxedAndPlacedLeftToRight)
{
    JurvanTimeIntervalView row;
    row.setItems(itemsOf({{"02", "天"}, {"05", ":"}}));
    row.setFrame(QRectF(QPointF(), row.sizeThatFits(QSizeF())));
    row.layoutIfNeeded();
    ASSERT_EQ(row.itemViews().size(), 2);
    JurvanTimeIntervalItemView *first = row.itemViews().at(0);
    first->layoutIfNeeded();
    const qreal box = textWidth(QStringLiteral("02"), pf::Font::system(12)) + 6;
    EXPECT_EQ(first->intervalLabel()->frame().width(), box);
    EXPECT_EQ(first->intervalLabel()->backgroundColor(), QColor(Qt::transparent)); // the item's box colour
    EXPECT_EQ(first->intervalLabel()->textColor(), formstest::skin("a"));
    EXPECT_EQ(row.itemViews().at(1)->frame().x(), first->frame().width() + 2);
}

TEST_F(JurvanTimeIntervalViewTest, EqualItemsDoNotReloadAndFewerItemsDropTheirViews)
{
    CountingSource source;
    JurvanTimeIntervalView row;
    row.setDataSource(&source);
    const QList<JurvanTimeIntervalItem> four = itemsOf({{"01", "天"}, {"02", ":"}, {"03", ":"}, {"04", ""}});
    row.setItems(four);
    EXPECT_EQ(source.asked, QList<int>({0, 1, 2, 3}));
    JurvanTimeIntervalItemView *kept = row.itemViews().at(0);
    row.setItems(four);
    EXPECT_EQ(source.asked.size(), 4);

    row.setItems(four.mid(0, 3));
    EXPECT_EQ(row.itemViews().size(), 3);
    row.setItems(four);
    EXPECT_EQ(source.asked.last(), 3);
    EXPECT_EQ(row.itemViews().at(0), kept);

    row.setFont(pf::Font::system(20));
    EXPECT_EQ(row.itemViews().at(2)->font(), pf::Font::system(20));
}

TEST_F(JurvanTimeIntervalViewTest, RowIsAsTallAsItsTallestUnit)
{
    JurvanTimeIntervalView row;
    row.setItems(itemsOf({{"01", "天"}, {"02", "小时"}}));
    JurvanTimeIntervalItemView *big = row.itemViews().at(1);
    big->setFont(pf::Font::system(24));
    EXPECT_EQ(row.sizeThatFits(QSizeF()).height(), big->sizeThatFits(QSizeF()).height());
    EXPECT_GT(row.sizeThatFits(QSizeF()).height(), row.itemViews().at(0)->sizeThatFits(QSizeF()).height());
}
