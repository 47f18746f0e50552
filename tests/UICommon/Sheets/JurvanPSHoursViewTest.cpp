#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/Sheets/JurvanPSHoursView.h"
#include "UICommon/Sheets/NSStringJurvanPSHoursView.h"

#include "UICommon/Sheets/SheetTestSupport.h"
#include "UICommon/UICommonTestSupport.h"

namespace {

class PSHoursViewTest : public ShippedResourcesTest
{
protected:
    JurvanPSHoursView *makeSheet(const QString &starts, const QString &ends)
    {
        auto *sheet = new JurvanPSHoursView(starts, ends, &host);
        sheet->setDelegate(&recorder);
        return sheet;
    }
    static QString order(const JurvanPSHoursView *sheet)
    {
        QStringList names;
        for (const JurvanPickerSelectionEmbeddedView *row : sheet->embeddedViews())
            names << (row == sheet->switcherEmbeddedView()      ? "switch"
                      : row == sheet->startsButtonEmbeddedView() ? "start"
                      : row == sheet->endsButtonEmbeddedView()   ? "end"
                                                                 : "picker");
        return names.join(", ");
    }

    pf::View host{QRectF(0, 0, 320, 568)};
    SheetRecorder recorder;
};

// Counts the wheel titles asked for.
class CountingHours : public JurvanPSHoursView
{
public:
    using JurvanPSHoursView::JurvanPSHoursView;
    int titlesAsked = 0;
    QString titleForRow(pf::PickerView *picker, int row, int component) override
    {
        ++titlesAsked;
        return JurvanPSHoursView::titleForRow(picker, row, component);
    }
};

} // namespace

TEST_F(PSHoursViewTest, SetUpFromTheStoredTimes)
{
    JurvanPSHoursView *allDay = makeSheet("00:00", "24:00");
    EXPECT_EQ(allDay->headerView()->textLabel()->text(), "营业时间");
    EXPECT_EQ(order(allDay), "switch");
    EXPECT_TRUE(allDay->isSwitcherOn());
    EXPECT_EQ(allDay->switcherEmbeddedView()->textLabel()->text(), "全天");
    EXPECT_EQ(allDay->starts(), "00:00");
    EXPECT_EQ(allDay->ends(), "24:00");

    JurvanPSHoursView *empty = makeSheet("", QString());
    EXPECT_EQ(order(empty), "switch, start, end");
    EXPECT_FALSE(empty->isSwitcherOn()) << "two empty times are not all day";
    EXPECT_EQ(empty->starts(), "00:00");
    EXPECT_EQ(empty->ends(), "00:00");
    EXPECT_EQ(empty->startsButtonEmbeddedView()->textLabel()->text(), "开始");
    EXPECT_EQ(empty->endsButtonEmbeddedView()->textLabel()->text(), "结束");

    flip(allDay->switcherEmbeddedView()->switcher(), false);
    EXPECT_EQ(order(allDay), "switch, start, end");
    EXPECT_EQ(allDay->starts(), "09:00");
    EXPECT_EQ(allDay->ends(), "21:00");
    EXPECT_TRUE(recorder.events.filter("begin").isEmpty());
}

TEST_F(PSHoursViewTest, PickingFollowsTheStateTable)
{
    JurvanPSHoursView *sheet = makeSheet("08:30", "20:00");
    pf::Button *start = sheet->startsButtonEmbeddedView()->button();
    pf::Button *end = sheet->endsButtonEmbeddedView()->button();
    const struct {
        std::function<void()> event;
        const char *rows;
        const char *notices;
    } steps[] = {
        {[&] { tap(start); }, "switch, start, picker, end", "begin"},
        {[&] { tap(start); }, "switch, start, end", "begin end"},
        {[&] { tap(end); }, "switch, start, end, picker", "begin end begin"},
        {[&] { tap(start); }, "switch, start, picker, end", "begin end begin"}, // moved, no notice
        {[&] { sheet->resignPicker(); }, "switch, start, end", "begin end begin"},
        {[&] { tap(end); }, "switch, start, end, picker", "begin end begin begin"},
        {[&] { flip(sheet->switcherEmbeddedView()->switcher(), true); }, "switch", "begin end begin begin end"},
    };
    for (const auto &step : steps) {
        step.event();
        uitest::settle();
        EXPECT_EQ(order(sheet), step.rows);
        EXPECT_EQ(recorder.events.filter(QRegularExpression("begin|end")).join(" "), step.notices) << step.rows;
        EXPECT_EQ(sheet->frame().height(), sheet->sizeThatFits(QSizeF(320, 0)).height()) << "the height follows";
    }
    EXPECT_EQ(sheet->starts(), "00:00");
}

TEST_F(PSHoursViewTest, TheWheelsSetTheTimeOfTheRowAboveThem)
{
    JurvanPSHoursView *sheet = makeSheet("09:00", "21:00");
    tap(sheet->startsButtonEmbeddedView()->button());
    pf::PickerView *picker = sheet->pickerEmbeddedView()->pickerView();
    EXPECT_EQ(picker->selectedRowInComponent(0), 16368 + 9);
    EXPECT_EQ(picker->selectedRowInComponent(1), 16380);
    EXPECT_EQ(sheet->titleForRow(picker, 16368 + 9, 0), "09") << "the middle rows read back as the time";
    EXPECT_EQ(sheet->numberOfRowsInComponent(picker, 1), 32767);

    sheet->didSelectRow(picker, 75, 1);
    EXPECT_EQ(sheet->starts(), "09:15");
    sheet->didSelectRow(picker, 16390, 0);
    EXPECT_EQ(sheet->starts(), "22:15") << "16390 mod 24 is 22; the minutes stay";
    sheet->didSelectRow(picker, 3, 2);
    EXPECT_EQ(sheet->starts(), "22:15") << "no third wheel";

    tap(sheet->endsButtonEmbeddedView()->button());
    EXPECT_EQ(picker->selectedRowInComponent(0), 16368 + 21) << "moved under the end row, set to its time";
    sheet->didSelectRow(picker, 59, 1);
    EXPECT_EQ(sheet->ends(), "21:59");
    EXPECT_EQ(sheet->starts(), "22:15") << "a start after the end is the screen's business";

    sheet->endsButtonEmbeddedView()->button()->setTitle("late");
    sheet->didSelectRow(picker, 1, 1);
    EXPECT_EQ(sheet->ends(), "00:01") << "a title without \":\" counts as 00";
}

TEST_F(PSHoursViewTest, WheelsOfThirtyTwoThousandRowsDrawOnlyTheRowsInSight)
{
    auto *sheet = new CountingHours("09:00", "21:00", &host);
    tap(sheet->startsButtonEmbeddedView()->button());
    uitest::settle();
    sheet->titlesAsked = 0;
    const QImage drawn = pf::ViewRenderer::render(sheet);
    EXPECT_FALSE(drawn.isNull());
    EXPECT_GT(sheet->titlesAsked, 0);
    EXPECT_LT(sheet->titlesAsked, 40);
}

TEST(NSStringJurvanPSHoursView, SplitsOnlyAtOneColon)
{
    EXPECT_EQ(NSStringJurvanPSHoursView::hourString("09:30"), "09");
    EXPECT_EQ(NSStringJurvanPSHoursView::minuteString("09:30"), "30");
    EXPECT_TRUE(NSStringJurvanPSHoursView::hourString("0930").isNull());
    EXPECT_TRUE(NSStringJurvanPSHoursView::minuteString("1:2:3").isNull());
}
