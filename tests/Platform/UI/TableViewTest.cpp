/*
 * Drives a table view, mostly inside a shown window, and checks which cells exist, where they sit
 * and what is selected. One model object is both data source and delegate: a test edits its
 * fields, has the table reload or update, then reads the effect from the table and from what the
 * model and cells recorded. The arithmetic rests on rows of 44 points in a viewport 548 points
 * high whose top lies 20 points down the window. Cells count themselves in static fields, which
 * carry over between tests unless something zeroes them.
 */
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "UiTestSupport.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace pf;

namespace {

// A cell that counts its making, destruction, reuse and hiding. The counts of making and hiding
// are static because the table decides when cells appear; reuses and row belong to one cell.
class CountedCell : public TableViewCell
{
public:
    static inline int alive = 0;
    static inline int created = 0;
    int reuses = 0;
    // The row this cell was last handed out for, written by the model; -1 until then.
    int row = -1;

    explicit CountedCell(const QString &identifier) : TableViewCell(identifier)
    {
        ++alive;
        ++created;
    }
    ~CountedCell() override { --alive; }
    void prepareForReuse() override { ++reuses; }

    // Not zeroed by the fixture, so a test that reads it has to zero it first.
    static inline int hides = 0;

protected:
    bool event(QEvent *event) override
    {
        // The comparison adds 1 for a Hide event and 0 for others. The event still goes on to the
        // base class, so counting changes nothing in how the cell behaves.
        hides += event->type() == QEvent::Hide;
        return TableViewCell::event(event);
    }
};

// Rows per section from a list; heights, section views and selection recorded.
class Model : public TableViewDataSource, public TableViewDelegate
{
public:
    // One entry per section, holding its row count. Changing it does nothing to the table until
    // the test reloads or reports the matching insertions and deletions.
    QList<int> rows {1000};
    // Left empty, the rows take kDefaultHeight; a test sets it to give heights by path.
    std::function<qreal(const IndexPath &)> height;
    qreal headerHeight = -1;
    bool headerViews = false;
    int headerViewsAsked = 0;
    QList<IndexPath> selected, deselected;
    bool giveNoCell = false;
    bool badges = false;  // rows carry a badge with its own tap
    QList<int> badgeTaps; // rows whose badge was tapped

    void addBadge(CountedCell *cell)
    {
        // The badge fills the left 40 points of a 44-point row, so a tap at x = 20 meets it and
        // one at x = 200 meets the rest of the row.
        auto *badge = new View(QRectF(0, 0, 40, 44), cell->contentView());
        auto *tap = new TapGestureRecognizer;
        // The row is read from the cell when the tap comes, not captured here: a cell reused for
        // another row then reports the row it shows now.
        tap->addAction([this, cell](GestureRecognizer *) { badgeTaps << cell->row; });
        badge->addGestureRecognizer(tap);
    }

