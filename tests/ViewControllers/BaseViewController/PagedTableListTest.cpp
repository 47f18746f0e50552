/*
 * Runs a paged list through pulls, drags, footer taps and replies, and checks what it asks for and
 * what it shows. A small screen stands between table and list: it counts the requests, supplies
 * the rows and passes on the table's calls. A refresh asks for the first page and a drag past the
 * end for the next one, and each reply is taken by a reset, a new cursor and a reload, during
 * which the last row shown can bring in the footer. Further tests cover rules that mark pages
 * themselves, two lists on one table, and a plain scroll view.
 */
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/UiTestSupport.h"
#include "ViewControllers/BaseViewController/EmptyListLabel.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace {

// A paged screen reduced to its rows: ten rows fit in its table, and the last row asks for the
// footer. It counts the requests the part asks it for.
class PagedRowsScreen : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    PagedRowsScreen()
    {
        table.setDataSource(this);
        table.setDelegate(this);
        // Attached before the footer, the header and the empty line are loaded, so the list
        // already knows the table and the view that keeps the footer while it is out of the table.
        list.attach(&table, &parking);
        list.loadFooter();
        list.loadHeader();
        list.loadEmptyListLabel();
    }

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return rows; }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *, const pf::IndexPath &) override
    {
        return new pf::TableViewCell(QStringLiteral("row"));
    }
    void tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *, const pf::IndexPath &indexPath) override
    {
        // The table reports to the screen and not to the list, so the call has to be passed on; it
        // is how the list learns that the last row is showing and the footer is due.
        list.tableViewWillDisplayCell(indexPath);
    }

    // A page's reply as a screen takes it: the reset, the rows, the cursor, the reload.
    void pageArrived(bool first, int pageRows, const QString &next)
    {
        first ? list.resetTableRefreshSubview() : list.resetTableDragFooterView();
        rows = first ? pageRows : rows + pageRows;
        // The rows and the cursor must be set before the reload. Reloading displays the last row,
        // and the list then decides on the footer: with "-1" it has to stay out.
        list.setNext(next);
        table.reloadData();
    }
    // A first page whose rules took its cursor before the screen hears of it.
    void rulesFirstPageArrived(int pageRows, const QString &next)
    {
        // Here the cursor comes before the end of the refresh, the reverse of pageArrived.
        // finishRefresh() must therefore leave a "-1" in place, or the ended list would page on.
        list.setNext(next);
        list.finishRefresh();
        rows = pageRows;
        table.reloadData();
    }
    // Lets go with the bottom of the visible area 40 points past the end of the content.
    void dragPastTheEnd()
    {
        // The visible bottom is the offset plus the table's height, so this offset puts it at the
        // content's height plus 40.
        table.setContentOffset(QPointF(0, table.contentSize().height() + 40 - table.frame().height()));
        // No finger drags here, so the end of the drag is reported to the list by hand.
        list.scrollViewDidEndDragging(&table);
    }
    bool footerInTable() const { return table.tableFooterView() == list.footer(); }

    int rows = 0;
    int firstPages = 0;
    int nextPages = 0;
    // Counts the load-mores that a refresh has outdated while they were still running.
    int cancels = 0;
    // Holds the footer, hidden, whenever the table doesn't show it.
    pf::View parking{QRectF(0, 0, 320, 568)};
    pf::TableView table{QRectF(0, 0, 320, 500)};
    // Declared last and so destroyed first, while the table and the parking view still exist. The
    // callbacks are, in order, the first page, the next page, the cancel and the test for the last
    // row. That test reads rows at the time of the call, so it follows each reply; with no rows it
    // compares with -1 and matches nothing.
    PagedTableList list{{[this] { ++firstPages; }, [this] { ++nextPages; }, [this] { ++cancels; },
                         [this](const pf::IndexPath &indexPath) { return indexPath.row() == rows - 1; }}};
};

enum class PagedAct { Pull, ScreenRefresh, FirstPage, RulesFirstPage, DragPastTheEnd, TapFooter, NextPage };

// The rows and the cursor count only for the acts that bring a reply; the others leave them at 0
// and null.
struct PagedStep {
    PagedAct act;
    int rows = 0;
    QString next;
};

