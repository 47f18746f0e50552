/*
 * Makes the bar its own data source, so that the base class's requests for a search, a row or a
 * row height come back to the methods here.
 */
#include "ViewControllers/Shared/ColumnSearch/ShopSearchBar.h"

#include "ViewControllers/Shared/ColumnSearch/SearchShopListViewControllerCell.h"

ShopSearchBar::ShopSearchBar(const QRectF &frame, QWidget *parent) : ColumnSearchBar(frame, parent)
{
    setDataSource(this);
}

void ShopSearchBar::searchBarPerformSearchWithText(ColumnSearchBar *, const QString &, const QString &offset)
{
    // Only the offset is handed on; the text argument is not used.
    performSearch(offset);
}

pf::TableViewCell *ShopSearchBar::searchBarCellForSearchResultItem(ColumnSearchBar *, const ItemPtr &item)
{
    // The cast is unchecked and relies on this identifier being used for no other cell class in
    // the table.
    auto *cell = static_cast<SearchShopListViewControllerCell *>(
        dequeueReusableCellWithIdentifier(SearchShopListViewControllerCell::ReuseIdentifier));
    if (!cell)
        cell = new SearchShopListViewControllerCell;
    cell->setSearchResultItem(item);
    return cell;
}

qreal ShopSearchBar::searchBarHeightForSearchResultItem(ColumnSearchBar *, const ItemPtr &)
{
    return SearchShopListViewControllerCell::height();
}
