#pragma once

#include <QString>

#include <memory>
#include <optional>

class AdSearchResultItem;
class ColumnSearchBar;
class JurvanSearchResultItem;

namespace pf {
class TableViewCell;
} // namespace pf

// What a column search bar searches and how its result rows look. In this application the data
// source is always the bar itself (its variants).
class ColumnSearchBarDataSource
{
public:
    virtual ~ColumnSearchBarDataSource() = default;

    // A null offset asks for the first page, else the decimal row offset; the answer comes back
    // through the bar's disposeAdResults.
    virtual void searchBarPerformSearchWithText(ColumnSearchBar *bar, const QString &text, const QString &offset) = 0;
    virtual pf::TableViewCell *searchBarCellForSearchResultItem(ColumnSearchBar *bar,
                                                                const std::shared_ptr<JurvanSearchResultItem> &item) = 0;
    virtual qreal searchBarHeightForSearchResultItem(ColumnSearchBar *bar,
                                                     const std::shared_ptr<JurvanSearchResultItem> &item) = 0;
    // Unanswered (nullptr, nullopt): the bar's own promoted row.
    virtual pf::TableViewCell *searchBarAdCellForAdSearchResultItem(ColumnSearchBar *bar,
                                                                    const std::shared_ptr<AdSearchResultItem> &item)
    {
        (void)bar;
        (void)item;
        return nullptr;
    }
    virtual std::optional<qreal> searchBarAdHeightForAdSearchResultItem(ColumnSearchBar *bar,
                                                                        const std::shared_ptr<AdSearchResultItem> &item)
    {
        (void)bar;
        (void)item;
        return std::nullopt;
    }
};
