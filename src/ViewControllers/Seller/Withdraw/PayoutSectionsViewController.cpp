/*
 * Answers the table's questions by forwarding them to one JurvanTableViewDataSource. The
 * forwarding methods reach it through dataSource(), which builds the sections on the first read,
 * so whichever question comes first finds them ready. After that the sections stay as they are
 * until reloadDataSource or reloadTableView is called.
 */
#include "ViewControllers/Seller/Withdraw/PayoutSectionsViewController.h"

#include "Platform/UI/TableView.h"

PayoutSectionsViewController::PayoutSectionsViewController(QObject *parent) : PaymentBaseTableViewController(parent)
{
    // The delegate must be in place before the first build, because its callback fills the
    // sections. The build itself is not started here: during this constructor a virtual call would
    // not reach a subclass's override.
    m_dataSource.setDelegate(this);
}

JurvanTableViewDataSource &PayoutSectionsViewController::dataSource()
{
    if (!m_dataSourceBuilt)
        reloadDataSource();
    return m_dataSource;
}

std::shared_ptr<JurvanSection> PayoutSectionsViewController::sectionDataSourceForSection(qint64 section)
{
    // Goes through dataSource() rather than m_dataSource, so a lookup made before the table has
    // asked anything still finds built sections.
    return dataSource().sectionDataSourceForSection(section);
}

std::shared_ptr<JurvanRow> PayoutSectionsViewController::rowDataSourceForIndexPath(const pf::IndexPath &indexPath)
{
    return dataSource().rowDataSourceForIndexPath(indexPath);
}

void PayoutSectionsViewController::reloadDataSource()
{
    // Set before the rebuild, so that code which reads dataSource() while the sections are being
    // filled gets the one under construction instead of starting another reload without end.
    m_dataSourceBuilt = true;
    m_dataSource.reloadDataSource();
}

void PayoutSectionsViewController::reloadTableView()
{
    // The sections are rebuilt first, so the counts and cells the table asks for on reload come
    // from the new ones. Without a table only the rebuild happens.
    reloadDataSource();
    if (tableView())
        tableView()->reloadData();
}

int PayoutSectionsViewController::numberOfSectionsInTableView(pf::TableView *tableView)
{
    return dataSource().numberOfSectionsInTableView(tableView);
}

int PayoutSectionsViewController::tableViewNumberOfRowsInSection(pf::TableView *tableView, int section)
{
    return dataSource().tableViewNumberOfRowsInSection(tableView, section);
}

pf::TableViewCell *PayoutSectionsViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                const pf::IndexPath &indexPath)
{
    return dataSource().tableViewCellForRowAtIndexPath(tableView, indexPath);
}

qreal PayoutSectionsViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView,
                                                                     const pf::IndexPath &indexPath)
{
    return dataSource().tableViewHeightForRowAtIndexPath(tableView, indexPath);
}

qreal PayoutSectionsViewController::tableViewHeightForHeaderInSection(pf::TableView *tableView, int section)
{
    return dataSource().tableViewHeightForHeaderInSection(tableView, section);
}

qreal PayoutSectionsViewController::tableViewHeightForFooterInSection(pf::TableView *tableView, int section)
{
    return dataSource().tableViewHeightForFooterInSection(tableView, section);
}

pf::View *PayoutSectionsViewController::tableViewViewForHeaderInSection(pf::TableView *tableView, int section)
{
    return dataSource().tableViewViewForHeaderInSection(tableView, section);
}

pf::View *PayoutSectionsViewController::tableViewViewForFooterInSection(pf::TableView *tableView, int section)
{
    return dataSource().tableViewViewForFooterInSection(tableView, section);
}

void PayoutSectionsViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                    const pf::IndexPath &indexPath)
{
    dataSource().tableViewDidSelectRowAtIndexPath(tableView, indexPath);
}
