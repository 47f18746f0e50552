#include "Platform/Foundation/Clock.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/DatePicker.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/Controls/PickerViewDelegate.h"
#include "Platform/UI/UiTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

using pf::DatePicker;

namespace {

class DatePickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pf::AnimationDriver::setCompletesImmediately(true);
        pf::Clock::setFixedTime(QDateTime(QDate(2015, 3, 31), QTime(10, 7)));
        root.show();
        picker = new DatePicker(QRectF(0, 100, 320, 216), &root);
        picker->addTarget(nullptr, pf::Control::ValueChanged, [this](pf::Control *) { ++changes; });
    }
    void TearDown() override
    {
        pf::Clock::useSystemTime();
        pf::AnimationDriver::setCompletesImmediately(false);
    }

    // Taps the wheel one row below (or above) its middle.
    void turn(int component, int rows)
    {
        pf::PickerView *wheels = picker->picker();
        const QPointF point(wheels->componentRect(component).center().x(), 108 + rows * pf::PickerView::kRowHeight);
        QTest::mouseClick(wheels, Qt::LeftButton, {}, wheels->pointToWidget(point).toPoint());
        EXPECT_TRUE(uitest::waitForRest(wheels));
    }
    QString title(int component) const
    {
        pf::PickerView *wheels = picker->picker();
        return wheels->delegate()->titleForRow(wheels, wheels->selectedRowInComponent(component), component);
    }

    pf::View root{QRectF(0, 0, 320, 568)};
    DatePicker *picker = nullptr;
    int changes = 0;
};

} // namespace

TEST_F(DatePickerTest, DateWheelsKeepTheDayWithinTheMonth)
{
    picker->setMode(DatePicker::Mode::Date);
    EXPECT_EQ(title(0), "2015年");
    EXPECT_EQ(title(1), "3月");
    EXPECT_EQ(title(2), "31日");
    turn(1, 1);
    EXPECT_EQ(picker->date().date(), QDate(2015, 4, 30));
    EXPECT_EQ(title(2), "30日");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(picker->date().time(), QTime(10, 7)) << "the time of day stays";
}

TEST_F(DatePickerTest, DateAndTimeStayWithinTheBoundsInMinuteSteps)
{
    const QDateTime now = pf::Clock::now();
    picker->setMinuteInterval(5);
    picker->setMinimumDate(now);
    picker->setMaximumDate(now.addSecs(30 * 86400));
    picker->setDate(now);
    EXPECT_EQ(title(0), "今天");
    EXPECT_EQ(title(1), "10");
    EXPECT_EQ(title(2), "05");
    turn(1, -1);
    EXPECT_EQ(picker->date(), now) << "an earlier hour turns back to the minimum";
    EXPECT_EQ(title(1), "10");
    turn(0, 1);
    EXPECT_EQ(picker->date(), QDateTime(QDate(2015, 4, 1), QTime(10, 5)));
    EXPECT_EQ(title(0), "4月1日 周三");
    EXPECT_EQ(changes, 1);
    picker->setDate(now.addYears(1));
    EXPECT_EQ(picker->date(), now.addSecs(30 * 86400));
}
