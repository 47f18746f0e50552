#pragma once

#include "Platform/UI/IndexPath.h"

#include <QList>

namespace pf {

class TableUpdateMapping;

// What selecting a row does to a table's selection, apart from the cells and the delegate.
class TableSelectionRules
{
public:
    // The table's two switches (allows selection, allows multiple selection) as one mode.
    enum class Mode { None, Single, Multiple };
    static Mode mode(bool allowsSelection, bool allowsMultipleSelection);

    // The rows let go of, in the order they were selected, and whether the row is selected.
    struct Change
    {
        QList<IndexPath> deselected;
        bool selects = false;

        bool operator==(const Change &) const = default;
    };

    // A tap: nothing without selection; a tap on a selected row of a multiple selection lets it go.
    static Change forTap(const QList<IndexPath> &selected, const IndexPath &row, Mode mode);
    // Selecting from code selects whether or not taps may; only a multiple selection keeps the others.
    static Change forSelect(const QList<IndexPath> &selected, const IndexPath &row, bool multiple);

    // The selection after inserts, deletes and moves; rows that went are no longer selected.
    static QList<IndexPath> remapped(const QList<IndexPath> &selected, const TableUpdateMapping &mapping);
    // The first selected row in index order, invalid for none.
    static IndexPath first(const QList<IndexPath> &selected);
};

} // namespace pf