    int numberOfSectionsInTableView(TableView *) override { return int(rows.size()); }
    // QList::value gives 0 for a section beyond the list, so asking for a missing section yields
    // no rows.
    int tableViewNumberOfRowsInSection(TableView *, int section) override { return rows.value(section); }
    TableViewCell *tableViewCellForRowAtIndexPath(TableView *table, const IndexPath &path) override
    {
        if (giveNoCell)
            return nullptr;
        // The cast holds because this model registers nothing but CountedCell objects under this
        // identifier.
        auto *cell = static_cast<CountedCell *>(table->dequeueReusableCell("row"));
        if (!cell) {
            cell = new CountedCell("row");
            // Only a newly made cell gets a badge. A reused one still carries its own, and adding
            // another would answer one tap twice.
            if (badges)
                addBadge(cell);
        }
        // Set for new and reused cells alike; without it a reused cell would keep the number of
        // its former row.
        cell->row = path.row();
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(TableView *, const IndexPath &path) override
    {
        return height ? height(path) : kDefaultHeight;
    }
    qreal tableViewHeightForHeaderInSection(TableView *, int) override { return headerHeight; }
    View *tableViewViewForHeaderInSection(TableView *, int) override
    {
        // Counted even when no view is given, so a test sees how often the table asks.
        ++headerViewsAsked;
        return headerViews ? new View(QRectF(0, 0, 320, 30)) : nullptr;
    }
    void tableViewDidSelectRowAtIndexPath(TableView *, const IndexPath &path) override { selected << path; }
    void tableViewDidDeselectRowAtIndexPath(TableView *, const IndexPath &path) override { deselected << path; }
};

// Shows a plain table over the model before each test body runs, so the first layout has already
// happened with the default 1000 rows. A test that changes the model therefore has to tell the
// table.
class TableViewTest : public ::testing::Test
{
protected:
    TableViewTest()
    {
        // Has to come before the window is shown, since showing it makes the first cells and these
        // counts would miss them.
        CountedCell::alive = CountedCell::created = 0;
        auto *controller = new ViewController;
        window.setRootViewController(controller);
        table = new TableView(QRectF(0, 20, 320, 548), TableView::Style::Plain, controller->view());
        table->setDataSource(&model);
        table->setDelegate(&model);
        uitest::show(window);
    }

    QList<int> visibleRows() const
    {
        QList<int> rows;
        for (const IndexPath &path : table->indexPathsForVisibleRows())
            rows << path.row();
        return rows;
    }

