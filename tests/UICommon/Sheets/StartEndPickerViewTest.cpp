#include "UICommon/Sheets/StartEndDateHourPickerView.h"
#include "UICommon/Sheets/StartEndDatePickerView.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PickerView.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Sheets/JurvanPSEButtonView.h"
#include "UICommon/Sheets/JurvanPSEPickerView.h"
#include "UICommon/Sheets/SheetDateSupport.h"
#include "UICommon/UICommonTestSupport.h"

#include <functional>

namespace {

// What the picker tells its form, in order.
class PickerRecorder : public StartEndPickerViewDelegate
{
public:
    QStringList events;
    QList<QSizeF> sizes;
    bool allows = true;

    void pickerViewSizeChangedTo(StartEndPickerView *, const QSizeF &size) override
    {
        events << "size";
        sizes << size;
    }
    void pickerViewWillStartPick(StartEndPickerView *) override { events << "start"; }
    void pickerViewWillEndPick(StartEndPickerView *) override { events << "end"; }
    bool pickerViewShouldBeginPick(StartEndPickerView *) override
    {
        events << "ask";
        return allows;
    }
};

class StartEndPickerViewTest : public ShippedResourcesTest
{
protected:
    template<typename Picker>
    Picker *make()
    {
        auto *picker = new Picker(QRectF(0, 0, 320, 91), &host);
        picker->setDelegate(&recorder);
        return picker;
    }
    static QString stack(StartEndPickerView *picker)
    {
        QStringList names;
        for (qint64 i = 0; i < 4; ++i) {
            pf::View *row = picker->embedviewForRow(i);
            names << (!row                                         ? "-"
                      : row == picker->startsButtonEmbeddedView() ? "start"
                      : row == picker->endsButtonEmbeddedView()   ? "end"
                                                                   : "wheels");
        }
        return names.join(" ");
    }
    static pf::PickerView *wheels(StartEndPickerView *picker) { return picker->pickerEmbeddedView()->pickerView(); }

    ScopedNow now{earlyOnTheFirstOfFebruary()};
    pf::View host{QRectF(0, 0, 320, 568)};
    PickerRecorder recorder;
};

TEST_F(StartEndPickerViewTest, FreshPickersShowShanghaiTime)
{
    ScopedDeviceZone utc("UTC");
    StartEndDatePickerView *date = make<StartEndDatePickerView>();
    EXPECT_EQ(date->startValue(), "2015-02-01");
    EXPECT_EQ(date->endValue(), "2015-02-01");
    StartEndDateHourPickerView *hour = make<StartEndDateHourPickerView>();
    EXPECT_EQ(hour->startValue(), "2015-02-01 02:30:00");
    EXPECT_EQ(hour->endValue(), "2015-02-01 03:30:00");
    EXPECT_EQ(hour->widthForComponent(nullptr, 0), 80);
    EXPECT_EQ(hour->widthForComponent(nullptr, 4), 40);
    EXPECT_EQ(hour->numberOfComponents(nullptr), 5);
    EXPECT_EQ(date->numberOfComponents(nullptr), 3);
    EXPECT_EQ(date->numberOfRowsInComponent(nullptr, 3), 0);
    EXPECT_EQ(date->titleForRow(nullptr, 0, 7), "");
}

TEST_F(StartEndPickerViewTest, TapsFollowTheStatusTable)
{
    StartEndDatePickerView *picker = make<StartEndDatePickerView>();
    picker->setStartTitle("开始日期");
    EXPECT_EQ(picker->startsButtonEmbeddedView()->textLabel()->text(), "开始日期");
    EXPECT_EQ(stack(picker), "start end - -");
    EXPECT_EQ(picker->sizeThatFits(QSizeF(320, 0)), QSizeF(320, 90.5)) << "two rows and a hairline";
    const struct {
        std::function<void()> event;
        const char *stack;
        const char *events;
        qreal height;
    } steps[] = {
        {[&] { picker->startsButtonTapped(); }, "start wheels end -", "ask start size", 253},
        {[&] { picker->endsButtonTapped(); }, "start end wheels -", "ask start", 253}, // moved: no end notice
        {[&] { picker->endsButtonTapped(); }, "start end - -", "end size", 90.5},
        {[&] { recorder.allows = false; picker->startsButtonTapped(); }, "start end - -", "ask", 90.5},
        {[&] { recorder.allows = true; picker->endsButtonTapped(); }, "start end wheels -", "ask start size", 253},
        {[&] { picker->hidePicker(); }, "start end - -", "size", 90.5},
    };
    for (const auto &step : steps) {
        recorder.events.clear();
        step.event();
        EXPECT_EQ(stack(picker), step.stack);
        EXPECT_EQ(recorder.events.join(" "), step.events) << step.stack;
        EXPECT_EQ(picker->sizeThatFits(QSizeF(320, 0)).height(), step.height) << step.stack;
    }
}

TEST_F(StartEndPickerViewTest, OpeningShowsTheValueAndTurningWritesIt)
{
    StartEndDatePickerView *picker = make<StartEndDatePickerView>();
    picker->setStartValue("2015-01-31");
    picker->startsButtonTapped();
    pf::PickerView *picked = wheels(picker);
    EXPECT_EQ(picked->selectedRowInComponent(0), 0);
    EXPECT_EQ(picked->selectedRowInComponent(2), 30);

    // The user turns the month to February: the day wheel shrinks and the day follows it.
    picked->selectRow(1, 1, false);
    picker->didSelectRow(picked, 1, 1);
    EXPECT_EQ(picker->startValue(), "2015-02-28");
    EXPECT_EQ(picked->numberOfRowsInComponent(2), 28);
    EXPECT_EQ(picked->selectedRowInComponent(2), 27);
    EXPECT_EQ(picker->endValue(), "2015-02-01") << "only the open row changes";
}

TEST_F(StartEndPickerViewTest, DateHourValuesPositionEveryWheel)
{
    StartEndDateHourPickerView *picker = make<StartEndDateHourPickerView>();
    picker->setEndValue("2015-03-05 09:05:00");
    picker->endsButtonTapped();
    QList<int> rows;
    for (int wheel = 0; wheel < 5; ++wheel)
        rows << wheels(picker)->selectedRowInComponent(wheel);
    EXPECT_EQ(rows, QList<int>({0, 2, 4, 9, 5}));
    EXPECT_EQ(picker->titleForRow(wheels(picker), 9, 3), "09");

    wheels(picker)->selectRow(30, 4, false);
    picker->didSelectRow(wheels(picker), 30, 4);
    EXPECT_EQ(picker->endValue(), "2015-03-05 09:30:00");
}

TEST_F(StartEndPickerViewTest, ValuesTheWheelsCannotShowLeaveThemAlone)
{
    StartEndDatePickerView *picker = make<StartEndDatePickerView>();
    picker->setStartValue("2016-06-15");
    picker->startsButtonTapped();
    pf::PickerView *picked = wheels(picker);
    const QList<int> shown{picked->selectedRowInComponent(0), picked->selectedRowInComponent(1),
                           picked->selectedRowInComponent(2)};
    EXPECT_EQ(shown, QList<int>({0, 5, 14}));

    for (const char *value : {"2009-12-31", "not a date", ""}) {
        picker->setEndValue(value);
        picker->endsButtonTapped();
        const QList<int> rows{picked->selectedRowInComponent(0), picked->selectedRowInComponent(1),
                              picked->selectedRowInComponent(2)};
        EXPECT_EQ(rows, shown) << value;
        EXPECT_EQ(picker->endValue(), value);
        picker->endsButtonTapped();
    }
}

} // namespace
