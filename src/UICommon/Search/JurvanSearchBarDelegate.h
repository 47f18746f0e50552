#pragma once

#include "Platform/UI/Controls/TextChangeFilter.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class JurvanSearchBar;

// The events of a search bar, each with the bar. Every call is optional; a question answers
// nullopt when the delegate does not answer it, and the bar then applies its own rule.
class JurvanSearchBarDelegate
{
public:
    virtual ~JurvanSearchBarDelegate() = default;

    virtual void searchBarCancelButtonClicked(JurvanSearchBar *searchBar) { Q_UNUSED(searchBar); }
    virtual void searchBarSearchButtonClicked(JurvanSearchBar *searchBar) { Q_UNUSED(searchBar); }
    // Unanswered: editing does not begin.
    virtual std::optional<bool> searchBarShouldBeginEditing(JurvanSearchBar *searchBar)
    {
        Q_UNUSED(searchBar);
        return std::nullopt;
    }
    virtual void searchBarTextDidBeginEditing(JurvanSearchBar *searchBar) { Q_UNUSED(searchBar); }
    // Unanswered: editing may end.
    virtual std::optional<bool> searchBarShouldEndEditing(JurvanSearchBar *searchBar)
    {
        Q_UNUSED(searchBar);
        return std::nullopt;
    }
    virtual void searchBarTextDidEndEditing(JurvanSearchBar *searchBar) { Q_UNUSED(searchBar); }
    // The text the field holds, after the length limit was applied.
    virtual void searchBarTextDidChange(JurvanSearchBar *searchBar, const QString &searchText)
    {
        Q_UNUSED(searchBar);
        Q_UNUSED(searchText);
    }
    // Unanswered: the change is allowed.
    virtual std::optional<bool> searchBarShouldChangeText(JurvanSearchBar *searchBar, const pf::TextChange &change)
    {
        Q_UNUSED(searchBar);
        Q_UNUSED(change);
        return std::nullopt;
    }
    // Yes ends editing on the Return key; unanswered leaves the key to the change rule.
    virtual std::optional<bool> searchBarShouldReturn(JurvanSearchBar *searchBar)
    {
        Q_UNUSED(searchBar);
        return std::nullopt;
    }
};
