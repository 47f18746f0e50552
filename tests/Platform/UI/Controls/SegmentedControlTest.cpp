#include "Platform/UI/Controls/SegmentedControl.h"

#include <QTest>
#include <gtest/gtest.h>

using pf::SegmentedControl;

namespace {

class SegmentedControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.show();
        segments = new SegmentedControl({"全部", "待付款", "待收货"}, &root);
        segments->setFrame(QRectF(10, 10, 300, 29));
        segments->addTarget(nullptr, pf::Control::ValueChanged, [this](pf::Control *) { ++changes; });
    }
    void tap(int segment)
    {
        const QPointF centre = segments->segmentRect(segment).center();
        QTest::mouseClick(segments, Qt::LeftButton, {}, segments->pointToWidget(centre).toPoint());
    }

    pf::View root{QRectF(0, 0, 320, 100)};
    SegmentedControl *segments = nullptr;
    int changes = 0;
};

} // namespace

TEST_F(SegmentedControlTest, TapSelectsOnceAndReports)
{
    EXPECT_EQ(segments->selectedSegmentIndex(), SegmentedControl::kNoSegment);
    EXPECT_EQ(segments->segmentRect(1), QRectF(100, 0, 100, 29));
    tap(1);
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    tap(1);
    EXPECT_EQ(changes, 1) << "the selected segment again reports nothing";
    segments->setEnabled(false, 2);
    tap(2);
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    segments->setSelectedSegmentIndex(0);
    EXPECT_EQ(changes, 1) << "code changes report nothing";
}

TEST_F(SegmentedControlTest, MomentaryKeepsNoSelection)
{
    segments->setMomentary(true);
    tap(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(segments->selectedSegmentIndex(), SegmentedControl::kNoSegment);
}

TEST_F(SegmentedControlTest, FixedWidthsLeaveTheRestToTheOthers)
{
    segments->setWidth(60, 0);
    EXPECT_EQ(segments->segmentRect(0), QRectF(0, 0, 60, 29));
    EXPECT_EQ(segments->segmentRect(1), QRectF(60, 0, 120, 29));
    segments->removeSegment(0);
    EXPECT_EQ(segments->numberOfSegments(), 2);
    EXPECT_EQ(segments->titleForSegment(0), "待付款");
}