    // Declared before the window so that it is destroyed after it; the table inside the window was
    // given plain pointers to this model.
    Model model;
    Window window;
    TableView *table;
};

} // namespace

TEST_F(TableViewTest, ThousandRowsKeepOnlyTheVisibleCellsAlive)
{
    EXPECT_EQ(table->contentSize(), QSizeF(320, 44000));
    EXPECT_EQ(table->visibleCells().size(), 13); // 548 / 44, rounded up
    // 37 does not divide 44, so the steps stop at many different positions within a row. At offset
    // 37, for example, rows 0 to 13 show: 14 cells instead of 13.
    for (qreal y = 0; y <= table->maximumContentOffset().y(); y += 37)
        table->setContentOffset(QPointF(0, y));
    // The loop's last step falls short of the end. The largest offset is 44000 - 548 = 43452,
    // which lies inside row 987, so rows 987 to 999 show.
    table->setContentOffset(table->maximumContentOffset());
    const QList<int> rows = visibleRows();
    EXPECT_EQ(rows.last(), 999);
    EXPECT_EQ(rows.first(), 1000 - 13);
    for (TableViewCell *cell : table->visibleCells()) {
        auto *counted = static_cast<CountedCell *>(cell);
        EXPECT_EQ(cell->frame(), table->rectForRowAtIndexPath(table->indexPathForCell(cell)));
        // The cell recorded its row when the model filled it; a mismatch would mean the table
        // moved a cell to another row without asking for it anew.
        EXPECT_EQ(counted->row, table->indexPathForCell(cell).row());
    }
    // Every cell ever made stays in use or in the pool; scrolling made at most one spare.
    EXPECT_LE(CountedCell::created, 15);
    EXPECT_EQ(CountedCell::alive, CountedCell::created);
}

// Cells leave and come back without their subtrees being hidden and shown again; a pooled cell
// is hidden to hit tests, lies out of the table's sight and asks for no repaints; a cell back in
// use repaints, its subviews too.
TEST_F(TableViewTest, ReusedCellsAreNeitherHiddenNorShownAgain)
{
    // This scroll comes before the counter is zeroed, so that hides from the first layout and the
    // first change of rows are left out.
    table->setContentOffset(QPointF(0, 44 * 3));
    CountedCell::hides = 0;
    // Each step of 100 points passes more than two rows, so cells leave at the top while others
    // are needed at the bottom.
    for (int step = 1; step <= 20; ++step)
        table->setContentOffset(QPointF(0, 44 * 3 + step * 100));
    EXPECT_EQ(CountedCell::hides, 0); // a hidden cell would be shown again
    const QList<TableViewCell *> visible = table->visibleCells();
    int pooled = 0;
    // Pooled cells remain descendants of the table, so this search finds them along with those in
    // use; whatever is not in the visible list is in the pool.
    for (auto *cell : table->findChildren<CountedCell *>()) {
        if (visible.contains(cell))
            continue;
        ++pooled;
        EXPECT_TRUE(cell->isHidden());
        EXPECT_FALSE(cell->frame().intersects(table->bounds()));
        EXPECT_FALSE(cell->updatesEnabled());
    }
    // Without this the loop above could pass by checking nothing.
    EXPECT_GT(pooled, 0);
    for (TableViewCell *cell : visible) {
        EXPECT_FALSE(cell->isHidden());
        EXPECT_TRUE(cell->updatesEnabled());
        EXPECT_TRUE(cell->contentView()->updatesEnabled());
        // The hit may be the cell or something inside it, so descent is checked rather than
        // identity.
        View *hit = table->hitTest(cell->frame().center());
        EXPECT_TRUE(hit && hit->isDescendantOf(cell));
    }
}

TEST_F(TableViewTest, RowHeightsFromTheDelegateAndSectionsPlaceEverything)
{
    model.rows = {3, 2};
    model.headerHeight = 30;
    // Section 0 gets rows of 50, 60 and 70 points. Section 1 returns a negative height, which the
    // table takes as its default of 44.
    model.height = [](const IndexPath &path) { return path.section() == 0 ? 50.0 + path.row() * 10 : -1.0; };
    // Laid out from the top: header 0 to 30, rows at 30, 80 and 140, the second header at 210, its
    // rows at 240 and 284, and the end at 328.
    table->reloadData();
    EXPECT_EQ(table->rectForHeaderInSection(0), QRectF(0, 0, 320, 30));
    EXPECT_EQ(table->rectForRowAtIndexPath(IndexPath(0, 2)), QRectF(0, 30 + 50 + 60, 320, 70));
    EXPECT_EQ(table->rectForHeaderInSection(1), QRectF(0, 210, 320, 30));
    EXPECT_EQ(table->rectForRowAtIndexPath(IndexPath(1, 1)), QRectF(0, 240 + 44, 320, 44));
    EXPECT_EQ(table->contentSize().height(), 240 + 88);
    // Row 1 of section 0 spans 80 to 140, so y = 100 falls in it.
    EXPECT_EQ(table->indexPathForRowAtPoint(QPointF(10, 100)), IndexPath(0, 1));
    EXPECT_FALSE(table->indexPathForRowAtPoint(QPointF(10, 15)).isValid()); // a header
    EXPECT_EQ(table->numberOfRowsInSection(1), 2);
}

TEST_F(TableViewTest, PlainHeadersStayPinnedWhileTheirSectionShows)
{
    model.rows = {20, 20};
    model.headerHeight = 30;
    model.headerViews = true;
    table->reloadData();
    // Both headers are asked for at once, though the second lies at 30 + 20 * 44 = 910, far below
    // the viewport. The fixture's first layout, with no header height set, asked for none.
    EXPECT_EQ(model.headerViewsAsked, 2);
    table->setContentOffset(QPointF(0, 300));
    View *header = table->headerViewForSection(0);
    ASSERT_NE(header, nullptr);
    // Its natural place is 0; it has moved along with the offset to stay at the top edge.
    EXPECT_EQ(header->frame().top(), 300);
    // Pushed up by the next section's header as the section ends.
    const qreal sectionEnd = table->rectForHeaderInSection(1).top();
    // The section ends at 910. At offset 900 a pinned header would reach down to 930, over the
    // next one, so it is held at 910 - 30 = 880.
    table->setContentOffset(QPointF(0, sectionEnd - 10));
    EXPECT_EQ(header->frame().top(), sectionEnd - 30);
    table->setContentOffset(QPointF(0, sectionEnd + 200));
    EXPECT_EQ(table->headerViewForSection(0), nullptr);
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching a dead view.
    QPointer<View> old = table->headerViewForSection(1);
    table->reloadData();
    // A deferred deletion happens only when its event is delivered, which settle() does.
    uitest::settle();
    EXPECT_TRUE(old.isNull()); // not handed back: discarded
}

TEST_F(TableViewTest, TappingSelectsAndDraggingDoesNot)
{
    uitest::Finger finger(window);
    // In window coordinates: 20 for the table's top, two rows of 44, then 20 points into row 2.
    const QPointF row2(100, 20 + 44 * 2 + 20);
    finger.tap(row2);
    EXPECT_EQ(model.selected, QList<IndexPath>{IndexPath(0, 2)});
    EXPECT_TRUE(table->cellForRowAtIndexPath(IndexPath(0, 2))->isSelected());
    // Selecting row 4 has to deselect row 2 by itself; the delegate hears of both.
    finger.tap(QPointF(100, 20 + 44 * 4 + 20));
    EXPECT_EQ(model.deselected, QList<IndexPath>{IndexPath(0, 2)});
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath(0, 4));
    EXPECT_FALSE(table->cellForRowAtIndexPath(IndexPath(0, 2))->isSelected());

