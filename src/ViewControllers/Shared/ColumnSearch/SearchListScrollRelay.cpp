/*
 * Passes a list's scroll events on to up to four connected parts, each of which may be missing.
 * The footer and the refresh header follow scrolling and the end of a drag; the search bar follows
 * the start and end of a drag and the start of slowing down.
 */
#include "ViewControllers/Shared/ColumnSearch/SearchListScrollRelay.h"

#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBar.h"

// Replaces all parts at once, so one left null here stops receiving events.
void SearchListScrollRelay::relayScrollingTo(const Parts &parts)
{
    m_tableView = parts.tableView;
    m_footer = parts.footer;
    m_refreshHeader = parts.refreshHeader;
    m_searchBar = parts.searchBar;
}

bool SearchListScrollRelay::tableHoldsFooter() const
{
    // A footer that exists but is not installed in the table gets no events.
    return m_footer && m_tableView && m_tableView->tableFooterView() == m_footer;
}

void SearchListScrollRelay::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    if (tableHoldsFooter())
        m_footer->refreshScrollViewDidScroll(scrollView);
    if (m_refreshHeader)
        m_refreshHeader->refreshScrollViewDidScroll(scrollView);
}

void SearchListScrollRelay::scrollViewWillBeginDragging(pf::ScrollView *scrollView)
{
    if (m_searchBar)
        m_searchBar->searchScrollViewWillBeginDragging(scrollView);
}

void SearchListScrollRelay::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate)
{
    if (tableHoldsFooter())
        m_footer->refreshScrollViewDidEndDragging(scrollView);
    if (m_refreshHeader)
        m_refreshHeader->refreshScrollViewDidEndDragging(scrollView);
    if (m_searchBar)
        m_searchBar->searchScrollViewDidEndDragging(scrollView, willDecelerate);
}

void SearchListScrollRelay::scrollViewWillBeginDecelerating(pf::ScrollView *scrollView)
{
    if (m_searchBar)
        m_searchBar->searchScrollViewWillBeginDecelerating(scrollView);
}

bool SearchListScrollRelay::scrollViewShouldScrollToTop(pf::ScrollView *scrollView)
{
    // The list's own jump to the top is always refused; with a search bar present, the bar moves
    // the list instead.
    if (m_searchBar)
        m_searchBar->hideWithScrollView(scrollView);
    return false;
}
