#pragma once

#include "Core/API/FacadeBase/RecordPage.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The rows of a cursor-paged list of records and their paging, from the pages its area's reader
// made. A first page replaces the rows and reopens paging, a further page appends; each takes
// the page's cursor. No page (a failed reply) leaves rows and paging as they were.
template <class T>
class PagedRecords
{
public:
    using Records = QList<std::shared_ptr<T>>;

    explicit PagedRecords(CursorPaging::EndRule endsAt = &CursorPaging::endsAtMinusOneOrNone) : m_paging(endsAt) {}

    const Records &records() const { return m_records; }
    int count() const { return int(m_records.size()); }
    // Nil for a row outside the list.
    std::shared_ptr<T> at(int row) const { return row >= 0 && row < m_records.size() ? m_records.at(row) : nullptr; }
    CursorPaging &paging() { return m_paging; }
    const CursorPaging &paging() const { return m_paging; }
    // The offset of the next page; null once paging has ended.
    QString nextOffset() const { return m_paging.isNoMore() ? QString() : m_paging.next(); }

    // Each answers whether there was a page.
    bool firstPageAnswered(const std::optional<RecordPage<T>> &page)
    {
        if (!page)
            return false;
        m_records = page->records;
        m_paging.reopen();
        m_paging.takeCursor(page->next);
        return true;
    }
    bool nextPageAnswered(const std::optional<RecordPage<T>> &page)
    {
        if (!page)
            return false;
        m_records.append(page->records);
        m_paging.takeCursor(page->next);
        return true;
    }

    // Drops the rows the predicate holds for; answers how many.
    template <class Predicate>
    qsizetype removeIf(Predicate predicate)
    {
        return m_records.removeIf(predicate);
    }

private:
    Records m_records;
    CursorPaging m_paging;
};
