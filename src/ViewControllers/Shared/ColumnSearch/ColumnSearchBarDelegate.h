#pragma once

#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

class ColumnSearchBar;
class JurvanSearchResultItem;

namespace pf {
class View;
} // namespace pf

// The host of a column search bar: where the bar expands to and collapses back into, which
// column it searches and what a chosen result does. The notices around the movements are
// optional (the names keep the "Expend" spelling of the interface).
class ColumnSearchBarDelegate
{
public:
    virtual ~ColumnSearchBarDelegate() = default;

    // The item is a JurvanSearchResultItem or an AdSearchResultItem.
    virtual void searchBarDidSelectSearchResultItem(ColumnSearchBar *bar,
                                                    const std::shared_ptr<JurvanSearchResultItem> &item) = 0;
    // Nil refuses the expansion.
    virtual pf::View *expandToViewForSearchBar(ColumnSearchBar *bar) = 0;
    // Nil leaves the bar where it is.
    virtual pf::View *collapseToViewForSearchBar(ColumnSearchBar *bar) = 0;
    virtual QString clipIdForSearchingWithSearchBar(ColumnSearchBar *bar) = 0;

    // Unanswered (nullopt): the expand view's bounds; the origin and the bar's own size.
    virtual std::optional<QRectF> expandToFrameForSearchBar(ColumnSearchBar *bar)
    {
        (void)bar;
        return std::nullopt;
    }
    virtual std::optional<QRectF> collapseToFrameForSearchBar(ColumnSearchBar *bar)
    {
        (void)bar;
        return std::nullopt;
    }
    virtual void searchBarWillBeginExpend(ColumnSearchBar *bar) { (void)bar; }
    virtual void searchBarWillBeginCollapse(ColumnSearchBar *bar) { (void)bar; }
    virtual void searchBarDidEndExpend(ColumnSearchBar *bar) { (void)bar; }
    virtual void searchBarDidEndCollapse(ColumnSearchBar *bar) { (void)bar; }
};
