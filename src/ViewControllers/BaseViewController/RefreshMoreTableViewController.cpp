#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"

RefreshMoreTableViewController::RefreshMoreTableViewController(pf::TableView::Style style, QObject *parent)
    : JurvanTableViewController(style, parent)
{
}

void RefreshMoreTableViewController::loadTableView()
{
    JurvanTableViewController::loadTableView();
    loadDragFooterView();
    loadRefreshSubview();
    if (const QString text = emptyListText(); !text.isEmpty())
        m_emptyListLabel = new EmptyListLabel(tableView(), text);
}

// Owned by the screen's view until the table takes it as its footer.
void RefreshMoreTableViewController::loadDragFooterView()
{
    m_footerView = new JVDragFooterView(QRectF(0, 0, tableView()->frame().width(), kFooterHeight));
    m_footerView->setHidden(true);
    view()->addSubview(m_footerView);
    m_footerView->setBackgroundColor(tableView()->backgroundColor());
    m_footerView->setDelegate(this);
}

void RefreshMoreTableViewController::loadRefreshSubview()
{
    m_refreshView = new JVDragRefreshTableHeaderView(JVDragRefreshTableHeaderView::defaultFrame());
    m_refreshView->setBackgroundColor(tableView()->backgroundColor());
    m_refreshView->setDelegate(this);
    tableView()->addSubview(m_refreshView);
}

bool RefreshMoreTableViewController::footerIsInstalled() const
{
    return m_footerView && tableView() && tableView()->tableFooterView() == m_footerView;
}

void RefreshMoreTableViewController::setNext(const QString &next)
{
    m_paging.takeCursor(next);
    if (CursorPaging::endsAtMinusOneOnly(next))
        uninstallFooter();
}

// The table only takes out a replaced footer; the screen's view keeps it, hidden.
void RefreshMoreTableViewController::uninstallFooter()
{
    if (!footerIsInstalled())
        return;
    tableView()->setTableFooterView(nullptr);
    m_footerView->setHidden(true);
    view()->addSubview(m_footerView);
}

void RefreshMoreTableViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    if (footerIsInstalled())
        m_footerView->refreshScrollViewDidScroll(tableView());
    if (m_refreshView)
        m_refreshView->refreshScrollViewDidScroll(scrollView == tableView() ? tableView() : scrollView);
}

void RefreshMoreTableViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate)
{
    Q_UNUSED(willDecelerate);
    if (footerIsInstalled())
        m_footerView->refreshScrollViewDidEndDragging(tableView());
    if (m_refreshView)
        m_refreshView->refreshScrollViewDidEndDragging(scrollView);
}

void RefreshMoreTableViewController::tableViewWillDisplayCell(pf::TableView *table, pf::TableViewCell *cell,
                                                              const pf::IndexPath &indexPath)
{
    Q_UNUSED(cell);
    if (!shouldDisplayDragFooterViewAtIndexPath(indexPath))
        return;
    if (m_paging.isNoMore()) {
        uninstallFooter();
        return;
    }
    if (!footerIsInstalled()) {
        m_footerView->setHidden(false);
        table->setTableFooterView(m_footerView);
    }
}

bool RefreshMoreTableViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    Q_UNUSED(indexPath);
    return false;
}

void RefreshMoreTableViewController::refreshTableHeaderDidTriggerRefresh(JVDragRefreshTableHeaderView *view)
{
    Q_UNUSED(view);
    m_isRefreshing = true;
    ++m_pagingGeneration;
    if (m_paging.isFetchingMore()) {
        footerViewDidCancelMore();
        resetTableDragFooterView();
    }
    refreshSubviewDidTriggerRefresh();
}

bool RefreshMoreTableViewController::refreshTableHeaderDataSourceIsLoading(JVDragRefreshTableHeaderView *view)
{
    Q_UNUSED(view);
    return m_isRefreshing;
}

void RefreshMoreTableViewController::refreshFooterDidTriggerRefresh(JVDragFooterView *view)
{
    Q_UNUSED(view);
    m_paging.setFetchingMore(true);
    footerViewDidTriggerMore();
}

bool RefreshMoreTableViewController::refreshFooterDataSourceIsLoading(JVDragFooterView *view)
{
    Q_UNUSED(view);
    return !m_paging.canFetchMore() || m_isRefreshing;
}

void RefreshMoreTableViewController::resetTableRefreshSubview()
{
    m_paging.reopen();
    m_isRefreshing = false;
    if (m_refreshView)
        m_refreshView->refreshScrollViewDataSourceDidFinishedLoading(tableView());
    if (m_emptyListLabel)
        m_emptyListLabel->listAnswered();
}

void RefreshMoreTableViewController::resetTableDragFooterView()
{
    m_paging.setFetchingMore(false);
    m_footerView->refreshScrollViewDataSourceDidFinishedLoading(tableView());
}

void RefreshMoreTableViewController::pullTableViewToRefresh()
{
    tableView()->setContentOffset(QPointF(0, -JVDragRefreshTableHeaderView::triggerHeight()));
    m_refreshView->refreshScrollViewDidEndDragging(tableView());
}
