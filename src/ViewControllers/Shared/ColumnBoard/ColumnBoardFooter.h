#pragma once

#include "Platform/UI/IndexPath.h"

namespace pf {
class TableView;
} // namespace pf

// The load-more footer of a column board follows the list's last row, in whichever section
// that row is: a board of pinned records only still pages on. The board's PagedTableList asks
// it which row that is.
class ColumnBoardFooter
{
public:
    ColumnBoardFooter() = delete;

    // The last row of the last section that has rows.
    static bool isLastRow(const pf::TableView *tableView, const pf::IndexPath &indexPath);
};
