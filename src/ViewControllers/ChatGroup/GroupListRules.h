#pragma once

#include "ViewControllers/BaseViewController/CursorPaging.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanGroup;

// The rows and paging of the chat groups of one discover entry, without a screen. A first page
// replaces the rows, a further page appends; a reply that is no dictionary with an "items" list
// (a failure, an error envelope) changes nothing. The row last tapped is remembered so that the
// group detail's newer copy of its group replaces that row, once.
class GroupListRules
{
public:
    using Groups = QList<std::shared_ptr<JurvanGroup>>;

    static constexpr qint64 kPageSize = 20;

    // The groups of a reply's "items" (entries that make no group are left out); nil when the
    // reply holds no such list.
    static std::optional<Groups> groupsOf(const QJsonValue &reply);

    const Groups &groups() const { return m_groups; }
    int count() const { return int(m_groups.size()); }
    std::shared_ptr<JurvanGroup> groupAt(int row) const;
    CursorPaging &paging() { return m_paging; }
    const CursorPaging &paging() const { return m_paging; }

    // Each answers whether the reply was usable.
    bool firstPageAnswered(const QJsonValue &reply);
    bool nextPageAnswered(const QJsonValue &reply);

    void rememberTappedRow(int row) { m_tappedRow = row; }
    std::optional<int> tappedRow() const { return m_tappedRow; }
    // The detail's copy of the tapped row's group: answers whether a row was replaced.
    bool tappedGroupChanged(const std::shared_ptr<JurvanGroup> &group);

private:
    Groups m_groups;
    CursorPaging m_paging;
    std::optional<int> m_tappedRow;
};
