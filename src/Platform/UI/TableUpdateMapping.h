#pragma once

#include "Platform/UI/IndexPath.h"

#include <QList>

namespace pf {

// Where the rows and sections of a batch of table updates end up, as on the phone: deletions
// and reloads are counted in the numbering from before the batch, insertions in the numbering
// after it, whatever the order of the calls.
class TableUpdateMapping
{
public:
    // One call of a batch: rows or sections inserted, deleted or reloaded.
    struct Update
    {
        enum class Kind { InsertRows, DeleteRows, ReloadRows, InsertSections, DeleteSections, ReloadSections };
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
};

} // namespace pf
