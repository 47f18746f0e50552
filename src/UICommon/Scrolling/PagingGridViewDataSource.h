#pragma once

#include "Platform/UI/IndexPath.h"

class PagingGridView;
class PagingGridViewItem;

// Pages, items per page and the items of a paging grid (index paths: section = page,
// row = item within the page). Items come from dequeueReusableItemWithReuseIdentifier() when
// one is free; the data source sizes them.
class PagingGridViewDataSource
{
public:
    virtual ~PagingGridViewDataSource() = default;

    virtual int pagingGridViewNumberOfPages(PagingGridView *gridView) = 0;
    virtual int pagingGridViewNumberOfItems(PagingGridView *gridView, int page) = 0;
    virtual PagingGridViewItem *pagingGridViewItemAtIndexPath(PagingGridView *gridView,
                                                              const pf::IndexPath &indexPath) = 0;
};
