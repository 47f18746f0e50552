#pragma once

#include "ViewControllers/BaseViewController/EmptyListLabel.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVRefreshTableHeaderDelegate.h"
#include "ViewControllers/BaseViewController/JurvanTableViewController.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"

#include <QString>

// The base of paged lists: a table screen holding a PagedTableList (see there for the paging
// rules) and answering its hooks with the virtuals below; a subclass issues the requests there and
// reports back with the two reset operations, also after a failure (keeping its rows).
class RefreshMoreTableViewController : public JurvanTableViewController,
                                       public JVRefreshTableHeaderDelegate,
                                       public JVDragFooterViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kFooterHeight = PagedTableList::kFooterHeight;
    static inline const QString NoMoreNext = QStringLiteral("-1");

    explicit RefreshMoreTableViewController(pf::TableView::Style style = pf::TableView::Style::Plain,
                                            QObject *parent = nullptr);

    JVDragRefreshTableHeaderView *tableRefreshSubview() const { return m_list.header(); }
    JVDragFooterView *tableFooterView() const { return m_list.footer(); }
    // Says an answered list is empty; null for a list that shows its own empty text.
    EmptyListLabel *emptyListLabel() const { return m_list.emptyListLabel(); }

    QString next() const { return m_list.next(); }
    // Stores the server's cursor; "-1" sets isNoMore and takes the footer out of the table.
    void setNext(const QString &next) { m_list.setNext(next); }
    bool isRefreshing() const { return m_list.isRefreshing(); }
    bool isFetchingMore() const { return m_list.isFetchingMore(); }
    bool isNoMore() const { return m_list.isNoMore(); }
    void setIsNoMore(bool noMore) { m_list.setIsNoMore(noMore); }

    int pagingGeneration() const { return m_list.pagingGeneration(); }
    bool isPagingGenerationCurrent(int generation) const { return m_list.isPagingGenerationCurrent(generation); }

    // A first page arrived (or failed): clears isNoMore and isRefreshing, hides the header.
    void resetTableRefreshSubview() { m_list.resetTableRefreshSubview(); }
    // A next page arrived (or failed): clears isFetchingMore, the footer back to normal.
    void resetTableDragFooterView() { m_list.resetTableDragFooterView(); }
    // As if the user pulled the table to -39 and let go.
    void pullTableViewToRefresh() { m_list.pullTableViewToRefresh(); }

    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;

    void refreshTableHeaderDidTriggerRefresh(JVDragRefreshTableHeaderView *view) override;
    bool refreshTableHeaderDataSourceIsLoading(JVDragRefreshTableHeaderView *view) override;
    void refreshFooterDidTriggerRefresh(JVDragFooterView *view) override;
    bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) override;

protected:
    void loadTableView() override;
    virtual void loadDragFooterView();
    // A list that pages only downward overrides it to make no header.
    virtual void loadRefreshSubview();
    // What the table says once its list is answered and empty; a list that shows its own empty
    // text answers an empty string.
    virtual QString emptyListText() const { return EmptyListLabel::DefaultText; }

    // Start the first-page request.
    virtual void refreshSubviewDidTriggerRefresh() {}
    // Start the request of the page at next().
    virtual void footerViewDidTriggerMore() {}
    // A refresh began while a next page was loading: cancel that request.
    virtual void footerViewDidCancelMore() {}
    // Whether the footer goes into the table when this row shows; paged lists answer true for
    // their last row.
    virtual bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath);

private:
    PagedTableList m_list;
};
