#pragma once

#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/Shared/FormCells/PaymentBaseTableViewController.h"

#include <memory>

// A payout screen whose table is a list of sections built by reloadDataSource: every table
// question is answered from them, and a selected row runs its callback.
class PayoutSectionsViewController : public PaymentBaseTableViewController, public JurvanTableViewDataSourceDelegate
{
    Q_OBJECT

public:
    explicit PayoutSectionsViewController(QObject *parent = nullptr);

    // The sections; the first read builds them.
    JurvanTableViewDataSource &dataSource();
    std::shared_ptr<JurvanSection> sectionDataSourceForSection(qint64 section);
    std::shared_ptr<JurvanRow> rowDataSourceForIndexPath(const pf::IndexPath &indexPath);
    // Empties the sections and has dataSourceDidBeginReload build them again.
    void reloadDataSource();
    // Rebuilds, then reloads the table.
    void reloadTableView();

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

private:
    JurvanTableViewDataSource m_dataSource;
    bool m_dataSourceBuilt = false;
};
