/*
 * Fills a provider table from its rules and turns a tap on a card's phone button into a call
 * offer. The rules hold the rows; the screen serves as host for the phone sheet.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/ServiceProviderRowsTable.h"

#include "Core/Model/JurvanServiceProvider.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/ServiceProvider/SPDirectory/SPPhoneCall.h"
#include "ViewControllers/ServiceProvider/SPDirectory/SPShopRowCell.h"

namespace {

constexpr qreal kSectionGap = 0.1;

} // namespace

int ServiceProviderRowsTable::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return m_rules.count();
}

pf::TableViewCell *ServiceProviderRowsTable::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                            const pf::IndexPath &indexPath)
{
    // Passes this object as delegate, which is how the card's phone taps get here.
    SPShopRowCell *cell = SPShopRowCell::dequeue(tableView, this);
    // Set for new and reused rows alike, so a reused card does not keep its former provider. A row
    // outside the list yields null.
    cell->card()->setServiceProvider(m_rules.providerAt(indexPath.row()));
    return cell;
}

qreal ServiceProviderRowsTable::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return SPShopRowCell::kRowHeight;
}

qreal ServiceProviderRowsTable::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kSectionGap;
}

qreal ServiceProviderRowsTable::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kSectionGap;
}

void ServiceProviderRowsTable::shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell,
                                                                              quint32 accessoryType)
{
    auto *card = qobject_cast<JurvanSPShopCell *>(cell);
    // Other accessories, other kinds of card and cards without a provider are ignored.
    if (accessoryType != JurvanShopCell::AccessoryPhone || !card || !card->serviceProvider())
        return;
    // The provider is read from the card rather than by row, so the call goes to the one displayed
    // even if the list has changed since.
    SPPhoneCall::offer(m_screen, card->serviceProvider()->spTel, card->serviceProvider()->spId);
}
