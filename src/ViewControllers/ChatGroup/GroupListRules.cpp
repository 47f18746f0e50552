/*
 * Holds the list logic for groups without touching any view. A reply is first parsed by groupsOf,
 * and rows and cursor change only once that has produced a list, so a failed page leaves both as
 * they were.
 */
#include "ViewControllers/ChatGroup/GroupListRules.h"

#include "Core/Model/JurvanGroup.h"
#include "Core/Model/RecordReader.h"

#include <utility>

std::optional<GroupListRules::Groups> GroupListRules::groupsOf(const QJsonValue &reply)
{
    if (!reply.isObject())
        return std::nullopt;
    return RecordLists::listWithArray<JurvanGroup>(reply[QStringLiteral("items")]);
}

std::shared_ptr<JurvanGroup> GroupListRules::groupAt(int row) const
{
    // Rows outside 0 to size - 1 give null: with 20 groups, row 19 answers and row 20 does not.
    return row >= 0 && row < m_groups.size() ? m_groups.at(row) : nullptr;
}

bool GroupListRules::firstPageAnswered(const QJsonValue &reply)
{
    std::optional<Groups> page = groupsOf(reply);
    if (!page)
        return false;
    m_groups = std::move(*page);
    m_paging.reopen();
    m_paging.takeCursorOf(reply);
    return true;
}

bool GroupListRules::nextPageAnswered(const QJsonValue &reply)
{
    std::optional<Groups> page = groupsOf(reply);
    if (!page)
        return false;
    m_groups.append(*page);
    m_paging.takeCursorOf(reply);
    return true;
}

bool GroupListRules::tappedGroupChanged(const std::shared_ptr<JurvanGroup> &group)
{
    // The remembered row is cleared before the checks, so each tap allows at most one replacement,
    // even when the call then returns false.
    const std::optional<int> row = std::exchange(m_tappedRow, std::nullopt);
    // The list may have shrunk since the tap: row 22 is refused once 20 rows remain.
    if (!row || !group || *row >= m_groups.size())
        return false;
    m_groups[*row] = group;
    return true;
}
