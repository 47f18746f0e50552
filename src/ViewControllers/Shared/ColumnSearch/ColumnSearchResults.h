#pragma once

#include "ViewControllers/BaseViewController/CursorPaging.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchReply.h"

#include <QString>

#include <memory>
#include <optional>

// The rows a column search shows and where its paging stands. Promoted rows always come first: a
// further page's promoted rows go after those already shown and before every result. A failed or
// odd further page keeps the rows; a failed, odd or short page ends the paging. No widgets.
class ColumnSearchResults
{
public:
    using ItemPtr = std::shared_ptr<JurvanSearchResultItem>;
    using ItemList = ColumnSearchReply::ItemList;
    using AdItemList = ColumnSearchReply::AdItemList;

    // More pages may follow, a further page is on its way, or the last page is in.
    enum class Paging { MorePages, FetchingMore, NoMore };

    static constexpr int kPageSize = 20;

    // Nil before a search and after a cancel.
    const std::optional<ItemList> &rows() const { return m_rows; }
    void setRows(const std::optional<ItemList> &rows) { m_rows = rows; }
    bool hasData() const { return m_rows && !m_rows->isEmpty(); }
    // Nothing for a row out of range.
    ItemPtr at(int row) const;
    // The row offset of the next page: whole pages of 20 rows, promoted rows included.
    int next() const;

    Paging paging() const;
    bool isFetchingMore() const { return m_paging.isFetchingMore(); }
    bool isNoMore() const { return m_paging.isNoMore(); }
    // The load-more footer takes no pull while a page is on its way or none is left.
    bool isBusy() const { return !m_paging.canFetchMore(); }
    // A page asked for opens the list again: the offset, not the end, says what comes.
    void startFetchingMore();
    // A page on its way is no longer awaited; the end stays.
    void stopFetchingMore();
    void setNoMore(bool noMore);
    // The paging state itself, for the bar's load-more footer.
    CursorPaging &cursorPaging() { return m_paging; }

    // The rows after a reply (failed, or read into promoted items and results; nil lists for an
    // odd reply); nothing when the rows shown stay.
    std::optional<ItemList> rowsAfterReply(const std::optional<AdItemList> &ads, const std::optional<ItemList> &items,
                                           bool failed) const;
    // The toast of a failed reply, null for any other.
    QString failureText(bool failed) const;
    // A page without results, or shorter than a whole page, is the last one.
    static bool isLastPage(const std::optional<ItemList> &items);

private:
    std::optional<ItemList> m_rows;
    // Never ended and fetching at once: the offset counts rows, not a cursor.
    CursorPaging m_paging;
};
