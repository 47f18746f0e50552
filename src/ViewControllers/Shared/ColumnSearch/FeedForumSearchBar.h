#pragma once

#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBar.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDataSource.h"

// The column search of the list and waterfall feeds (and of the forum-style boards): forum-style
// result rows, and promoted rows with "推广" in their author row.
class FeedForumSearchBar : public ColumnSearchBar, public ColumnSearchBarDataSource
{
    Q_OBJECT

public:
    explicit FeedForumSearchBar(const QRectF &frame = {}, QWidget *parent = nullptr);

    void searchBarPerformSearchWithText(ColumnSearchBar *bar, const QString &text, const QString &offset) override;
    pf::TableViewCell *searchBarCellForSearchResultItem(ColumnSearchBar *bar, const ItemPtr &item) override;
    qreal searchBarHeightForSearchResultItem(ColumnSearchBar *bar, const ItemPtr &item) override;
    pf::TableViewCell *searchBarAdCellForAdSearchResultItem(ColumnSearchBar *bar, const AdItemPtr &item) override;
    std::optional<qreal> searchBarAdHeightForAdSearchResultItem(ColumnSearchBar *bar, const AdItemPtr &item) override;
};
