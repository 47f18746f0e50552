#pragma once

#include "ViewControllers/BaseViewController/CursorPaging.h"
#include "ViewControllers/BaseViewController/EmptyListLabel.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVRefreshTableHeaderDelegate.h"
#include "ViewControllers/BaseViewController/JurvanTableViewController.h"

#include <QPointer>
#include <QString>

// The base of paged lists: pull the table down past -39 to reload, drag 40 points past its end or
// tap its footer for the next page. The base keeps the paging state (a CursorPaging) and calls two
// hooks; a subclass issues the requests there and reports back with the two reset operations, also
// after a failure (keeping its rows). A "next" of "-1" ends the paging: store it with setNext().
//
// A refresh outdates a running load-more: its page must not land on the fresh list. The base
// stops it (footerViewDidCancelMore, the footer back to normal) and moves the paging generation
// on; a subclass takes pagingGeneration() when it sends a request and drops a reply whose
// generation isPagingGenerationCurrent() no longer accepts. No load-more starts while a refresh
// runs.
class RefreshMoreTableViewController : public JurvanTableViewController,
                                       public JVRefreshTableHeaderDelegate,
                                       public JVDragFooterViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kFooterHeight = 56;
    static inline const QString NoMoreNext = QStringLiteral("-1");

    explicit RefreshMoreTableViewController(pf::TableView::Style style = pf::TableView::Style::Plain,
                                            QObject *parent = nullptr);

    JVDragRefreshTableHeaderView *tableRefreshSubview() const { return m_refreshView; }
    JVDragFooterView *tableFooterView() const { return m_footerView; }
    // Says an answered list is empty; null for a list that shows its own empty text.
    EmptyListLabel *emptyListLabel() const { return m_emptyListLabel; }

    QString next() const { return m_paging.next(); }
    // Stores the server's cursor; "-1" sets isNoMore and takes the footer out of the table.
    void setNext(const QString &next);
    bool isRefreshing() const { return m_isRefreshing; }
    bool isFetchingMore() const { return m_paging.isFetchingMore(); }
    bool isNoMore() const { return m_paging.isNoMore(); }
    void setIsNoMore(bool noMore) { noMore ? m_paging.close() : m_paging.reopen(); }

    int pagingGeneration() const { return m_pagingGeneration; }
    bool isPagingGenerationCurrent(int generation) const { return generation == m_pagingGeneration; }

    // A first page arrived (or failed): clears isNoMore and isRefreshing, hides the header.
    void resetTableRefreshSubview();
    // A next page arrived (or failed): clears isFetchingMore, the footer back to normal.
    void resetTableDragFooterView();
    // As if the user pulled the table to -39 and let go.
    void pullTableViewToRefresh();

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
    bool footerIsInstalled() const;
    void uninstallFooter();

    QPointer<JVDragRefreshTableHeaderView> m_refreshView;
    QPointer<JVDragFooterView> m_footerView;
    QPointer<EmptyListLabel> m_emptyListLabel;
    CursorPaging m_paging{&CursorPaging::endsAtMinusOneOnly};
    bool m_isRefreshing = false;
    int m_pagingGeneration = 0;
};
