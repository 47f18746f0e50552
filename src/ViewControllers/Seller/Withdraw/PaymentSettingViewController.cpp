/*
 * Shows one row per payment method and turns ticks into server requests. The table's select and
 * deselect callbacks lead to setCashPaymentEnabled or setOnlinePay, both of which end in
 * sendSwitch, and the judged reply comes back through disposeData. m_items fixes the row order,
 * while m_shop, shared with the opener, holds the accepted state. Switching online payment on
 * takes a detour through turnOnlinePaymentOnBehindGate. Ticks set from code send no request, so
 * that path has to call setOnlinePay as well.
 */
#include "ViewControllers/Seller/Withdraw/PaymentSettingViewController.h"

#include "Core/API/Commerce/JurvanSDLibrarySeller.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/Withdraw/PaymentRateViewController.h"
#include "ViewControllers/Seller/Withdraw/PaymentSettingItem.h"
#include "ViewControllers/Seller/Withdraw/PaymentSettingTableViewCell.h"
#include "ViewControllers/Seller/Withdraw/PayoutReply.h"

JV_REGISTER_VIEW_CONTROLLER(PaymentSettingViewController)

PaymentSettingViewController::PaymentSettingViewController(QObject *parent) : PaymentBaseTableViewController(parent)
{
    setTitle(Title);
}

pf::CodingPtr PaymentSettingViewController::shopRecord() const
{
    return m_shop;
}

void PaymentSettingViewController::setShopRecord(const pf::CodingPtr &record)
{
    // A record of another type, or a null one, leaves m_shop null; the screen then ticks nothing
    // and its requests carry a null shop id.
    m_shop = std::dynamic_pointer_cast<JurvanShop>(record);
}

void PaymentSettingViewController::viewDidLoad()
{
    PaymentBaseTableViewController::viewDidLoad();
    // The methods are independent, so both rows must be able to stay ticked together.
    tableView()->setAllowsMultipleSelection(true);
    selectAllIfNeeded();
}

const QList<std::shared_ptr<PaymentSettingItem>> &PaymentSettingViewController::items()
{
    if (!m_itemsBuilt) {
        // pay() is read once, on the first call, so a later change does not alter the rows of this
        // screen.
        m_itemsBuilt = true;
        m_items.append(PaymentSettingItem::cashItem());
        if (WelmAppInfoManager::defaultManager().pay())
            m_items.append(PaymentSettingItem::onlineItem());
    }
    return m_items;
}

std::optional<pf::IndexPath> PaymentSettingViewController::indexPathForItem(const std::shared_ptr<PaymentSettingItem> &item)
{
    // indexOf compares pointers, not contents, so only an object taken from m_items is found. With
    // both methods offered, the online item gives section 0, row 1; a null or unlisted item gives
    // nullopt.
    const qsizetype row = item ? items().indexOf(item) : -1;
    return row < 0 ? std::nullopt : std::optional<pf::IndexPath>(pf::IndexPath(0, int(row)));
}

void PaymentSettingViewController::selectRowOfItem(const std::shared_ptr<PaymentSettingItem> &item)
{
    if (const auto indexPath = indexPathForItem(item); indexPath && tableView())
        tableView()->selectRowAtIndexPath(*indexPath, true, pf::TableView::ScrollPosition::None);
}

std::shared_ptr<PaymentSettingItem> PaymentSettingViewController::itemOfMethod(qint32 method)
{
    std::shared_ptr<PaymentSettingItem> found;
    for (const auto &item : items())
        if (item->method == method)
            found = item;
    // Null when the method has no row, as for online payment while pay() is off; indexPathForItem
    // turns that into no path, so selectRowOfItem then does nothing.
    return found;
}

void PaymentSettingViewController::selectAllIfNeeded()
{
    items();
    // The shop is read when the posted step runs, so a record set after this call still counts.
    // The two flags are tested separately because either, both or neither may be on.
    pf::MainQueue::post(this, [this] {
        if (m_shop && m_shop->isCashPaymentEnabled)
            selectRowOfItem(itemOfMethod(PaymentSettingItem::MethodCash));
        if (m_shop && m_shop->onlinePaymentEnabled)
            selectRowOfItem(itemOfMethod(PaymentSettingItem::MethodOnline));
    });
}

void PaymentSettingViewController::setCashPaymentEnabled(bool enabled)
{
    sendSwitch(PaymentSettingItem::MethodCash, enabled);
}

void PaymentSettingViewController::setOnlinePay(bool enabled)
{
    sendSwitch(PaymentSettingItem::MethodOnline, enabled);
}

