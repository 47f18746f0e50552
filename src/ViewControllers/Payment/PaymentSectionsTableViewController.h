#pragma once

#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/Shared/FormCells/PaymentBaseTableViewController.h"

// A payment screen whose table is a list of JurvanSection built whole by the subclass
// (dataSourceDidBeginReload): built on first use, rebuilt by reloadDataSource, and every table
// question answered from it. Selection is left to the subclass.
class PaymentSectionsTableViewController : public PaymentBaseTableViewController,
                                           public JurvanTableViewDataSourceDelegate
{
    Q_OBJECT

public:
    explicit PaymentSectionsTableViewController(QObject *parent = nullptr);

    // The sections; the first read builds them.
    JurvanTableViewDataSource &dataSource();
    void reloadDataSource();

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;

private:
    JurvanTableViewDataSource m_dataSource;
    bool m_dataSourceBuilt = false;
};
