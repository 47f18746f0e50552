#include "UICommon/Sheets/JurvanPSDateView.h"

#include "Platform/Foundation/TimeZones.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/Sheets/SheetDateSupport.h"
#include "UICommon/Sheets/SheetTestSupport.h"
#include "UICommon/UICommonTestSupport.h"

#include <QRegularExpression>

#include <functional>

namespace {

class PSDateViewTest : public ShippedResourcesTest
{
protected:
    PSDateViewTest() { sheet->setDelegate(&recorder); }

    static QDateTime day(int year, int month, int date)
    {
        return QDateTime(QDate(year, month, date), QTime(0, 0), pf::TimeZones::shanghai());
    }
    QString order() const
    {
        QStringList names;
        for (const JurvanPickerSelectionEmbeddedView *row : sheet->embeddedViews())
            names << (row == sheet->switcherEmbeddedView()      ? "switch"
                      : row == sheet->startsButtonEmbeddedView() ? "start"
                      : row == sheet->endsButtonEmbeddedView()   ? "end"
                                                                 : "wheels");
        return names.join(" ");
    }
    QList<int> rows() const
    {
        pf::PickerView *wheels = sheet->pickerEmbeddedView()->pickerView();
        return {wheels->selectedRowInComponent(0), wheels->selectedRowInComponent(1), wheels->selectedRowInComponent(2)};
    }
    QStringList events() const { return recorder.events.filter(QRegularExpression("begin|end")); }

    ScopedNow now{earlyOnTheFirstOfFebruary()};
    ScopedDeviceZone newYork{"America/New_York"};
    pf::View host{QRectF(0, 0, 320, 568)};
    JurvanPSDateView *sheet = new JurvanPSDateView(QRectF(0, 0, 320, 0), &host);
    SheetRecorder recorder;
};

TEST_F(PSDateViewTest, ThePeriodGivenSetsTheRows)
{
    EXPECT_EQ(sheet->headerView()->textLabel()->text(), "优惠券有效期");
    sheet->setStartsDate({}, {}, false);
    EXPECT_EQ(order(), "switch");
    EXPECT_TRUE(sheet->isSwitcherOn());
    EXPECT_EQ(sheet->switcherEmbeddedView()->textLabel()->text(), "不限时间");

    sheet->setStartsDate(day(2015, 3, 1), {}, false);
    EXPECT_EQ(order(), "switch start end");
    EXPECT_FALSE(sheet->isSwitcherOn());
    EXPECT_EQ(sheet->starts(), "2015-03-01");
    EXPECT_EQ(sheet->ends(), "") << "a missing date has an empty title";
    EXPECT_EQ(sheet->startsAsDate(), day(2015, 3, 1));
    EXPECT_FALSE(sheet->endsAsDate().isValid());
    EXPECT_EQ(sheet->startsButtonEmbeddedView()->textLabel()->text(), "开始时间");
    EXPECT_EQ(sheet->endsButtonEmbeddedView()->textLabel()->text(), "结束时间");

    // Switching off again fills both rows with today in Shanghai, not with the dates given.
    flip(sheet->switcherEmbeddedView()->switcher(), true);
    flip(sheet->switcherEmbeddedView()->switcher(), false);
    uitest::settle();
    EXPECT_EQ(order(), "switch start end");
    EXPECT_EQ(sheet->starts(), "2015-02-01");
    EXPECT_EQ(sheet->ends(), "2015-02-01");
    EXPECT_EQ(sheet->startsDate(), day(2015, 3, 1));
}

// The coupon form first sets today in both rows; editing a coupon without dates then clears them.
TEST_F(PSDateViewTest, NeitherDateAfterAPeriodLeavesTheSwitchAloneOnScreen)
{
    sheet->setStartsDate(day(2015, 3, 1), day(2015, 5, 20), false);
    uitest::settle();
    ASSERT_TRUE(uitest::showsTexts(&host, {"开始时间", "结束时间"}));
    sheet->setStartsDate({}, {}, false);
    uitest::settle();
    const QStringList shown = uitest::visibleTexts(&host);
    EXPECT_TRUE(shown.contains("不限时间")) << shown.join(' ').toStdString();
    for (const char *gone : {"开始时间", "结束时间", "2015-03-01", "2015-05-20"})
        EXPECT_FALSE(shown.contains(gone)) << gone << " still shows: " << shown.join(' ').toStdString();
    EXPECT_TRUE(sheet->switcherEmbeddedView()->switcher()->isOn());
}

TEST_F(PSDateViewTest, TheWheelsOpenMoveAndClose)
{
    sheet->setStartsDate(day(2015, 3, 1), day(2015, 5, 20), false);
    const struct {
        std::function<void()> event;
        const char *order;
        const char *events;
        QList<int> rows;
    } steps[] = {
        {[&] { tap(sheet->startsButtonEmbeddedView()->button()); }, "switch start wheels end", "begin", {0, 2, 0}},
        {[&] { tap(sheet->endsButtonEmbeddedView()->button()); }, "switch start end wheels", "begin", {0, 4, 19}},
        {[&] { tap(sheet->endsButtonEmbeddedView()->button()); }, "switch start end", "begin end", {0, 4, 19}},
        {[&] { tap(sheet->endsButtonEmbeddedView()->button()); }, "switch start end wheels", "begin end begin", {0, 4, 19}},
        {[&] { flip(sheet->switcherEmbeddedView()->switcher(), true); }, "switch", "begin end begin end", {0, 4, 19}},
    };
    for (const auto &step : steps) {
        step.event();
        uitest::settle();
        EXPECT_EQ(order(), step.order);
        EXPECT_EQ(events().join(" "), step.events) << step.order;
        EXPECT_EQ(rows(), step.rows) << step.order;
        EXPECT_EQ(sheet->frame().height(), sheet->sizeThatFits(QSizeF(320, 0)).height()) << step.order;
    }
}

TEST_F(PSDateViewTest, TurningTheMonthClampsTheDayOfTheRowAbove)
{
    sheet->setStartsDate(day(2015, 1, 31), day(2015, 1, 31), false);
    tap(sheet->endsButtonEmbeddedView()->button());
    pf::PickerView *wheels = sheet->pickerEmbeddedView()->pickerView();
    wheels->selectRow(1, 1, false);
    sheet->didSelectRow(wheels, 1, 1);
    EXPECT_EQ(sheet->ends(), "2015-02-28");
    EXPECT_EQ(sheet->starts(), "2015-01-31");
    EXPECT_EQ(wheels->numberOfRowsInComponent(2), 28);
    EXPECT_EQ(sheet->endsAsDate(), day(2015, 2, 28));
}

TEST_F(PSDateViewTest, TitlesTheWheelsCannotShowSelectWhatTheyCan)
{
    sheet->setStartsDate(day(2016, 8, 10), day(2030, 4, 2), false);
    tap(sheet->startsButtonEmbeddedView()->button());
    EXPECT_EQ(rows(), QList<int>({0, 7, 9})) << "the first date shown fixes the years at 2016 to 2025";
    tap(sheet->endsButtonEmbeddedView()->button());
    EXPECT_EQ(rows(), QList<int>({0, 3, 1})) << "no year 2030: month and day are still selected";

    sheet->endsButtonEmbeddedView()->button()->setTitle("不是日期");
    tap(sheet->endsButtonEmbeddedView()->button());
    tap(sheet->endsButtonEmbeddedView()->button());
    EXPECT_EQ(rows(), QList<int>({0, 3, 1})) << "a title that does not parse selects nothing";
    EXPECT_FALSE(sheet->endsAsDate().isValid());
}

} // namespace
