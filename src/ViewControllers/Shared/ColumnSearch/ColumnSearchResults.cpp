/*
 * Holds the rows shown and merges each reply into them, steered by the fetching flag. That flag
 * tells a further page from a new search, so rowsAfterReply and failureText must be asked before
 * stopFetchingMore or setNoMore(true) resets it.
 */
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchResults.h"

#include "Core/Model/AdSearchResultItem.h"

#include <cmath>

namespace {

bool isPromoted(const ColumnSearchResults::ItemPtr &item)
{
    return std::dynamic_pointer_cast<AdSearchResultItem>(item) != nullptr;
}

} // namespace

ColumnSearchResults::ItemPtr ColumnSearchResults::at(int row) const
{
    if (!m_rows || row < 0 || row >= m_rows->size())
        return nullptr;
    return m_rows->at(row);
}

int ColumnSearchResults::next() const
{
    const qsizetype rows = m_rows ? m_rows->size() : 0;
    // Rounds down to whole pages: 19 rows give 0, 23 rows give 20 and 40 rows give 40.
    return int(std::floor(float(rows) / float(kPageSize))) * kPageSize;
}

ColumnSearchResults::Paging ColumnSearchResults::paging() const
{
    // The end is tested first, so it wins over a fetch still marked as running.
    if (m_paging.isNoMore())
        return Paging::NoMore;
    return m_paging.isFetchingMore() ? Paging::FetchingMore : Paging::MorePages;
}

void ColumnSearchResults::startFetchingMore()
{
    m_paging.reopen();
    m_paging.setFetchingMore(true);
}

void ColumnSearchResults::stopFetchingMore()
{
    m_paging.setFetchingMore(false);
}

void ColumnSearchResults::setNoMore(bool noMore)
{
    if (!noMore) {
        m_paging.reopen();
        return;
    }
    m_paging.close();
    m_paging.setFetchingMore(false);
}

std::optional<ColumnSearchResults::ItemList> ColumnSearchResults::rowsAfterReply(const std::optional<AdItemList> &ads,
                                                                                 const std::optional<ItemList> &items,
                                                                                 bool failed) const
{
    const bool loadMore = isFetchingMore();
    if (loadMore && (failed || !items))
        return std::nullopt;
    ItemList rows;
    // A failed new search returns an empty list, not nothing, so the old rows are cleared.
    if (failed)
        return rows;
    ItemList results;
    if (loadMore && m_rows) {
        // Splits the shown rows so new promoted ones fit between: A1, r1 with a reply of A2, r2
        // becomes A1, A2, r1, r2.
        for (const ItemPtr &row : *m_rows)
            (isPromoted(row) ? rows : results).append(row);
    }
    for (const auto &ad : ads.value_or(AdItemList()))
        rows.append(ad);
    rows.append(results);
    rows.append(items.value_or(ItemList()));
    return rows;
}

QString ColumnSearchResults::failureText(bool failed) const
{
    if (!failed)
        return {};
    return isFetchingMore() ? QStringLiteral("获取更多失败") : QStringLiteral("搜索失败");
}

bool ColumnSearchResults::isLastPage(const std::optional<ItemList> &items)
{
    // Promoted items do not count here, and exactly 20 results leave the paging open.
    return !items || items->size() < kPageSize;
}