void PaymentSettingViewController::sendSwitch(qint32 method, bool enabled)
{
    PayoutReply::showBusy(view(), SettingText);
    const QString shopId = m_shop ? m_shop->formId : QString();
    QPointer<PaymentSettingViewController> self(this);
    auto done = ReplyVerdict::judging([self, method, enabled](const ReplyVerdict &verdict) {
        // Comes before the check on self, so the busy toast goes even when the screen was
        // destroyed while the request was under way.
        PayoutReply::removeBusy();
        if (self)
            self->disposeData(method, enabled, verdict);
    });
    // Cash has one call that takes the new state; online payment has separate calls for on and
    // off, hence the further branch.
    if (method == PaymentSettingItem::MethodCash)
        setActiveOperation(JurvanSDLibrarySeller::setShop(shopId, enabled, done));
    else if (enabled)
        setActiveOperation(JurvanSDLibrarySeller::enableOnlinePayWithShop(shopId, done));
    else
        setActiveOperation(JurvanSDLibrarySeller::disableOnlinePayWithShop(shopId, done));
}

void PaymentSettingViewController::disposeData(qint32 method, bool enabled, const ReplyVerdict &verdict)
{
    if (verdict.accepted()) {
        // The row already shows the new state, so only the record needs updating. A refusal does
        // the reverse: cash ticked and refused calls setRowSelected with false and leaves the
        // record alone.
        if (m_shop && method == PaymentSettingItem::MethodCash)
            m_shop->isCashPaymentEnabled = enabled;
        else if (m_shop)
            m_shop->onlinePaymentEnabled = enabled;
        PayoutReply::showOutcome(view(), SucceededText);
        return;
    }
    // The server keeps the old setting, and so do the row and the shared shop.
    setRowSelected(method, !enabled);
    PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
    PayoutReply::showOutcome(view(), verdict.messageOr(FailedText));
}

void PaymentSettingViewController::setRowSelected(qint32 method, bool selected)
{
    const auto indexPath = indexPathForItem(itemOfMethod(method));
    if (!indexPath || !tableView())
        return;
    if (selected)
        tableView()->selectRowAtIndexPath(*indexPath, false, pf::TableView::ScrollPosition::None);
    else
        tableView()->deselectRowAtIndexPath(*indexPath, false);
}

void PaymentSettingViewController::turnOnlinePaymentOnBehindGate()
{
    QPointer<PaymentSettingViewController> self(this);
    JVSDUtilitiesPhoneBinding::alertPhoneBindingIfNeededWithNavigationController(navigationController(), [self] {
        if (!self)
            return;
        // Brings this screen back to the top in case others were pushed over it meanwhile.
        if (pf::NavigationController *navigation = self->navigationController())
            navigation->popToViewController(self, true);
        // tableViewDidSelectRowAtIndexPath took the tick away before the gate, so it is put back
        // here, and the request is sent as a separate step.
        self->selectRowOfItem(self->itemOfMethod(PaymentSettingItem::MethodOnline));
        self->setOnlinePay(true);
    });
}

void PaymentSettingViewController::cellDidClickActionIdentifier(PaymentSettingTableViewCell *)
{
    // Created without a parent, so it has to be deleted below when there is no navigation
    // controller to push it on.
    auto *rates = new PaymentRateViewController;
    rates->setHidesBottomBarWhenPushed(true);
    if (pf::NavigationController *navigation = navigationController())
        navigation->pushViewController(rates, true);
    else
        delete rates;
}

int PaymentSettingViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(items().size());
}

pf::TableViewCell *PaymentSettingViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                const pf::IndexPath &indexPath)
{
    // The cast is unchecked and relies on the cells under DefaultCellIdentifier being
    // PaymentSettingTableViewCell. The delegate is set once, on creation, but the item on each
    // pass, since a reused cell may have shown another row.
    auto *cell = static_cast<PaymentSettingTableViewCell *>(tableView->dequeueReusableCell(DefaultCellIdentifier));
    if (!cell) {
        cell = new PaymentSettingTableViewCell(0, DefaultCellIdentifier);
        cell->setDelegate(this);
    }
    if (indexPath.row() >= 0 && indexPath.row() < items().size())
        cell->setItem(items().at(indexPath.row()));
    return cell;
}

qreal PaymentSettingViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView,
                                                                     const pf::IndexPath &indexPath)
{
    if (indexPath.row() < 0 || indexPath.row() >= items().size())
        return 0;
    return PaymentSettingTableViewCell::heightForItem(items().at(indexPath.row()), tableView->bounds().width());
}

void PaymentSettingViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                    const pf::IndexPath &indexPath)
{
    const auto item = indexPath.row() < items().size() ? items().at(indexPath.row()) : nullptr;
    if (!item)
        return;
    if (item->method == PaymentSettingItem::MethodCash) {
        setCashPaymentEnabled(true);
        return;
    }
    // Switching on waits for the phone gate; the row is ticked only once it passes.
    tableView->deselectRowAtIndexPath(indexPath, false);
    turnOnlinePaymentOnBehindGate();
}

void PaymentSettingViewController::tableViewDidDeselectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const auto item = indexPath.row() < items().size() ? items().at(indexPath.row()) : nullptr;
    if (!item)
        return;
    if (item->method == PaymentSettingItem::MethodCash)
        setCashPaymentEnabled(false);
    else
        setOnlinePay(false);
}
