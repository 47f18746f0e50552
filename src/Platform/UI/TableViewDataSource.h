#pragma once

#include "Platform/UI/IndexPath.h"

namespace pf {

class TableView;
class TableViewCell;

// Supplies a table's rows. Cells come from tableView->dequeueReusableCell(identifier) or are made
// new; the table takes them over.
class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSectionsInTableView(TableView *tableView)
    {
        (void)tableView;
        return 1;
    }
    virtual int tableViewNumberOfRowsInSection(TableView *tableView, int section) = 0;
    virtual TableViewCell *tableViewCellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) = 0;
};

} // namespace pf
