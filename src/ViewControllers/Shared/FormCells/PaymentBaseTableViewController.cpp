/*
 * Sets up a grouped table without platform separators and gives its sections a transparent header
 * of fixed height.
 */
#include "ViewControllers/Shared/FormCells/PaymentBaseTableViewController.h"

#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

PaymentBaseTableViewController::PaymentBaseTableViewController(QObject *parent)
    : JurvanTableViewController(pf::TableView::Style::Grouped, parent)
{
}

void PaymentBaseTableViewController::loadTableView()
{
    // The base class loads the table first, so the style set afterwards is the one that holds.
    JurvanTableViewController::loadTableView();
    tableView()->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
}

qreal PaymentBaseTableViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kSectionHeaderHeight;
}

pf::View *PaymentBaseTableViewController::tableViewViewForHeaderInSection(pf::TableView *, int)
{
    // Made anew at each call and without a parent; nothing here keeps or deletes it.
    auto *header = new SeparatorHeaderFooterView;
    header->setBackgroundColor(Qt::transparent);
    return header;
}
