#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/Sheets/JurvanPSETexFieldView.h"
#include "UICommon/Sheets/JurvanPSETimeView.h"
#include "UICommon/Sheets/JurvanPickerSelectionView.h"

#include "Platform/UI/Controls/TextField.h"
#include "UICommon/Sheets/SheetTestSupport.h"
#include "UICommon/UICommonTestSupport.h"
#include "support/ScopedDeviceZone.h"
#include "support/ScopedNow.h"

#include <QTimeZone>

using pf::IndexPath;
using Rows = JurvanPickerSelectionView::EmbeddedViews;

namespace {

class PickerSelectionViewTest : public ShippedResourcesTest
{
protected:
    PickerSelectionViewTest()
    {
        sheet = new JurvanPickerSelectionView(QRectF(0, 0, 320, 0), &host);
        sheet->setDelegate(&recorder);
        sw = sheet->switcherEmbeddedViewWithSwitcherOn(false);
        start = sheet->startsButtonEmbeddedViewWithTitle("09:00");
        end = sheet->endsButtonEmbeddedViewWithTitle("21:00");
        picker = sheet->pickerEmbeddedViewWithString({}, false);
    }

    QString order() const
    {
        QStringList names;
        for (const JurvanPickerSelectionEmbeddedView *row : sheet->embeddedViews())
            names << (row == sw ? "switch" : row == start ? "start" : row == end ? "end" : row == picker ? "picker" : "?");
        return names.join(", ");
    }

    pf::View host{QRectF(0, 0, 320, 568)};
    SheetRecorder recorder;
    JurvanPickerSelectionView *sheet;
    JurvanPSESwitcherView *sw;
    JurvanPSEButtonView *start;
    JurvanPSEButtonView *end;
    JurvanPSEPickerView *picker;
};

} // namespace

TEST_F(PickerSelectionViewTest, ASheetIsExactlyCaptionAndRows)
{
    EXPECT_EQ(sheet->tableViewHeight(), 0);
    EXPECT_EQ(sheet->sizeThatFits(QSizeF(0, 0)), QSizeF(320, 21)) << "the caption alone; width 0: the screen's";
    ASSERT_EQ(recorder.sizes, QList<QSizeF>{QSizeF(320, 21)}) << "told even though the size was not applied";
    sheet->setFrame(QRectF(0, 0, 320, 21));
    sheet->sizeThatFits(QSizeF(320, 0));
    EXPECT_EQ(recorder.sizes.size(), 1) << "no change, no notice";

    sheet->setEmbeddedViews({sw, start, end});
    EXPECT_EQ(sheet->frame().height(), 21 + 3 * 45);
    sheet->setEmbeddedViews({sw, start, end, picker});
    EXPECT_EQ(sheet->frame().height(), 21 + 3 * 45 + 162);
    sheet->layoutIfNeeded();
    EXPECT_EQ(sheet->tableView()->frame(), QRectF(0, 21, 320, 3 * 45 + 162));
    EXPECT_EQ(sheet->bottomSeparator()->frame(), QRectF(0, sheet->frame().height() - 0.5, 320, 0.5));
    EXPECT_EQ(sheet->topSeparator()->backgroundColor(), skin("k"));

    // The same rows again: neither reloaded nor resized.
    sheet->setFrame(QRectF(0, 0, 320, 50));
    sheet->setEmbeddedViews(Rows{sw, start, end, picker});
    EXPECT_EQ(sheet->frame().height(), 50);
}

