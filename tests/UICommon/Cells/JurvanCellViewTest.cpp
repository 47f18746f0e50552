#include "UICommon/FormsTestSupport.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/Window.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "support/WaitUntil.h"

#include <QFontMetricsF>
#include <QTest>

#include <cmath>

namespace {

qreal cellLineHeight(qreal size)
{
    return std::ceil(float(QFontMetricsF(pf::Font::system(size)).lineSpacing()));
}

// The measured height of a text at a width, as the labels measure it.
qreal textHeight(const QString &text, qreal size, qreal width)
{
    RLBAttributedLabel label;
    label.setFont(pf::Font::system(size));
    label.setNumberOfLines(0);
    label.setText(text);
    return std::ceil(float(label.sizeThatFits(QSizeF(width, 0)).height()));
}

pf::Image picture(int width, int height)
{
    QImage bitmap(width, height, QImage::Format_ARGB32);
    bitmap.fill(Qt::red);
    return pf::Image(bitmap);
}

using JurvanCellViewTest = FormsTest;

struct HeightCase
{
    const char *name;
    QString text;
    QString detail;
    QSizeF image;
    qint64 accessoryType;
};

void PrintTo(const HeightCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class JurvanCellViewHeightTest : public FormsTest, public ::testing::WithParamInterface<HeightCase>
{
};

} // namespace

// Expected heights from the font's own metrics: insets 10, gap 1, the accessory's 44 points
// taken off the width before the texts wrap, the image beside them.
TEST_P(JurvanCellViewHeightTest, PreferredHeightComesFromTheMeasuredParts)
{
    const HeightCase &c = GetParam();
    JurvanCellView view;
    view.textLabel()->setText(c.text);
    view.detailTextLabel()->setText(c.detail);
    view.setAccessoryType(c.accessoryType);
    if (!c.image.isEmpty())
        view.setImage(picture(int(c.image.width()), int(c.image.height())));

    const qreal imageStrip = c.image.isEmpty() ? 0 : c.image.width() + 10;
    const qreal textWidth = 320 - (c.accessoryType == 1 ? 44 : 0) - 20 - imageStrip;
    const qreal main = c.text.isEmpty() ? cellLineHeight(17) : textHeight(c.text, 17, textWidth);
    const qreal detail = c.detail.isEmpty() ? 0 : textHeight(c.detail, 11, textWidth);
    const qreal expected = 10 + std::max(c.image.height(), main + 1 + detail) + 10;
    EXPECT_EQ(view.sizeThatFits(QSizeF(0, 0)), QSizeF(320, expected));
    EXPECT_EQ(view.contentRect().width(), 320 - (c.accessoryType == 1 ? 44 : 0) - 20);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, JurvanCellViewHeightTest,
    ::testing::Values(HeightCase{"Empty", {}, {}, {}, 0},
                      HeightCase{"TextAndDetail", QStringLiteral("收货地址"), QStringLiteral("上海市徐汇区漕溪北路"), {}, 0},
                      HeightCase{"WrappingBesideAccessory",
                                 QStringLiteral("这是一段很长的说明文字，需要在可用的宽度内换行显示，直到全部显示完毕为止"),
                                 QStringLiteral("详情"), {}, 1},
                      HeightCase{"TallImage", QStringLiteral("头像"), {}, QSizeF(60, 80), 0}),
    [](const ::testing::TestParamInfo<HeightCase> &testCase) { return std::string(testCase.param.name); });

TEST_F(JurvanCellViewTest, AccessorySplitsTheBoundsAndSeparatorInsetsShortenTheLines)
{
    JurvanCellView view(QRectF(0, 0, 320, 60));
    view.setAccessoryType(1);
    view.setSeparatorInsets(QMarginsF(15, 0, 0, 0));
    view.layoutIfNeeded();
    EXPECT_EQ(view.contentView()->frame(), QRectF(0, 0, 276, 60));
    EXPECT_EQ(view.accessoryButton()->frame(), QRectF(276, 8, 44, 44));
    EXPECT_EQ(view.contentRect(), QRectF(10, 10, 256, 40));
    EXPECT_EQ(view.bottomSeparator()->frame(), QRectF(15, 59.5, 305, 0.5));
    EXPECT_EQ(view.topSeparator()->frame(), QRectF(15, 0, 305, 0.5));
    EXPECT_TRUE(view.topSeparator()->isHidden());
    EXPECT_FALSE(view.bottomSeparator()->isHidden());
}

TEST_F(JurvanCellViewTest, ImageSitsTopLeftAndPushesTheTexts)
{
    JurvanCellView view(QRectF(0, 0, 320, 100));
    view.setImage(picture(60, 40));
    view.textLabel()->setText(QStringLiteral("标题"));
    view.layoutIfNeeded();
    EXPECT_EQ(view.imageView()->frame(), QRectF(10, 10, 60, 40));
    EXPECT_EQ(view.textLabel()->frame().x(), 80);
    EXPECT_EQ(view.textLabel()->frame().y(), 10);
}

TEST_F(JurvanCellViewTest, AccessoryButtonJoinsOnceAndLeavesWithoutItsImage)
{
    JurvanCellView view(QRectF(0, 0, 320, 44));
    pf::Button *button = view.accessoryButton();
    EXPECT_EQ(button->superview(), nullptr);
    view.setAccessoryType(1);
    view.setAccessoryType(1);
    EXPECT_EQ(button->superview(), &view);
    EXPECT_EQ(view.subviews().count(button), 1);
    EXPECT_FALSE(button->image(pf::Control::Normal).isNull());
    view.setAccessoryType(0);
    EXPECT_EQ(button->superview(), nullptr);
    EXPECT_TRUE(button->image(pf::Control::Normal).isNull());
}

TEST_F(JurvanCellViewTest, ContentViewLetsTouchesOnItsEmptyAreaThrough)
{
    JurvanCellView view(QRectF(0, 0, 320, 60));
    view.textLabel()->setText(QStringLiteral("文字"));
    view.layoutIfNeeded();
    EXPECT_EQ(view.contentView()->hitTest(QPointF(300, 50)), nullptr);
}

namespace {

// A table whose one row holds a cell view.
class CellViewTable : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return 1; }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *, const pf::IndexPath &) override
    {
        auto *cell = new pf::TableViewCell(QStringLiteral("Cell"));
        auto *view = new JurvanCellView(QRectF(0, 0, 320, 44), cell->contentView());
        view->textLabel()->setText(QStringLiteral("点我"));
        return cell;
    }
    void tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &path) override { selected.append(path); }

    QList<pf::IndexPath> selected;
};

} // namespace

TEST_F(JurvanCellViewTest, ATouchOnEmptyContentSelectsTheEnclosingTableCell)
{
    pf::Window window;
    CellViewTable rows;
    auto *table = new pf::TableView(window.bounds(), pf::TableView::Style::Plain, &window);
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    window.makeKeyAndVisible();
    table->reloadData();
    table->layoutIfNeeded();
    pf::TableViewCell *cell = table->cellForRowAtIndexPath(pf::IndexPath(0, 0));
    ASSERT_NE(cell, nullptr);
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(250, 30));
    ASSERT_TRUE(waitUntil([&rows] { return !rows.selected.isEmpty(); }));
    ASSERT_TRUE(waitForPostedTasks());
    ASSERT_EQ(rows.selected.size(), 1);
}
