/*
 * Declares a search bar that is both the view and the source of its rows. The base bar asks
 * through the data source interface, and the overrides answer for coupons, so no separate object
 * has to be kept alive.
 */
#pragma once

#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBar.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDataSource.h"

// The column search of the coupon feed: coupon rows with their pictures.
class CouponSearchBar : public ColumnSearchBar, public ColumnSearchBarDataSource
{
    Q_OBJECT

public:
    explicit CouponSearchBar(const QRectF &frame = {}, QWidget *parent = nullptr);

    void searchBarPerformSearchWithText(ColumnSearchBar *bar, const QString &text, const QString &offset) override;
    pf::TableViewCell *searchBarCellForSearchResultItem(ColumnSearchBar *bar, const ItemPtr &item) override;
    qreal searchBarHeightForSearchResultItem(ColumnSearchBar *bar, const ItemPtr &item) override;
};
