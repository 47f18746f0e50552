/*
 * Plugs coupon rows into the column search by acting as its own data source. A search request is
 * passed on to performSearch, and each result is drawn in a reused or new coupon cell of fixed
 * height.
 */
#include "ViewControllers/Coupon/CouponSearchBar.h"

#include "ViewControllers/Coupon/SearchCouponFeedListTableViewCell.h"

CouponSearchBar::CouponSearchBar(const QRectF &frame, QWidget *parent) : ColumnSearchBar(frame, parent)
{
    setDataSource(this);
}

void CouponSearchBar::searchBarPerformSearchWithText(ColumnSearchBar *, const QString &, const QString &offset)
{
    performSearch(offset);
}

pf::TableViewCell *CouponSearchBar::searchBarCellForSearchResultItem(ColumnSearchBar *, const ItemPtr &item)
{
    // The unchecked cast relies on this identifier being used only for this cell class.
    auto *cell = static_cast<SearchCouponFeedListTableViewCell *>(
        dequeueReusableCellWithIdentifier(SearchCouponFeedListTableViewCell::ReuseIdentifier));
    if (!cell)
        cell = new SearchCouponFeedListTableViewCell;
    cell->setSearchResultItem(item);
    cell->setNeedsUpdateConstraints();
    cell->updateConstraintsIfNeeded();
    return cell;
}

qreal CouponSearchBar::searchBarHeightForSearchResultItem(ColumnSearchBar *, const ItemPtr &)
{
    return SearchCouponFeedListTableViewCell::height();
}
