#pragma once

#include "ViewControllers/BaseViewController/JurvanTableViewController.h"

// The grouped table of the order and payment screens: no platform separators (their cells draw
// their own hairlines) and a 15-point gap above every section with a hairline at its foot.
// Subclasses supply the sections and rows, and may change the headers.
class PaymentBaseTableViewController : public JurvanTableViewController
{
    Q_OBJECT

public:
    static constexpr qreal kSectionHeaderHeight = 15;

    explicit PaymentBaseTableViewController(QObject *parent = nullptr);

    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;

protected:
    void loadTableView() override;
};