    // Any animation the lift sets off ends at once, so the checks below need no waiting.
    uitest::ImmediateAnimations immediate;
    finger.down(row2);
    finger.dragBy(QPointF(0, -100), 10);
    finger.up();
    // Still the two rows tapped earlier: the drag began on a row but added no selection.
    EXPECT_EQ(model.selected.size(), 2);
    EXPECT_FALSE(table->visibleCells().first()->isHighlighted());
}

TEST(TableViewPartTap, ATappedPartOfARowAnswersAloneAndTheRestOfTheRowSelectsThroughAReload)
{
    Model model;
    // Set before the window is shown, because the model adds badges only to cells it makes. The
    // shared fixture has already made plain cells by the time a test body runs, which is why this
    // test builds its own table.
    model.badges = true;
    Window window;
    auto *controller = new ViewController;
    window.setRootViewController(controller);
    auto *table = new TableView(QRectF(0, 20, 320, 548), TableView::Style::Plain, controller->view());
    table->setDataSource(&model);
    table->setDelegate(&model);
    uitest::show(window);

    uitest::Finger finger(window);
    const qreal row2 = 20 + 44 * 2 + 20;
    finger.tap(QPointF(20, row2));
    uitest::settle();
    EXPECT_EQ(model.badgeTaps, QList<int>{2});
    EXPECT_TRUE(model.selected.isEmpty());
    // The touch began inside the row, so the row must not be left highlighted once the badge has
    // answered.
    EXPECT_FALSE(table->cellForRowAtIndexPath(IndexPath(0, 2))->isHighlighted());

    finger.tap(QPointF(200, row2));
    uitest::settle();
    EXPECT_EQ(model.selected, QList<IndexPath>{IndexPath(0, 2)});
    // Unchanged from before: the tap beside the badge selected the row and did not reach the
    // badge.
    EXPECT_EQ(model.badgeTaps, QList<int>{2});

    // Data often arrives while a finger rests on a row: the row keeps its cell through the
    // reload, so the lift still answers the part or selects the row.
    const qreal row5 = 20 + 44 * 5 + 20;
    finger.down(QPointF(20, row5));
    // Reloading between press and lift is the point here: had row 5 been given another cell, the
    // lift would not reach the badge that took the press.
    table->reloadData();
    finger.up();
    uitest::settle();
    EXPECT_EQ(model.badgeTaps, (QList<int>{2, 5}));
    finger.down(QPointF(200, row5));
    table->reloadData();
    finger.up();
    uitest::settle();
    EXPECT_EQ(model.selected, (QList<IndexPath>{IndexPath(0, 2), IndexPath(0, 5)}));
}

