#pragma once

#include "Platform/UI/IndexPath.h"

#include <QList>
#include <QPair>

namespace pf {

// Where the rows and sections of a batch of table updates end up, as on the phone: deletions
// and reloads are counted in the numbering from before the batch, insertions in the numbering
// after it, whatever the order of the calls. A moved row leaves its old place like a deleted one
// and takes its new place like an inserted one, but keeps its cell.
class TableUpdateMapping
{
public:
    // One call of a batch: rows or sections inserted, deleted or reloaded, or one row moved
    // (rows holds its old and its new index path).
    struct Update
    {
        enum class Kind { InsertRows, DeleteRows, ReloadRows, InsertSections, DeleteSections, ReloadSections, MoveRow };
        Kind kind;
        QList<IndexPath> rows;
        QList<int> sections;
    };

    explicit TableUpdateMapping(const QList<Update> &updates);

    // The section's number after the batch; -1 when it was deleted.
    int section(int oldSection) const;
    // The row's index path after the batch; invalid when it or its section was deleted.
    IndexPath row(const IndexPath &oldRow) const;
    // The row itself or its whole section was reloaded.
    bool isReloaded(const IndexPath &oldRow) const;
    bool isSectionReloaded(int oldSection) const;
    // The sections whose header and footer views are asked for anew, in the new numbering:
    // inserted ones, then reloaded ones.
    QList<int> sectionsToAsk() const;

private:
    QList<int> m_deletedSections, m_insertedSections, m_reloadedSections;
    QList<IndexPath> m_deletedRows, m_insertedRows, m_reloadedRows;
    QList<QPair<IndexPath, IndexPath>> m_movedRows;
    // Deleted and moved-away rows, inserted and moved-in rows: what shifts the rows that stay.
    QList<IndexPath> m_leaving, m_arriving;
};

} // namespace pf
