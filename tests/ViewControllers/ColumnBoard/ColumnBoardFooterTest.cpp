/*
 * Checks when the paged list hangs its footer under a table and when it takes it off again. Each
 * case builds a two-section table from bare row counts, hands it to a PagedTableList whose last
 * predicate asks ColumnBoardFooter::isLastRow, and reports one cell as displayed. The footer view
 * of the table then tells whether that cell counted as the last row.
 */
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardFooter.h"

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"

#include <gtest/gtest.h>

namespace {

// Two sections of the given sizes, pinned records first.
class Rows : public pf::TableViewDataSource
{
public:
    Rows(int pinned, int common) : m_counts{pinned, common} {}
    int numberOfSectionsInTableView(pf::TableView *) override { return 2; }
    int tableViewNumberOfRowsInSection(pf::TableView *, int section) override { return m_counts[section]; }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *, const pf::IndexPath &) override
    {
        return new pf::TableViewCell;
    }

private:
    int m_counts[2];
};

// The footer goes on at the list's last row, in whichever section; after the last page it goes.
TEST(ColumnBoardFooterTest, TheFooterFollowsTheLastRowOfEitherSection)
{
    struct Case {
        int pinned;
        int common;
        pf::IndexPath shown;
        bool attaches;
    };
    // With 3 pinned and 4 common rows the last row is (1, 3), so (0, 2) attaches nothing; with 3
    // and 0 the empty second section is passed over and (0, 2) is last. Two empty sections have no
    // last row.
    const Case cases[] = {
        {3, 0, pf::IndexPath(0, 2), true},  {3, 0, pf::IndexPath(0, 1), false}, {3, 4, pf::IndexPath(0, 2), false},
        {3, 4, pf::IndexPath(1, 3), true},  {0, 4, pf::IndexPath(1, 3), true},  {0, 0, pf::IndexPath(0, 0), false},
    };
    for (const Case &c : cases) {
        Rows rows(c.pinned, c.common);
        pf::TableView table(QRectF(0, 0, 320, 480));
        table.setDataSource(&rows);
        table.reloadData();
        pf::View parking(QRectF(0, 0, 320, 480));
        PagedTableList list({{}, {}, {}, [&table](const pf::IndexPath &indexPath) {
                                 return ColumnBoardFooter::isLastRow(&table, indexPath);
                             }});
        list.attach(&table, &parking);
        list.loadFooter();
        list.tableViewWillDisplayCell(c.shown);
        EXPECT_EQ(table.tableFooterView() == list.footer(), c.attaches)
            << c.pinned << " " << c.common << " " << c.shown.row();
        // Only a case that attached the footer can show it being taken away; in the others the
        // null check would prove nothing.
        if (c.attaches) {
            list.setIsNoMore(true);
            list.tableViewWillDisplayCell(c.shown);
            EXPECT_EQ(table.tableFooterView(), nullptr) << "the last page takes the footer away";
        }
        table.setDataSource(nullptr);
    }
}

} // namespace
