#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/Controls/PickerViewDataSource.h"
#include "Platform/UI/Controls/PickerViewDelegate.h"
#include "Platform/UI/UiTestSupport.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using pf::PickerView;

namespace {

// Two wheels of hours and minutes repeated many times over, as the opening-hours sheet has.
class ClockWheels : public pf::PickerViewDataSource, public pf::PickerViewDelegate
{
public:
    int numberOfComponents(PickerView *) override { return 2; }
    int numberOfRowsInComponent(PickerView *, int) override { return 32767; }
    QString titleForRow(PickerView *, int row, int component) override
    {
        return QString::number(row % (component == 0 ? 24 : 60)).rightJustified(2, QLatin1Char('0'));
    }
    void didSelectRow(PickerView *, int row, int component) override { selected.append({row, component}); }

    QList<std::pair<int, int>> selected;
};

class PickerViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pf::AnimationDriver::setCompletesImmediately(true);
        root.show();
        picker = new PickerView(QRectF(0, 100, 320, 216), &root);
        picker->setDataSource(&wheels);
        picker->setDelegate(&wheels);
        picker->selectRow(1200, 0, false);
    }
    void TearDown() override { pf::AnimationDriver::setCompletesImmediately(false); }

    QPoint at(const QPointF &point) const { return picker->pointToWidget(point).toPoint(); }

    pf::View root{QRectF(0, 0, 320, 568)};
    PickerView *picker = nullptr;
    ClockWheels wheels;
};

} // namespace

TEST_F(PickerViewTest, RowsChosenInCodeAreNotReported)
{
    EXPECT_EQ(picker->numberOfComponents(), 2);
    EXPECT_EQ(picker->numberOfRowsInComponent(1), 32767);
    EXPECT_EQ(picker->selectedRowInComponent(0), 1200);
    EXPECT_EQ(picker->selectedRowInComponent(1), 0);
    picker->selectRow(40000, 1, true);
    ASSERT_TRUE(uitest::waitForRest(picker));
    EXPECT_EQ(picker->selectedRowInComponent(1), 32766);
    EXPECT_TRUE(wheels.selected.isEmpty());
    QImage canvas(320, 216, QImage::Format_ARGB32);
    picker->render(&canvas); // only the rows in sight are asked for
}

TEST_F(PickerViewTest, TapBelowTheMiddleTurnsToThatRow)
{
    const QPointF belowMiddle(picker->componentRect(0).center().x(), 108 + PickerView::kRowHeight * 2);
    QTest::mouseClick(picker, Qt::LeftButton, {}, at(belowMiddle));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wheels.selected.isEmpty(); }, 1000));
    EXPECT_EQ(wheels.selected.first(), std::make_pair(1202, 0));
    EXPECT_EQ(picker->selectedRowInComponent(0), 1202);
}

TEST_F(PickerViewTest, DragTurnsTheWheelUnderTheFingerAndReportsWhereItRests)
{
    const qreal x = picker->componentRect(1).center().x();
    QTest::mousePress(picker, Qt::LeftButton, {}, at({x, 150}));
    for (int step = 1; step <= 10; ++step) {
        QTest::qWait(15);
        QTest::mouseMove(picker, at({x, 150 - step * 10.0}));
    }
    QTest::qWait(150); // come to a stop before lifting
    QTest::mouseRelease(picker, Qt::LeftButton, {}, at({x, 50}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wheels.selected.isEmpty(); }, 1000));
    EXPECT_EQ(wheels.selected.last().second, 1);
    EXPECT_EQ(wheels.selected.last().first, picker->selectedRowInComponent(1));
    EXPECT_GE(picker->selectedRowInComponent(1), 2) << "dragging up turns to later rows";
    EXPECT_EQ(picker->selectedRowInComponent(0), 1200);
}
