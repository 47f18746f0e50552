#pragma once

#include "Platform/UI/IndexPath.h"

#include <QPointF>

#include <optional>

class PagingGridView;

// Where items sit and what happens to them; every call is optional.
class PagingGridViewDelegate
{
public:
    virtual ~PagingGridViewDelegate() = default;

    // The item's centre within its page; without an answer the item keeps the place it came with.
    virtual std::optional<QPointF> pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *gridView,
                                                                               const pf::IndexPath &indexPath)
    {
        (void)gridView;
        (void)indexPath;
        return std::nullopt;
    }
    virtual void pagingGridViewDidSelectItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath)
    {
        (void)gridView;
        (void)indexPath;
    }
    virtual void pagingGridViewPageChanged(PagingGridView *gridView) { (void)gridView; }
};