TEST_F(PickerSelectionViewTest, RowOrdersOfInsertsDeletesAndMoves)
{
    for (bool animated : {false, true}) {
        sheet->setEmbeddedViews({sw});
        sheet->insertEmbeddedViews({start, end}, sw, animated);
        EXPECT_EQ(order(), "switch, start, end") << "below the last row appends";
        sheet->insertEmbeddedViews({picker}, end, animated);
        EXPECT_EQ(order(), "switch, start, end, picker");
        sheet->moveEmbeddedView(picker, start, animated);
        EXPECT_EQ(order(), "switch, start, picker, end");
        sheet->moveEmbeddedView(picker, end, animated);
        EXPECT_EQ(order(), "switch, start, end, picker");
        sheet->deleteEmbeddedViews({start, picker}, animated);
        EXPECT_EQ(order(), "switch, end");
        sheet->insertEmbeddedViews({picker}, nullptr, animated);
        EXPECT_EQ(order(), "picker, switch, end") << "below nothing: at the top";
        sheet->deleteEmbeddedViews({start}, animated);
        sheet->insertEmbeddedViews({}, sw, animated);
        sheet->moveEmbeddedViewAtIndexPath(IndexPath(), IndexPath(0, 1), animated);
        EXPECT_EQ(order(), "picker, switch, end") << "not a row, nothing given, no path: no change";
        uitest::settle();
        EXPECT_EQ(sheet->frame().height(), 21 + 162 + 2 * 45) << (animated ? "animated" : "at once");
        EXPECT_EQ(sheet->tableView()->numberOfRowsInSection(0), 3);
    }
}

TEST_F(PickerSelectionViewTest, TheScreenHearsTheNewSizeBeforeTheSheetTakesIt)
{
    sheet->setEmbeddedViews({sw, start, end});
    recorder.events.clear();
    recorder.heightsWhenTold.clear();
    sheet->insertEmbeddedViews({picker}, start, true);
    uitest::settle();
    ASSERT_EQ(recorder.sizes.last(), QSizeF(320, 21 + 3 * 45 + 162));
    EXPECT_EQ(recorder.heightsWhenTold.last(), 21 + 3 * 45);
    EXPECT_EQ(sheet->frame().height(), 21 + 3 * 45 + 162);
    EXPECT_FALSE(recorder.events.contains("begin")) << "the base sends no picking notices";
}

TEST_F(PickerSelectionViewTest, QueriesAboutRows)
{
    sheet->setEmbeddedViews({sw, start, end, picker});
    EXPECT_TRUE(sheet->isEmbeddedViewBelowedEmbeddedView(picker, end));
    EXPECT_FALSE(sheet->isEmbeddedViewBelowedEmbeddedView(picker, start)) << "two rows below";
    EXPECT_FALSE(sheet->isEmbeddedViewBelowedEmbeddedView(nullptr, end));
    sheet->deleteEmbeddedViews({end}, false);
    EXPECT_FALSE(sheet->isEmbeddedViewBelowedEmbeddedView(picker, end)) << "not a row";
    EXPECT_TRUE(sheet->isPicking());
    EXPECT_EQ(sheet->indexPathsForEmbeddedViews({end, picker, sw}), QList<IndexPath>({IndexPath(0, 2), IndexPath(0, 0)}));
    EXPECT_EQ(sheet->indexPathsForEmbeddedViews({end, picker}, IndexPath(0, 4)),
              QList<IndexPath>({IndexPath(0, 4), IndexPath(0, 5)}));
    EXPECT_TRUE(sheet->indexPathsForEmbeddedViews({end}, IndexPath()).isEmpty());
    EXPECT_EQ(sheet->starts(), "09:00");
    EXPECT_FALSE(sheet->isSwitcherOn());
    sheet->resignPicker();
    EXPECT_FALSE(sheet->isPicking());
    EXPECT_TRUE(recorder.events.filter("end").isEmpty()) << "resigning from outside sends nothing";

    JurvanPickerSelectionView fresh;
    EXPECT_TRUE(fresh.starts().isNull());
    EXPECT_FALSE(fresh.isSwitcherOn());
}

TEST_F(PickerSelectionViewTest, ACellShowsOneRowViewAtATime)
{
    sheet->setEmbeddedViews({sw, start, end});
    sheet->layoutIfNeeded();
    for (int pass = 0; pass < 3; ++pass) {
        sheet->deleteEmbeddedViews({start}, false);
        sheet->insertEmbeddedViews({start, picker}, end, false);
        sheet->deleteEmbeddedViews({picker}, false);
        sheet->layoutIfNeeded();
    }
    EXPECT_EQ(order(), "switch, end, start");
    for (pf::TableViewCell *cell : sheet->tableView()->visibleCells()) {
        int tagged = 0;
        for (pf::View *subview : cell->contentView()->subviews())
            tagged += subview->tag() == JurvanPickerSelectionView::kEmbeddedViewTag ? 1 : 0;
        EXPECT_EQ(tagged, 1);
        EXPECT_EQ(cell->contentView()->viewWithTag(JurvanPickerSelectionView::kEmbeddedViewTag),
                  sheet->embeddedViews().at(sheet->tableView()->indexPathForCell(cell).row()));
    }
}

