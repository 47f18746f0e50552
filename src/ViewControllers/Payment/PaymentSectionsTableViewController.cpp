/*
 * Answers the table's questions from a list of sections that is built on demand. Each table
 * override goes through dataSource(), so whichever question comes first triggers the build and
 * later ones reuse the result. The controller is also the delegate of its data source, which is
 * how a subclass gets to supply the sections.
 */
#include "ViewControllers/Payment/PaymentSectionsTableViewController.h"

PaymentSectionsTableViewController::PaymentSectionsTableViewController(QObject *parent)
    : PaymentBaseTableViewController(parent)
{
    // The build waits for the first read, because a virtual call made during this constructor
    // would not reach the subclass.
    m_dataSource.setDelegate(this);
}

JurvanTableViewDataSource &PaymentSectionsTableViewController::dataSource()
{
    if (!m_dataSourceBuilt)
        reloadDataSource();
    return m_dataSource;
}

// Rebuilds the sections whether or not they exist already; the table view is not told to reload
// here.
void PaymentSectionsTableViewController::reloadDataSource()
{
    // Set before the build, so that a subclass calling dataSource() while it builds gets the list
    // in progress; with the flag still false, that call would start another build and recurse.
    m_dataSourceBuilt = true;
    m_dataSource.reloadDataSource();
}

int PaymentSectionsTableViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return dataSource().numberOfSections();
}

int PaymentSectionsTableViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return dataSource().numberOfRowsInSection(section);
}

pf::TableViewCell *PaymentSectionsTableViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                      const pf::IndexPath &indexPath)
{
    // Only this override passes the table view on; the others answer from the sections alone.
    return dataSource().tableViewCellForRowAtIndexPath(tableView, indexPath);
}

qreal PaymentSectionsTableViewController::tableViewHeightForRowAtIndexPath(pf::TableView *,
                                                                          const pf::IndexPath &indexPath)
{
    return dataSource().heightForRowAtIndexPath(indexPath);
}

qreal PaymentSectionsTableViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return dataSource().heightForHeaderInSection(section);
}

qreal PaymentSectionsTableViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return dataSource().heightForFooterInSection(section);
}

pf::View *PaymentSectionsTableViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    return dataSource().viewForHeaderInSection(section);
}

pf::View *PaymentSectionsTableViewController::tableViewViewForFooterInSection(pf::TableView *, int section)
{
    return dataSource().viewForFooterInSection(section);
}
