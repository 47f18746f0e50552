#pragma once

#include "ViewControllers/BaseViewController/PagedTableList.h"

#include <functional>

// The region chooser's two lists, the communities nearby and a keyword's results: each pages on
// its own, and the table shows one of them. The list leaving the table takes its footer along;
// the other puts its own in as its last row shows. GUI thread.
class JurvanRegionsPages
{
public:
    enum class List { Nearby, Search };

    explicit JurvanRegionsPages(const std::function<PagedTableList::Hooks(List)> &hooksOf);

    PagedTableList &of(List list) { return list == List::Nearby ? m_nearby : m_search; }
    PagedTableList &shown() { return of(shownList()); }
    const PagedTableList &shown() const { return m_searching ? m_search : m_nearby; }
    bool isSearching() const { return m_searching; }
    bool isShown(List list) const { return list == shownList(); }
    void setSearching(bool searching);

private:
    List shownList() const { return m_searching ? List::Search : List::Nearby; }

    PagedTableList m_nearby;
    PagedTableList m_search;
    bool m_searching = false;
};