TEST_F(TableViewTest, InsertAndDeleteMoveCellsAndSelection)
{
    uitest::ImmediateAnimations immediate;
    model.rows = {5};
    table->reloadData();
    table->selectRowAtIndexPath(IndexPath(0, 3), false, TableView::ScrollPosition::None);
    // Named by index, not by count: this is row 3, the selected one, and the next is row 1, the
    // one to be deleted.
    TableViewCell *wasThird = table->cellForRowAtIndexPath(IndexPath(0, 3));
    TableViewCell *wasFirst = table->cellForRowAtIndexPath(IndexPath(0, 1));

    table->beginUpdates();
    // Changed inside the batch, so that when endUpdates() runs the model agrees with the edits: 5
    // - 1 + 2 = 6 rows.
    model.rows = {6};
    // Deletions name rows as they were before the batch and insertions as they are after it. Old
    // rows 0, 2, 3, 4 stay, and with new ones at 0 and 1 they become rows 2 to 5.
    table->deleteRows({IndexPath(0, 1)}, TableView::RowAnimation::Fade);
    table->insertRows({IndexPath(0, 0), IndexPath(0, 1)}, TableView::RowAnimation::Fade);
    table->endUpdates();
    // Old row 3 lost one row above and gained two: it is row 4 now.
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath(0, 4)), wasThird);
    EXPECT_EQ(table->indexPathsForSelectedRows(), QList<IndexPath>{IndexPath(0, 4)});
    EXPECT_EQ(wasThird->frame(), table->rectForRowAtIndexPath(IndexPath(0, 4)));
    EXPECT_EQ(table->visibleCells().size(), 6);
    // The end of the fade is delivered as a queued call even when animations finish at once, so
    // the deleted cell is checked only after it.
    uitest::settle();
    EXPECT_TRUE(wasFirst->isHidden()); // faded out into the pool

    // No entries means no sections at all, not one empty section, which matches deleting section
    // 0.
    model.rows = {};
    table->deleteSections({0}, TableView::RowAnimation::None);
    EXPECT_TRUE(table->visibleCells().isEmpty());
    EXPECT_EQ(table->contentSize().height(), 0);
}

TEST_F(TableViewTest, AMovedRowKeepsItsCellAndSelectionAndTheOthersCloseUp)
{
    uitest::ImmediateAnimations immediate;
    model.rows = {4};
    table->reloadData();
    table->selectRowAtIndexPath(IndexPath(0, 3), false, TableView::ScrollPosition::None);
    // The cells in their order before the move; the checks compare identities against this list,
    // so a cell fetched anew would show.
    QList<TableViewCell *> before;
    for (int row = 0; row < 4; ++row)
        before << table->cellForRowAtIndexPath(IndexPath(0, row));

    table->moveRowAtIndexPath(IndexPath(0, 3), IndexPath(0, 1));
    // Row 3 goes to place 1, and rows 1 and 2 each slip down by one.
    const QList<TableViewCell *> expected{before[0], before[3], before[1], before[2]};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath(0, row)), expected[row]) << row;
        EXPECT_EQ(expected[row]->frame(), table->rectForRowAtIndexPath(IndexPath(0, row)));
    }
    EXPECT_EQ(table->indexPathsForSelectedRows(), QList<IndexPath>{IndexPath(0, 1)});

    // In a batch the move's source counts before a deletion and its target after an insertion.
    table->beginUpdates();
    // The count stays the same, one row out and one in. Before the batch the cells stand as 0, 3,
    // 1, 2 by their first numbering.
    model.rows = {4};
    table->deleteRows({IndexPath(0, 0)}, TableView::RowAnimation::Fade);
    table->insertRows({IndexPath(0, 0)}, TableView::RowAnimation::Fade);
    // Place 1 holds the first move's cell 3. Dropping cell 0 and inserting a new row at 0 leaves
    // new, 1, 2, and cell 3 lands at place 3.
    table->moveRowAtIndexPath(IndexPath(0, 1), IndexPath(0, 3));
    table->endUpdates();
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath(0, 3)), before[3]);
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath(0, 1)), before[1]);
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath(0, 2)), before[2]);
}