// The cases fill this by position, so the order of the fields must not change without them. The
// generation goes up with each refresh, whether pulled or begun by the screen, and not with a
// load-more or a reply.
struct PagedState {
    int firstPages, nextPages, cancels, generation;
    bool refreshing, fetchingMore, noMore, footerInTable, emptyShown;
};

const PagedStep kPagedPull{PagedAct::Pull, 0, {}};
const PagedStep kPagedDrag{PagedAct::DragPastTheEnd, 0, {}};
const PagedStep kPagedScreenRefresh{PagedAct::ScreenRefresh, 0, {}};
const PagedStep kPagedTap{PagedAct::TapFooter, 0, {}};
PagedStep pagedFirstPage(int rows, const QString &next) { return {PagedAct::FirstPage, rows, next}; }
PagedStep pagedNextPage(int rows, const QString &next) { return {PagedAct::NextPage, rows, next}; }
PagedStep pagedRulesFirstPage(int rows, const QString &next) { return {PagedAct::RulesFirstPage, rows, next}; }

TEST(PagedTableListTest, PagesRefreshesAndEndsAsItsStepsSay)
{
    uitest::ImmediateAnimations immediate;
    // Each case lists its steps and the state after the last one. Take the refresh that outdates a
    // load-more: the first pull makes one first page and generation 1, the reply brings the footer
    // in, and the drag starts a next page. The second pull then makes it two first pages, one
    // cancel and generation 2, with no load-more left running.
    const struct {
        const char *name;
        QList<PagedStep> steps;
        PagedState state;
    } cases[] = {
        {"nothing before the first reply", {}, {0, 0, 0, 0, false, false, false, false, false}},
        {"a pull asks for the first page", {kPagedPull}, {1, 0, 0, 1, true, false, false, false, false}},
        {"the last row shown puts the footer in", {kPagedPull, pagedFirstPage(10, "10")},
         {1, 0, 0, 1, false, false, false, true, false}},
        {"a drag past the end asks for the next page", {kPagedPull, pagedFirstPage(10, "10"), kPagedDrag},
         {1, 1, 0, 1, false, true, false, true, false}},
        {"a refresh outdates the running load-more",
         {kPagedPull, pagedFirstPage(10, "10"), kPagedDrag, kPagedPull},
         {2, 1, 1, 2, true, false, false, true, false}},
        {"no load-more while refreshing", {kPagedPull, pagedFirstPage(10, "10"), kPagedPull, kPagedDrag},
         {2, 0, 0, 2, true, false, false, true, false}},
        {"the screen's own refresh asks nothing but outdates the load-more",
         {kPagedPull, pagedFirstPage(10, "10"), kPagedDrag, kPagedScreenRefresh},
         {1, 1, 1, 2, true, false, false, true, false}},
        {"a footer asked while refreshing asks nothing", {kPagedPull, kPagedTap},
         {1, 0, 0, 1, true, false, false, false, false}},
        {"a footer asked after the end asks nothing", {kPagedPull, pagedFirstPage(10, "-1"), kPagedTap},
         {1, 0, 0, 1, false, false, true, false, false}},
        {"-1 ends the paging and takes the footer out",
         {kPagedPull, pagedFirstPage(10, "10"), kPagedDrag, pagedNextPage(10, "-1"), kPagedDrag},
         {1, 1, 0, 1, false, false, true, false, false}},
        {"a first page of -1 shows no footer", {kPagedPull, pagedFirstPage(10, "-1"), kPagedDrag},
         {1, 0, 0, 1, false, false, true, false, false}},
        {"a refresh opens an ended list again",
         {kPagedPull, pagedFirstPage(10, "-1"), kPagedPull, pagedFirstPage(10, "10")},
         {2, 0, 0, 2, false, false, false, true, false}},
        {"an answered list without rows says so", {kPagedPull, pagedFirstPage(0, "-1")},
         {1, 0, 0, 1, false, false, true, false, true}},
        {"a first page its rules ended stays ended", {kPagedPull, pagedRulesFirstPage(10, "-1"), kPagedDrag},
         {1, 0, 0, 1, false, false, true, false, false}},
        {"rows hide the empty line again",
         {kPagedPull, pagedFirstPage(0, "-1"), kPagedPull, pagedFirstPage(3, "-1")},
         {2, 0, 0, 2, false, false, true, false, false}},
    };
    for (const auto &c : cases) {
        // A new screen for each case, so the counts and the generation start at 0.
        PagedRowsScreen screen;
        for (const PagedStep &step : c.steps) {
            switch (step.act) {
            case PagedAct::Pull:
                screen.list.pullTableViewToRefresh();
                break;
            case PagedAct::ScreenRefresh:
                // Marks the list as refreshing without asking for the first page, for a screen
                // that sends its own request. The generation still goes up and a running load-more
                // is still cancelled.
                screen.list.beginRefresh();
                break;
            case PagedAct::TapFooter:
                // Calls the footer's trigger directly, even when the footer is not in the table,
                // so the refusal has to come from the list's own state.
                screen.list.refreshFooterDidTriggerRefresh(screen.list.footer());
                break;
            case PagedAct::FirstPage:
            case PagedAct::NextPage:
                // One call serves both kinds of page; the flag decides whether the rows are
                // replaced or added to.
                screen.pageArrived(step.act == PagedAct::FirstPage, step.rows, step.next);
                break;
            case PagedAct::RulesFirstPage:
                screen.rulesFirstPageArrived(step.rows, step.next);
                break;
            case PagedAct::DragPastTheEnd:
                screen.dragPastTheEnd();
                break;
            }
        }
        const PagedTableList &list = screen.list;
        EXPECT_EQ(screen.firstPages, c.state.firstPages) << c.name;
        EXPECT_EQ(screen.nextPages, c.state.nextPages) << c.name;
        EXPECT_EQ(screen.cancels, c.state.cancels) << c.name;
        EXPECT_EQ(list.pagingGeneration(), c.state.generation) << c.name;
        EXPECT_EQ(list.isRefreshing(), c.state.refreshing) << c.name;
        EXPECT_EQ(list.isFetchingMore(), c.state.fetchingMore) << c.name;
        EXPECT_EQ(list.isNoMore(), c.state.noMore) << c.name;
        EXPECT_EQ(screen.footerInTable(), c.state.footerInTable) << c.name;
        // The footer's look must follow the paging state: a cancelled load-more has to bring it
        // back to normal as well.
        EXPECT_EQ(list.footer()->state(), c.state.fetchingMore ? JVDragFooterView::Loading : JVDragFooterView::Normal)
            << c.name;
        if (!c.state.footerInTable)
            EXPECT_TRUE(list.footer()->isHidden() && list.footer()->superview() == &screen.parking)
                << c.name << ": kept hidden by the screen";
        EXPECT_EQ(!list.emptyListLabel()->isHidden(), c.state.emptyShown) << c.name;
    }
}

