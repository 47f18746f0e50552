#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <QtGlobal>

namespace pf {

class TableView;
class TableViewCell;
class View;

// Heights, section views and selection of a table; every call is optional. Heights below zero
// mean "the table's default" (its rowHeight, sectionHeaderHeight, sectionFooterHeight).
class TableViewDelegate : public ScrollViewDelegate
{
public:
    static constexpr qreal kDefaultHeight = -1;

    virtual qreal tableViewHeightForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
    {
        (void)tableView;
        (void)indexPath;
        return kDefaultHeight;
    }
    virtual qreal tableViewHeightForHeaderInSection(TableView *tableView, int section)
    {
        (void)tableView;
        (void)section;
        return kDefaultHeight;
    }
    virtual qreal tableViewHeightForFooterInSection(TableView *tableView, int section)
    {
        (void)tableView;
        (void)section;
        return kDefaultHeight;
    }
    // A view the table then owns; asked once per section per reload.
    virtual View *tableViewViewForHeaderInSection(TableView *tableView, int section)
    {
        (void)tableView;
        (void)section;
        return nullptr;
    }
    virtual View *tableViewViewForFooterInSection(TableView *tableView, int section)
    {
        (void)tableView;
        (void)section;
        return nullptr;
    }
    virtual void tableViewWillDisplayCell(TableView *tableView, TableViewCell *cell, const IndexPath &indexPath)
    {
        (void)tableView;
        (void)cell;
        (void)indexPath;
    }
    virtual void tableViewDidEndDisplayingCell(TableView *tableView, TableViewCell *cell,
                                               const IndexPath &indexPath)
    {
        (void)tableView;
        (void)cell;
        (void)indexPath;
    }
    virtual void tableViewDidSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
    {
        (void)tableView;
        (void)indexPath;
    }
    virtual void tableViewDidDeselectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
    {
        (void)tableView;
        (void)indexPath;
    }
};

} // namespace pf
