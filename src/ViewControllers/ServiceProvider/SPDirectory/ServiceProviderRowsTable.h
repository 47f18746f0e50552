#pragma once

#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/ServiceProvider/SPDirectory/ServiceProviderListRules.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCellDelegate.h"

class JVBaseViewController;

// The table side the provider lists share: one card row per provider of their rules, the card's
// fixed height, hairline section gaps, and the card's phone button offering the call from the
// screen. The screens add what differs (selection, display, paging).
class ServiceProviderRowsTable : public pf::TableViewDataSource,
                                 public pf::TableViewDelegate,
                                 public JurvanShopCellDelegate
{
public:
    explicit ServiceProviderRowsTable(JVBaseViewController *screen) : m_screen(screen) {}

    const ServiceProviderListRules &rules() const { return m_rules; }

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;

    void shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType) override;

protected:
    ServiceProviderListRules &rowRules() { return m_rules; }

private:
    JVBaseViewController *m_screen;
    ServiceProviderListRules m_rules;
};
