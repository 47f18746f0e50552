/*
 * Finds a table's last row by walking its sections backwards past empty ones: with 3 and 0 rows,
 * it is section 0, row 2.
 */
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardFooter.h"

#include "Platform/UI/TableView.h"

bool ColumnBoardFooter::isLastRow(const pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    for (int section = tableView->numberOfSections() - 1; section >= 0; --section) {
        const int rows = tableView->numberOfRowsInSection(section);
        if (rows > 0)
            return indexPath.section() == section && indexPath.row() == rows - 1;
    }
    return false;
}
