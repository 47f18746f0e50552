/*
 * Joins the search bar and its data source in one class, so a shop list needs just this object to
 * search and to show the hits.
 */
#pragma once

#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBar.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDataSource.h"

// The column search of the shop lists: shop rows with the shopkeeper's name.
class ShopSearchBar : public ColumnSearchBar, public ColumnSearchBarDataSource
{
    Q_OBJECT

public:
    explicit ShopSearchBar(const QRectF &frame = {}, QWidget *parent = nullptr);

    void searchBarPerformSearchWithText(ColumnSearchBar *bar, const QString &text, const QString &offset) override;
    pf::TableViewCell *searchBarCellForSearchResultItem(ColumnSearchBar *bar, const ItemPtr &item) override;
    // Gives the same height for every item, so the item may be null here.
    qreal searchBarHeightForSearchResultItem(ColumnSearchBar *bar, const ItemPtr &item) override;
};
