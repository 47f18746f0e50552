/*
 * Sorts a batch of updates into lists by kind and works out from them where an old section or row
 * number lands. A number first drops by the deletions before it, counted in the old numbering,
 * then rises past the insertions, counted in the new one. The lists are filled and sorted once in
 * the constructor, and the queries just read them.
 */
#include "Platform/UI/TableUpdateMapping.h"

#include <algorithm>

namespace pf {

TableUpdateMapping::TableUpdateMapping(const QList<Update> &updates)
{
    for (const Update &update : updates) {
        switch (update.kind) {
        case Update::Kind::InsertRows: m_insertedRows += update.rows; break;
        case Update::Kind::DeleteRows: m_deletedRows += update.rows; break;
        case Update::Kind::ReloadRows: m_reloadedRows += update.rows; break;
        case Update::Kind::InsertSections: m_insertedSections += update.sections; break;
        case Update::Kind::DeleteSections: m_deletedSections += update.sections; break;
        case Update::Kind::ReloadSections: m_reloadedSections += update.sections; break;
        // A move must carry two paths, the old one first.
        case Update::Kind::MoveRow: m_movedRows.append({update.rows.at(0), update.rows.at(1)}); break;
        }
    }
    // Moves count as leaving and arriving for their neighbours, but stay out of the deleted rows
    // because the moved row itself still exists.
    m_leaving = m_deletedRows;
    m_arriving = m_insertedRows;
    for (const auto &[from, to] : std::as_const(m_movedRows)) {
        m_leaving.append(from);
        m_arriving.append(to);
    }
    // Insertions are applied from the lowest up, so each counts the ones placed before it.
    for (QList<int> *list : {&m_deletedSections, &m_insertedSections, &m_reloadedSections})
        std::sort(list->begin(), list->end());
    for (QList<IndexPath> *list : {&m_deletedRows, &m_insertedRows, &m_reloadedRows, &m_leaving, &m_arriving})
        std::sort(list->begin(), list->end());
}

int TableUpdateMapping::section(int oldSection) const
{
    if (m_deletedSections.contains(oldSection))
        return -1;
    // With section 0 deleted and section 1 inserted, old section 2 drops to 1, then steps past the
    // inserted one to 2.
    int mapped = oldSection - int(std::count_if(m_deletedSections.begin(), m_deletedSections.end(),
                                                [oldSection](int deleted) { return deleted < oldSection; }));
    for (int inserted : m_insertedSections) {
        if (inserted <= mapped)
            ++mapped;
    }
    return mapped;
}

IndexPath TableUpdateMapping::row(const IndexPath &oldRow) const
{
    // Moves are looked up first, so a row moved out of a deleted section keeps its new path.
    for (const auto &[from, to] : m_movedRows) {
        if (from == oldRow)
            return to;
    }
    const int mappedSection = section(oldRow.section());
    if (mappedSection < 0 || m_deletedRows.contains(oldRow))
        return {};
    // Leaving rows are matched by the old section number, arriving ones below by the new number.
    const auto leftAbove = [&oldRow](const IndexPath &deleted) {
        return deleted.section() == oldRow.section() && deleted.row() < oldRow.row();
    };
    int mapped = oldRow.row() - int(std::count_if(m_leaving.begin(), m_leaving.end(), leftAbove));
    // With rows 0 and 1 deleted and rows 0 and 2 inserted, old row 3 drops to 1, passes new row 0
    // to become 2, then passes new row 2 to become 3. This relies on the ascending order.
    for (const IndexPath &inserted : m_arriving) {
        if (inserted.section() == mappedSection && inserted.row() <= mapped)
            ++mapped;
    }
    return IndexPath(mappedSection, mapped);
}

bool TableUpdateMapping::isReloaded(const IndexPath &oldRow) const
{
    return m_reloadedRows.contains(oldRow) || isSectionReloaded(oldRow.section());
}

bool TableUpdateMapping::isSectionReloaded(int oldSection) const
{
    return m_reloadedSections.contains(oldSection);
}

QList<int> TableUpdateMapping::sectionsToAsk() const
{
    // Inserted sections already carry new numbers, while reloaded ones are in the old numbering
    // and need mapping.
    QList<int> sections = m_insertedSections;
    for (int reloaded : m_reloadedSections)
        sections.append(section(reloaded));
    return sections;
}

} // namespace pf
