#pragma once

#include "Platform/UI/TableViewDelegate.h"

#include <QPointer>

class ColumnSearchBar;
class JVDragFooterView;
class JVDragRefreshTableHeaderView;

namespace pf {
class TableView;
} // namespace pf

// The scrolling of a refreshable list with a column search bar in its header: the refresh header,
// the load-more footer (while the table holds it) and the search bar follow the list, and a tap
// on the status bar hides the search bar instead of scrolling to the top. A list screen takes it
// as its table's delegate base and names its parts once they are made. GUI thread.
class SearchListScrollRelay : public pf::TableViewDelegate
{
public:
    struct Parts
    {
        pf::TableView *tableView = nullptr;
        JVDragFooterView *footer = nullptr;
        JVDragRefreshTableHeaderView *refreshHeader = nullptr;
        ColumnSearchBar *searchBar = nullptr;
    };

    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;
    void scrollViewWillBeginDecelerating(pf::ScrollView *scrollView) override;
    bool scrollViewShouldScrollToTop(pf::ScrollView *scrollView) override;

protected:
    void relayScrollingTo(const Parts &parts);

private:
    bool tableHoldsFooter() const;

    QPointer<pf::TableView> m_tableView;
    QPointer<JVDragFooterView> m_footer;
    QPointer<JVDragRefreshTableHeaderView> m_refreshHeader;
    QPointer<ColumnSearchBar> m_searchBar;
};
