/*
 * Works out selection changes as plain values: nothing here touches a cell or calls the delegate,
 * so the caller applies the returned change and does the telling.
 */
#include "Platform/UI/TableSelectionRules.h"

#include "Platform/UI/TableUpdateMapping.h"

#include <algorithm>

namespace pf {

namespace {

QList<IndexPath> othersThan(const QList<IndexPath> &selected, const IndexPath &row)
{
    QList<IndexPath> others = selected;
    others.removeAll(row);
    return others;
}

} // namespace

TableSelectionRules::Mode TableSelectionRules::mode(bool allowsSelection, bool allowsMultipleSelection)
{
    if (!allowsSelection)
        return Mode::None;
    return allowsMultipleSelection ? Mode::Multiple : Mode::Single;
}

TableSelectionRules::Change TableSelectionRules::forTap(const QList<IndexPath> &selected, const IndexPath &row,
                                                        Mode mode)
{
    switch (mode) {
    case Mode::None:
        return {};
    case Mode::Multiple:
        // The list of rows let go holds just the tapped row, and the others stay selected.
        if (selected.contains(row))
            return {{row}, false};
        return {{}, true};
    case Mode::Single:
        break;
    }
    // A tap on the row already selected lets go of nothing but still selects: with A selected,
    // tapping A gives an empty list and true.
    return {othersThan(selected, row), true};
}

TableSelectionRules::Change TableSelectionRules::forSelect(const QList<IndexPath> &selected, const IndexPath &row,
                                                           bool multiple)
{
    return {multiple ? QList<IndexPath>() : othersThan(selected, row), true};
}

QList<IndexPath> TableSelectionRules::remapped(const QList<IndexPath> &selected, const TableUpdateMapping &mapping)
{
    QList<IndexPath> result;
    for (const IndexPath &path : selected) {
        // Reloaded rows stay selected, since row() still gives them a path; the order of selection
        // is kept.
        if (const IndexPath mapped = mapping.row(path); mapped.isValid())
            result.append(mapped);
    }
    return result;
}

IndexPath TableSelectionRules::first(const QList<IndexPath> &selected)
{
    // An empty list has no smallest element to dereference.
    if (selected.isEmpty())
        return {};
    return *std::min_element(selected.begin(), selected.end());
}

} // namespace pf