TEST_F(PickerSelectionViewTest, RowsPlaceTheirControlsAtTheRight)
{
    auto layOut = [](pf::View *row) {
        row->setFrame(QRectF(0, 0, 320, row->sizeThatFits(QSizeF(320, 0)).height()));
        row->layoutIfNeeded();
    };
    start->textLabel()->setText("开始");
    layOut(start);
    EXPECT_EQ(start->button()->frame().right(), 310);
    EXPECT_EQ(start->textLabel()->frame().topLeft(), QPointF(15, 12));
    EXPECT_EQ(start->textLabel()->textColor(), skin("a"));
    EXPECT_EQ(start->button()->titleColor(pf::Button::Normal), skin("d"));
    start->button()->setTitle("1");
    layOut(start);
    EXPECT_EQ(start->button()->frame(), QRectF(310 - 51, 0, 51, 45)) << "at least 51 points";
    start->button()->setTitle(QString());
    start->setNeedsLayout();
    layOut(start);
    EXPECT_EQ(start->button()->frame(), QRectF());

    layOut(sw);
    EXPECT_EQ(sw->switcher()->frame(), QRectF(310 - 51, 7, 51, 31));
    layOut(picker);
    EXPECT_EQ(picker->frame().height(), 162);
    EXPECT_EQ(picker->pickerView()->frame(), QRectF(15, 0, 305, 162));

    JurvanPSETexFieldView field;
    layOut(&field);
    EXPECT_EQ(field.textField()->frame(), QRectF()) << "no text, no field";
    field.textField()->setText("100");
    field.setNeedsLayout();
    layOut(&field);
    EXPECT_EQ(field.textField()->frame(), QRectF(310 - 147.5, 0, 147.5, 45));

    JurvanPSETimeView time;
    layOut(&time);
    EXPECT_EQ(time.timeButton()->frame(), QRectF(320 - 53, 0, 53, 45));
    EXPECT_EQ(time.spliter()->frame(), QRectF(320 - 53 - 0.5, 7.5, 0.5, 30));
    EXPECT_EQ(time.dateButton()->frame(), QRectF(320 - 53 - 0.5 - 100, 0, 100, 45));
}

// The stamps are the device's local times, wherever the device is.
TEST_F(PickerSelectionViewTest, TheTimeRowSplitsAStampOverItsButtons)
{
    for (const char *zoneName : {"Asia/Shanghai", "America/New_York"}) {
        SCOPED_TRACE(zoneName);
        const ScopedDeviceZone device(zoneName);
        const QTimeZone zone(zoneName);
        const ScopedNow now(QDateTime(QDate(2026, 3, 8), QTime(7, 5), zone));
        JurvanPSETimeView row;
        const struct {
            const char *given, *date, *time;
        } cases[] = {
            {"2025-12-31 23:59", "2025-12-31", "23:59"},
            {"no stamp here", "2026-03-08", "07:05"},
            {"", "2026-03-08", "07:05"},
            {"2025-01-02 03:04", "2025-01-02", "03:04"},
            {"2024-05-06 07:08 extra", "2025-01-02", "03:04"}, // a stamp and a third part: unchanged
        };
        for (const auto &c : cases) {
            row.setDateString(QString::fromUtf8(c.given));
            EXPECT_EQ(row.dateButton()->title(pf::Button::Normal), c.date) << c.given;
            EXPECT_EQ(row.timeButton()->title(pf::Button::Normal), c.time) << c.given;
        }
        EXPECT_EQ(row.dateString(), "2025-01-02 03:04");
        EXPECT_EQ(row.date(), QDateTime(QDate(2025, 1, 2), QTime(3, 4), zone));
        row.setDate(QDateTime(QDate(2027, 9, 10), QTime(11, 12), zone));
        EXPECT_EQ(row.dateString(), "2027-09-10 11:12");
        JurvanPSETimeView empty;
        EXPECT_TRUE(empty.dateString().isNull());
        EXPECT_EQ(empty.date(), pf::Clock::now());
    }
}
