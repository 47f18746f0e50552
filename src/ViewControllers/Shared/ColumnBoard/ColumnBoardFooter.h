#pragma once

#include "Platform/UI/IndexPath.h"

namespace pf {
class TableView;
class View;
} // namespace pf

// The load-more footer of a column board follows the list's last row, in whichever section
// that row is: a board of pinned records only still pages on.
class ColumnBoardFooter
{
public:
    ColumnBoardFooter() = delete;

    // The last row of the last section that has rows.
    static bool isLastRow(const pf::TableView *tableView, const pf::IndexPath &indexPath);
    // As that row is about to show: the footer goes on, or off after the last page.
    static void followRow(pf::TableView *tableView, pf::View *footer, const pf::IndexPath &indexPath, bool noMore);
};
