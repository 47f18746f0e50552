#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"

RefreshMoreTableViewController::RefreshMoreTableViewController(pf::TableView::Style style, QObject *parent)
    : JurvanTableViewController(style, parent),
      m_list({[this] { refreshSubviewDidTriggerRefresh(); }, [this] { footerViewDidTriggerMore(); },
              [this] { footerViewDidCancelMore(); },
              [this](const pf::IndexPath &indexPath) { return shouldDisplayDragFooterViewAtIndexPath(indexPath); }})
{
}

void RefreshMoreTableViewController::loadTableView()
{
    JurvanTableViewController::loadTableView();
    m_list.attach(tableView(), view());
    loadDragFooterView();
    loadRefreshSubview();
    if (const QString text = emptyListText(); !text.isEmpty())
        m_list.loadEmptyListLabel(text);
}

// Owned by the screen's view until the table takes it as its footer.
void RefreshMoreTableViewController::loadDragFooterView()
{
    m_list.loadFooter();
}

void RefreshMoreTableViewController::loadRefreshSubview()
{
    m_list.loadHeader();
}

void RefreshMoreTableViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_list.scrollViewDidScroll(scrollView);
}

void RefreshMoreTableViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate)
{
    Q_UNUSED(willDecelerate);
    m_list.scrollViewDidEndDragging(scrollView);
}

void RefreshMoreTableViewController::tableViewWillDisplayCell(pf::TableView *table, pf::TableViewCell *cell,
                                                              const pf::IndexPath &indexPath)
{
    Q_UNUSED(table);
    Q_UNUSED(cell);
    m_list.tableViewWillDisplayCell(indexPath);
}

bool RefreshMoreTableViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    Q_UNUSED(indexPath);
    return false;
}

void RefreshMoreTableViewController::refreshTableHeaderDidTriggerRefresh(JVDragRefreshTableHeaderView *view)
{
    m_list.refreshTableHeaderDidTriggerRefresh(view);
}

bool RefreshMoreTableViewController::refreshTableHeaderDataSourceIsLoading(JVDragRefreshTableHeaderView *view)
{
    return m_list.refreshTableHeaderDataSourceIsLoading(view);
}

void RefreshMoreTableViewController::refreshFooterDidTriggerRefresh(JVDragFooterView *view)
{
    m_list.refreshFooterDidTriggerRefresh(view);
}

bool RefreshMoreTableViewController::refreshFooterDataSourceIsLoading(JVDragFooterView *view)
{
    return m_list.refreshFooterDataSourceIsLoading(view);
}
