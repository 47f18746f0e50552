/*
 * Makes the search bar its own data source: the constructor registers it, and the table then comes
 * back to it for the cells and heights of ordinary and promoted results. Both kinds of cell are
 * taken from the table's reuse pool first and made only when that is empty. Heights come from
 * static functions of the cell classes, so no row has to be built to be measured.
 */
#include "ViewControllers/Shared/ColumnSearch/FeedForumSearchBar.h"

#include "Core/Model/AdSearchResultItem.h"
#include "ViewControllers/Shared/ColumnSearch/SearchFeedForumADTableViewCell.h"
#include "ViewControllers/Shared/ColumnSearch/SearchFeedForumTableViewCell.h"

FeedForumSearchBar::FeedForumSearchBar(const QRectF &frame, QWidget *parent) : ColumnSearchBar(frame, parent)
{
    setDataSource(this);
}

void FeedForumSearchBar::searchBarPerformSearchWithText(ColumnSearchBar *, const QString &, const QString &offset)
{
    // The text parameter is not used; only the offset is passed on to the inherited search.
    performSearch(offset);
}

pf::TableViewCell *FeedForumSearchBar::searchBarCellForSearchResultItem(ColumnSearchBar *, const ItemPtr &item)
{
    // The cast relies on this identifier being used for this class alone. A new cell gets the same
    // identifier by default, which is what lets it be found again.
    auto *cell = static_cast<SearchFeedForumTableViewCell *>(
        dequeueReusableCellWithIdentifier(SearchFeedForumTableViewCell::ReuseIdentifier));
    if (!cell)
        cell = new SearchFeedForumTableViewCell;
    cell->setSearchResultItem(item);
    return cell;
}

qreal FeedForumSearchBar::searchBarHeightForSearchResultItem(ColumnSearchBar *, const ItemPtr &item)
{
    return SearchFeedForumTableViewCell::heightOfArticle(item ? item->article : nullptr, bounds().width(),
                                                         SearchFeedForumTableViewCell::defaultTextInset());
}

// Always returns a cell, so the table's own promoted row does not come up under this bar.
pf::TableViewCell *FeedForumSearchBar::searchBarAdCellForAdSearchResultItem(ColumnSearchBar *, const AdItemPtr &item)
{
    auto *cell = static_cast<SearchFeedForumADTableViewCell *>(
        dequeueReusableCellWithIdentifier(SearchFeedForumADTableViewCell::ReuseIdentifier));
    if (!cell)
        cell = new SearchFeedForumADTableViewCell;
    cell->setAdsearchResultItem(item);
    return cell;
}

std::optional<qreal> FeedForumSearchBar::searchBarAdHeightForAdSearchResultItem(ColumnSearchBar *, const AdItemPtr &item)
{
    // The optional is always filled, in step with the cell above, so the table does not fall back
    // on its default height.
    return SearchFeedForumADTableViewCell::heightOfArticle(item ? item->article : nullptr, bounds().width(),
                                                           SearchFeedForumADTableViewCell::defaultTextInset());
}
