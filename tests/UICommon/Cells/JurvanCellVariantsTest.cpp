#include "UICommon/FormsTestSupport.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextViewEditor.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanActionCellView.h"
#include "UICommon/Cells/JurvanKeyValueCell.h"
#include "UICommon/Cells/KeysValuesCellView.h"
#include "UICommon/Cells/JurvanTextCellView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"

#include <QFontMetricsF>
#include <QTest>

#include <cmath>

namespace {

using JurvanCellVariantsTest = FormsTest;

qreal up(qreal value)
{
    return std::ceil(float(value));
}

QSizeF measured(const QString &text, qreal size, qreal width)
{
    RLBAttributedLabel label;
    label.setFont(pf::Font::system(size));
    label.setNumberOfLines(0);
    label.setText(text);
    return label.sizeThatFits(QSizeF(width, 0));
}

struct AlignmentCase
{
    const char *name;
    JurvanKeyValueCell::VerticalAlignment alignment;
    qreal keyY; // in a 100-point row, for a key of one 11-point line
};

void PrintTo(const AlignmentCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class KeyValueAlignmentTest : public FormsTest, public ::testing::WithParamInterface<AlignmentCase>
{
};

} // namespace

TEST_P(KeyValueAlignmentTest, KeyIsPlacedByItsAlignment)
{
    JurvanKeyValueCell cell(QRectF(0, 0, 300, 100));
    cell.setKey(QStringLiteral("名称: "), QStringLiteral("值"));
    cell.setKeyContentVerticalAlignment(GetParam().alignment);
    cell.layoutIfNeeded();
    const qreal height = up(measured(QStringLiteral("名称: "), 11, 150).height());
    const qreal expected = GetParam().keyY < 0 ? 100 - height : GetParam().keyY == 0.5 ? std::round(float((100 - height) / 2)) : 0;
    EXPECT_EQ(cell.textLabel()->frame().y(), expected);
    EXPECT_EQ(cell.detailTextLabel()->frame().y(), 0); // the value stays at the top
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, KeyValueAlignmentTest,
    ::testing::Values(AlignmentCase{"Top", JurvanKeyValueCell::VerticalAlignment::Top, 0},
                      AlignmentCase{"Centre", JurvanKeyValueCell::VerticalAlignment::Center, 0.5},
                      AlignmentCase{"FillAsCentre", JurvanKeyValueCell::VerticalAlignment::Fill, 0.5},
                      AlignmentCase{"Bottom", JurvanKeyValueCell::VerticalAlignment::Bottom, -1}),
    [](const ::testing::TestParamInfo<AlignmentCase> &testCase) { return std::string(testCase.param.name); });

TEST_F(JurvanCellVariantsTest, LongKeyWrapsInTheLeftHalfAndTheValueFollowsIt)
{
    const QString key = QStringLiteral("这是一个特别长的键名称，会在左半边换行: ");
    JurvanKeyValueCell cell(QRectF(0, 0, 200, 200));
    cell.setKey(key, QStringLiteral("短值"));
    cell.layoutIfNeeded();
    const QSizeF keySize = measured(key, 11, 100);
    EXPECT_EQ(cell.textLabel()->frame().width(), up(std::min<qreal>(keySize.width(), 100)));
    EXPECT_GT(cell.textLabel()->frame().height(), up(QFontMetricsF(pf::Font::system(11)).lineSpacing()));
    EXPECT_EQ(cell.detailTextLabel()->frame().x(), cell.textLabel()->frame().width());
    EXPECT_EQ(cell.sizeThatFits(QSizeF(200, 0)).height(), up(keySize.height()));
    EXPECT_TRUE(cell.bottomSeparator()->isHidden());
}

TEST_F(JurvanCellVariantsTest, KeysValuesShowTheShorterArrayAndBlankInvalidValues)
{
    KeysValuesCellView view(QRectF(0, 0, 320, 200));
    view.setValues({QStringLiteral("张三"), 42, QStringLiteral("多余")},
                   {QStringLiteral("姓名: "), QStringLiteral("年龄: ")});
    ASSERT_EQ(view.lineViews().size(), 2);
    EXPECT_EQ(view.lineViews().at(0)->value(), QStringLiteral("张三"));
    EXPECT_EQ(view.lineViews().at(1)->key(), QStringLiteral("年龄: "));
    EXPECT_EQ(view.lineViews().at(1)->value(), QString());

    view.addValueIfNeeded(QStringLiteral("x"), QStringLiteral("姓名: "));
    EXPECT_EQ(view.lineViews().size(), 2);
    view.addValueIfNeeded(QStringLiteral("13800000000"), QStringLiteral("电话: "));
    ASSERT_EQ(view.lineViews().size(), 3);
    EXPECT_EQ(view.lineViews().at(2)->key(), QStringLiteral("电话: "));

    JurvanKeyValueCell *first = view.lineViews().at(0);
    view.setValues({QStringLiteral("李四")}, {QStringLiteral("姓名: ")});
    ASSERT_EQ(view.lineViews().size(), 1);
    EXPECT_EQ(view.lineViews().at(0), first); // reused by position
}

TEST_F(JurvanCellVariantsTest, KeysValuesMeasureTheirLinesWithGapsAndInsets)
{
    KeysValuesCellView view;
    EXPECT_EQ(view.sizeThatFits(QSizeF(320, 0)), QSizeF(320, 0));
    view.setValues({QStringLiteral("一"), QStringLiteral("二")}, {QStringLiteral("甲: "), QStringLiteral("乙: ")});
    const qreal line = up(measured(QStringLiteral("甲: "), 13, 152).height());
    EXPECT_EQ(view.sizeThatFits(QSizeF(320, 0)), QSizeF(320, 8 + line + 4 + line + 8));
    view.setFrame(QRectF(0, 0, 320, 100));
    view.layoutIfNeeded();
    EXPECT_EQ(view.lineViews().at(1)->frame().y(), line + 4);
    EXPECT_EQ(view.lineViews().at(0)->textLabel()->textColor(), formstest::skin("b"));
}

TEST_F(JurvanCellVariantsTest, TextCellCountsPastItsLimitInTheWarningColourAndKeepsTheText)
{
    JurvanTextCellView cell(140);
    EXPECT_EQ(cell.detailTextLabel()->text(), QStringLiteral("（0/140）"));
    const QString typed(141, QChar(u'字'));
    cell.textView()->setText(typed);
    EXPECT_EQ(cell.detailTextLabel()->text(), QStringLiteral("（141/140）"));
    EXPECT_EQ(cell.textView()->text(), typed);
    const QList<AttributedText::Run> &runs = cell.detailTextLabel()->attributedText().runs();
    ASSERT_GE(runs.size(), 2);
    EXPECT_EQ(runs.at(1).text, QStringLiteral("141"));
    EXPECT_EQ(runs.at(1).attributes.value(AttributedText::ForegroundColorAttribute).value<QColor>(),
              formstest::skin("e"));
    EXPECT_EQ(runs.at(0).attributes.value(AttributedText::ForegroundColorAttribute).value<QColor>(),
              formstest::skin("b"));
}

TEST_F(JurvanCellVariantsTest, TextCellMeasuresTheScreenWidthAndAFixedTextArea)
{
    JurvanTextCellView cell;
    const qreal title = up(QFontMetricsF(pf::Font::boldSystem(13)).lineSpacing());
    for (qreal width : {0.0, 100.0, 500.0})
        EXPECT_EQ(cell.sizeThatFits(QSizeF(width, 0)), QSizeF(320, title + 4 + 115 + 26)) << width;

    cell.textLabel()->setText(QStringLiteral("评价"));
    cell.updateDetailTextWithLength(0, 140);
    cell.setFrame(QRectF(QPointF(), cell.sizeThatFits(QSizeF())));
    cell.layoutIfNeeded();
    const QRectF titleFrame = cell.textLabel()->frame();
    EXPECT_EQ(titleFrame.topLeft(), QPointF(20, 13));
    EXPECT_EQ(cell.detailTextLabel()->frame().x(), 20 + titleFrame.width() + 1);
    EXPECT_EQ(cell.textView()->frame(), QRectF(16, 13 + title + 4, 288, 115));
}

TEST_F(JurvanCellVariantsTest, TextCellAsksItsDelegateBeforeEditing)
{
    struct Refusing : JurvanTextCellViewDelegate
    {
        bool cellViewShouldBeginEditing(JurvanTextCellView *) override { return false; }
    } refusing;
    JurvanTextCellView cell;
    EXPECT_TRUE(cell.textViewShouldBeginEditing(cell.textView()));
    cell.setDelegate(&refusing);
    EXPECT_FALSE(cell.textViewShouldBeginEditing(cell.textView()));
    EXPECT_TRUE(cell.textViewShouldEndEditing(cell.textView()));
}

TEST_F(JurvanCellVariantsTest, ActionCellPlacesItsArrowElevenPointsFromTheRightEdge)
{
    JurvanActionCellView cell(QRectF(0, 0, 320, 44));
    cell.setAccessoryType(1);
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.accessoryImageView()->frame(), QRectF(299, 13.5, 11, 17));
    EXPECT_EQ(cell.contentView()->frame(), QRectF(0, 0, 299, 44));
    EXPECT_FALSE(cell.accessoryImageView()->image().isNull());
    EXPECT_EQ(cell.textLabel()->frame(), QRectF(10, 12, 279, 20));
    EXPECT_EQ(cell.bottomSeparator()->frame(), QRectF(10, 43.5, 310, 0.5));

    cell.setAccessoryType(7); // keeps the room, shows nothing
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.accessoryImageView()->frame().size(), QSizeF(11, 17));
    EXPECT_TRUE(cell.accessoryImageView()->image().isNull());
    cell.setAccessoryType(0);
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.contentView()->frame(), QRectF(0, 0, 310, 44));
}

TEST_F(JurvanCellVariantsTest, ActionCellShowsBothHairlinesWhenAskedAndMeasuresOneLine)
{
    JurvanActionCellView cell;
    EXPECT_TRUE(cell.topSeparator()->isHidden());
    cell.setSeparatorHidden(false);
    EXPECT_FALSE(cell.topSeparator()->isHidden());
    EXPECT_FALSE(cell.bottomSeparator()->isHidden());
    cell.setSeparatorHidden(true);
    EXPECT_TRUE(cell.bottomSeparator()->isHidden());
    EXPECT_EQ(cell.sizeThatFits(QSizeF()), QSizeF(320, up(QFontMetricsF(pf::Font::boldSystem(17)).lineSpacing()) + 24));
}