// Rules that decide on a next page themselves get the footer's ask unmarked and mark the page
// they start; one they refuse is not on its way.
TEST(PagedTableListTest, RulesThatStartNextPagesMarkThemThemselves)
{
    int asked = 0;
    bool refuse = false;
    // The callback needs the list it is passed to, which doesn't exist yet at that point. The
    // pointer is set right after construction, before the first ask can use it.
    PagedTableList *self = nullptr;
    // The final true leaves the marking of next pages to the callback. Without a call to
    // nextPageOnItsWay() the list must not count one as running.
    PagedTableList list({{}, [&] {
                             ++asked;
                             if (!refuse)
                                 self->nextPageOnItsWay();
                         },
                         {}, {}, true});
    self = &list;
    list.refreshFooterDidTriggerRefresh(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(list.isFetchingMore());
    list.refreshFooterDidTriggerRefresh(nullptr);
    EXPECT_EQ(asked, 1) << "none while one is on its way";

    // Clears the mark as a reply would; while it stands, another ask doesn't reach the callback.
    list.resetTableDragFooterView();
    refuse = true;
    list.refreshFooterDidTriggerRefresh(nullptr);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(list.isFetchingMore()) << "the rules refused it";
}

// Two lists on one table (a full list and its search): each pages on its own, and the one leaving
// the table takes its footer along.
TEST(PagedTableListTest, TwoListsOnOneTableKeepTheirOwnPaging)
{
    PagedRowsScreen screen;
    // The search uses the same table and the same row count but has a last-row test of its own. It
    // is declared after the screen and so is gone before the table it is attached to.
    PagedTableList search({{}, {}, {}, [&screen](const pf::IndexPath &indexPath) {
                               return indexPath.row() == screen.rows - 1;
                           }});
    search.attach(&screen.table, &screen.parking);
    search.loadFooter();
    screen.list.refresh();
    screen.pageArrived(true, 10, QStringLiteral("10"));
    ASSERT_TRUE(screen.footerInTable());

    // Takes the full list's footer out of the table, which has a single footer place that both
    // lists would use.
    screen.list.setFooterInstalled(false);
    search.refresh();
    search.resetTableRefreshSubview();
    // The end is set on the search alone; the full list must keep its cursor "10" and go on from
    // there when it returns.
    search.setNext(QStringLiteral("-1"));
    // The table's delegate passes its calls to the full list, so the search is told of the last
    // row by hand.
    search.tableViewWillDisplayCell(pf::IndexPath(0, screen.rows - 1));
    EXPECT_EQ(screen.table.tableFooterView(), nullptr) << "the ended search shows no footer";
    EXPECT_TRUE(search.isNoMore());
    EXPECT_FALSE(screen.list.isNoMore()) << "the full list still has further pages";
    EXPECT_EQ(screen.list.next(), QStringLiteral("10"));

    // A second refresh opens the ended search again, and with a cursor its own footer takes the
    // place in the table.
    search.refresh();
    search.resetTableRefreshSubview();
    search.setNext(QStringLiteral("10"));
    search.tableViewWillDisplayCell(pf::IndexPath(0, screen.rows - 1));
    EXPECT_EQ(screen.table.tableFooterView(), search.footer());
    EXPECT_TRUE(screen.list.footer()->isHidden());
}

// A flow of tiles pages on the same part: its screen places the footer at the end of the tiles.
TEST(PagedTableListTest, AScrollViewThatIsNoTablePagesOnTheSameRules)
{
    uitest::ImmediateAnimations immediate;
    int firstPages = 0;
    int nextPages = 0;
    pf::ScrollView tiles(QRectF(0, 0, 320, 500));
    tiles.setContentSize(QSizeF(320, 1000));
    // Neither a cancel nor a last-row test is given, and there is no parking view, since the
    // placing of the footer is left to the screen.
    PagedTableList flow({[&firstPages] { ++firstPages; }, [&nextPages] { ++nextPages; }, {}, {}});
    flow.attachScrollView(&tiles);
    flow.loadHeader();
    flow.loadFooter();
    flow.pullTableViewToRefresh();
    EXPECT_EQ(firstPages, 1);
    EXPECT_EQ(flow.header()->state(), JVDragRefreshTableHeaderView::Loading);
    // Ends the refresh, which has to come before the drags, because no next page is asked for
    // while one is running.
    flow.resetTableRefreshSubview();
    EXPECT_EQ(flow.header()->state(), JVDragRefreshTableHeaderView::Normal);

    const auto dragPastTheEnd = [&tiles, &flow] {
        // An offset of 540 puts the visible bottom at 540 + 500 = 1040, 40 points past the
        // content.
        tiles.setContentOffset(QPointF(0, 1000 + 40 - 500));
        flow.scrollViewDidEndDragging(&tiles);
    };
    dragPastTheEnd();
    EXPECT_EQ(nextPages, 0) << "the footer is not in the tiles";
    // The same drag now gets its page: for a plain scroll view, being among its subviews is what
    // makes the footer count as shown.
    tiles.addSubview(flow.footer());
    dragPastTheEnd();
    EXPECT_EQ(nextPages, 1);
    EXPECT_TRUE(flow.isFetchingMore());
    EXPECT_EQ(flow.footer()->state(), JVDragFooterView::Loading);
}

} // namespace