TEST(TableViewSelection, ARowSelectedBeforeTheFirstLayoutIsKept)
{
    Model model;
    model.rows = {5};
    TableView table(QRectF(0, 0, 320, 300));
    table.setDataSource(&model);
    table.setDelegate(&model);
    // The table has not laid out its rows yet, so no cell can take the selected state now; the
    // first layout has to apply it.
    table.selectRowAtIndexPath(IndexPath(0, 2), false, TableView::ScrollPosition::None);
    table.layoutIfNeeded();
    EXPECT_EQ(table.indexPathForSelectedRow(), IndexPath(0, 2));
    EXPECT_TRUE(table.cellForRowAtIndexPath(IndexPath(0, 2))->isSelected());
}

TEST_F(TableViewTest, ReloadRowsAsksForFreshCells)
{
    model.rows = {5};
    table->reloadData();
    auto *before = static_cast<CountedCell *>(table->cellForRowAtIndexPath(IndexPath(0, 2)));
    // Taken as a base because the cell may have been reused already by the reload above.
    const int reusesBefore = before->reuses;
    table->reloadRows({IndexPath(0, 2)}, TableView::RowAnimation::None);
    auto *after = static_cast<CountedCell *>(table->cellForRowAtIndexPath(IndexPath(0, 2)));
    // This needs the pool to hand out the cell just given back before any other waiting there.
    EXPECT_EQ(after, before); // came back through the pool
    EXPECT_EQ(after->reuses, reusesBefore + 1);
}

TEST_F(TableViewTest, ScrollToRowPlacesItWhereAsked)
{
    struct Case {
        TableView::ScrollPosition position;
        qreal expectedY;
    };
    // Row 100 spans 4400 to 4444. Its top gives 4400; its centre less half the viewport, 4422 -
    // 274, gives 4148; its bottom less the whole viewport gives 3896.
    const Case cases[] = {
        {TableView::ScrollPosition::Top, 100 * 44},
        {TableView::ScrollPosition::Middle, 100 * 44 + 22 - 274},
        {TableView::ScrollPosition::Bottom, 101 * 44 - 548},
    };
    for (const Case &c : cases) {
        table->scrollToRowAtIndexPath(IndexPath(0, 100), c.position, false);
        EXPECT_EQ(table->contentOffset().y(), c.expectedY);
    }
    // Row 999 starts at 43956, beyond the largest offset of 43452, so the request is cut to the
    // end of the content.
    table->scrollToRowAtIndexPath(IndexPath(0, 999), TableView::ScrollPosition::Top, false);
    EXPECT_EQ(table->contentOffset(), table->maximumContentOffset());
    table->setContentOffset(QPointF(0, 0));
    // Row 5 spans 220 to 264, wholly inside the first 548 points, so nothing has to move.
    table->scrollToRowAtIndexPath(IndexPath(0, 5), TableView::ScrollPosition::None, false);
    EXPECT_EQ(table->contentOffset().y(), 0); // already in view
    table->scrollToRowAtIndexPath(IndexPath(3, 5), TableView::ScrollPosition::Top, false); // no such row
    EXPECT_EQ(table->contentOffset().y(), 0);
}

TEST_F(TableViewTest, ADataSourceWithoutCellsLeavesGapsInsteadOfCrashing)
{
    model.giveNoCell = true;
    table->reloadData();
    EXPECT_TRUE(table->visibleCells().isEmpty());
    // Still 1000 * 44: the content height comes from the row heights, not from the cells.
    EXPECT_EQ(table->contentSize().height(), 44000);
}
