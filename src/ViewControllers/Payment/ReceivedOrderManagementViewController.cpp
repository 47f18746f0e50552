/*
 * Lists a seller's received orders by status and carries out the actions chosen on them. The
 * overridden hooks give the base class its tabs, its pages of orders and a table section for an
 * order. Cells get this screen as their delegate when made, so a tap arrives with its cell, and
 * the order is read from that cell. Simple actions become a request handed to the base class, in
 * some cases behind a question; others push a screen. The detail, closing and batch screens report
 * back, and the list then reloads from its first page.
 */
#include "ViewControllers/Payment/ReceivedOrderManagementViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanOrder.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UICommon/Tables/JurvanSection.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Payment/OrderClosedDetailViewController.h"
#include "ViewControllers/Payment/OrderManagementSegmentedItem.h"
#include "ViewControllers/Payment/OrderSectionBuilder.h"
#include "ViewControllers/Payment/OrderTableViewRow.h"
#include "ViewControllers/Payment/ReceivedGroupOrderIndicatorTableViewCell.h"
#include "ViewControllers/Payment/ReceivedOrderDetailViewController.h"
#include "ViewControllers/Payment/ReceivedOrderFooterTableViewCell.h"
#include "ViewControllers/Payment/ReceivedOrderHeaderTableViewCell.h"

JV_REGISTER_VIEW_CONTROLLER(ReceivedOrderManagementViewController)

namespace {

using Orders = JurvanSDLibraryOrders;

const QString kOrderScreen = QStringLiteral("ReceivedOrderDetailViewController");
const QString kBatchScreen = QStringLiteral("ReceivedGroupOrderBatchViewController");
const QString kClosingScreen = QStringLiteral("OrderClosedDetailViewController");
const QString kReviewListScreen = QStringLiteral("ReceivedOrderReviewManagementViewController");
const QString kRefundQuestion = QStringLiteral("是否确认退款给买家？");

// The summary of a whole group purchase has type 3, while a single member's order has type 2 and
// is laid out like an ordinary one.
constexpr qint32 kGroupOrderType = 3;
constexpr qint32 kGroupBuyType = 2;

// Pairs of tab title and the status sent when its orders are fetched; the status must read as a
// number, because openGroupBatch converts it with toInt.
constexpr OrderManagementBaseViewController::Tab kTabs[] = {{"未处理", "101"}, {"已确认", "102"}, {"已完成", "103"}, {"已关闭", "104"}, {"退款处理", "105"}};

// Null for a null cell as well as for a cell without an order, so callers have one case to test.
std::shared_ptr<JurvanOrder> orderOf(ReceivedOrderFooterTableViewCell *cell)
{
    return cell ? cell->order() : nullptr;
}

QString idOf(const std::shared_ptr<JurvanOrder> &order)
{
    return order ? order->orderId : QString();
}

// Builds a screen by class name with the order id as its initializer argument. The result can be
// null, so callers test it before they observe or push anything.
std::unique_ptr<pf::ViewController> screenWithOrderId(const QString &className, const QString &orderId)
{
    ScreenRequest request;
    request.className = className;
    request.initializer = ScreenRequest::Initializer::WithOrderId;
    request.argument = orderId;
    return ScreenByName::make(request);
}

} // namespace

ReceivedOrderManagementViewController::ReceivedOrderManagementViewController(QObject *parent)
    : OrderManagementBaseViewController(parent)
{
    setTitle(Title);
}

OrderManagementBaseViewController::Items ReceivedOrderManagementViewController::makeSegmentedItems()
{
    return itemsOfTabs(kTabs);
}

// The completion is moved on into the request, so it must not be used here afterwards.
OrderManagementBaseViewController::Operation
ReceivedOrderManagementViewController::getOrdersWithStatus(const QString &status, const QString &offset, Completion completion)
{
    return Orders::getReceivedOrdersWithStatus(status, offset, kPageSize, std::move(completion));
}

// A group purchase is one summary row; the others show what was bought, at its goods' worth.
std::shared_ptr<JurvanSection> ReceivedOrderManagementViewController::sectionForOrder(const std::shared_ptr<JurvanOrder> &order)
{
    // The order must not be null, as it is read at once. The null actor below is enough because
    // the items are only tested for being there; the footer cell asks for them again with itself
    // as actor.
    if (order->type != kGroupOrderType) {
        // The action line also carries the group-buy mark of a group member's order.
        const bool hasActionLine = !order->statusItemsForSellerActor(nullptr).isEmpty() || !order->notice.isEmpty()
                                   || order->type == kGroupBuyType;
        // The header height is measured from this same order, so it must be worked out again
        // whenever the name, memo or address changes.
        return OrderSectionBuilder::sectionForOrder(
            order, {ReceivedOrderHeaderTableViewCell::ClassName, ReceivedOrderHeaderTableViewCell::heightOfOrder(order),
                    ReceivedOrderFooterTableViewCell::ClassName, OrderManagementRules::sellerTotal(*order), hasActionLine});
    }
    auto section = std::make_shared<JurvanSection>();
    // This section bypasses the builder's sectionForOrder, so it takes the builder's heights
    // itself to keep the same spacing as the other orders.
    section->headerHeight = OrderSectionBuilder::kHeaderHeight;
    section->footerHeight = OrderSectionBuilder::kFooterHeight;
    // The group cells read their order from the row.
    auto row = std::make_shared<OrderTableViewRow>();
    row->setCellClass(ReceivedGroupOrderIndicatorTableViewCell::ClassName);
    row->height = ReceivedGroupOrderIndicatorTableViewCell::heightForOrder(order);
    row->order = order;
    section->rows.append(row);
    return section;
}

void ReceivedOrderManagementViewController::didMakeCell(pf::TableViewCell *cell)
{
    // Cells of other kinds, such as the group summary, pass through untouched.
    if (auto *footer = qobject_cast<ReceivedOrderFooterTableViewCell *>(cell))
        footer->setDelegate(this);
    else if (auto *header = qobject_cast<ReceivedOrderHeaderTableViewCell *>(cell))
        header->setDelegate(this);
}

bool ReceivedOrderManagementViewController::isSelectableIndexPath(const pf::IndexPath &indexPath) const
{
    const auto order = dataForIndexPath(indexPath);
    // This test must come first: a group section has a single row, and the rule below would refuse
    // it, since row 0 is not less than 1 - 1.
    if (order && order->type == kGroupOrderType)
        return true;
    const int rows = indexPath.section() < sections().size() ? int(sections().at(indexPath.section())->rows.size()) : 0;
    // Leaves out the section's last row: with four rows, 0 to 2 can be selected and 3 cannot. A
    // section index past the end counts as no rows, and 0 < -1 refuses it too.
    return indexPath.row() < rows - 1;
}

void ReceivedOrderManagementViewController::didSelectOrderRow(const pf::IndexPath &indexPath)
{
    const auto order = dataForIndexPath(indexPath);
    if (!order)
        return;
    if (order->type == kGroupOrderType)
        openGroupBatch(order);
    else
        openOrderDetail(order);
}

// The batch screen reloads this list through its delegate and stays on top after processing
// one of its orders: the list does not also pop back to itself.
void ReceivedOrderManagementViewController::openGroupBatch(const std::shared_ptr<JurvanOrder> &order)
{
    auto batch = ScreenByName::make(kBatchScreen);
    if (!batch)
        return;
    // Properties are set by name, so these strings must match the ones the batch screen declares.
    // Title and status are those of the tab selected now.
    ScreenByName::set(batch.get(), "order", QVariant::fromValue(order));
    ScreenByName::set(batch.get(), "groupSegmentedTitle", selectedTitle());
    ScreenByName::set(batch.get(), "groupSegmentedStatus", status().toInt());
    ScreenByName::set(batch.get(), "delegate", QVariant::fromValue<QObject *>(this));
    pushScreen(std::move(batch));
}

void ReceivedOrderManagementViewController::receivedGroupOrderBatchViewControllerDidProcessSomeOrders(pf::ViewController *)
{
    reloadFirstPage();
}

void ReceivedOrderManagementViewController::openOrderDetail(const std::shared_ptr<JurvanOrder> &order)
{
    auto detail = screenWithOrderId(kOrderScreen, order->orderId);
    if (!detail)
        return;
    ScreenByName::set(detail.get(), "order", QVariant::fromValue(order));
    // Observing starts after the screen is known to exist, so a failed creation leaves no observer
    // behind, and before the push, so the screen's notification finds it in place. Here the list
    // does pop back to itself, unlike after a batch.
    observeOnce(ReceivedOrderDetailViewController::OrderDidProcessNotification, [this](const pf::Notification &) {
        reloadFirstPage();
        popBackToSelf();
    });
    pushScreen(std::move(detail));
}

// The actions.

void ReceivedOrderManagementViewController::cellDidClickConfirmButton(ReceivedOrderFooterTableViewCell *cell)
{
    // The id is copied into the request when the button is tapped, so a cell later reused for
    // another order cannot change which order is confirmed.
    processOrder(orderOf(cell), [id = idOf(orderOf(cell))](ReplyVerdict::Block c) { return Orders::confirmOrderWithOrderId(id, std::move(c)); },
                 QStringLiteral("已确认订单"));
}

void ReceivedOrderManagementViewController::cellDidClickRefundButton(ReceivedOrderFooterTableViewCell *cell)
{
    // Nothing is sent from here: the question, the order, the request and the closing text are
    // handed over together, and the request runs when it is called with its reply block.
    confirmThenProcessOrder(kRefundQuestion, orderOf(cell),
                            [id = idOf(orderOf(cell))](ReplyVerdict::Block c) { return Orders::comfirmRefundWithOrder(id, std::move(c)); },
                            RefundText);
}

void ReceivedOrderManagementViewController::cellDidClickRefuseButton(ReceivedOrderFooterTableViewCell *cell)
{
    confirmThenProcessOrder(QStringLiteral("确认拒绝退款给买家？"), orderOf(cell),
                            [id = idOf(orderOf(cell))](ReplyVerdict::Block c) { return Orders::denyRefundWithOrder(id, std::move(c)); },
                            QStringLiteral("已拒绝退款"));
}

void ReceivedOrderManagementViewController::cellDidClickCancelButton(ReceivedOrderFooterTableViewCell *cell)
{
    // Shares its question and closing text with the refund button but sends a different request,
    // so a change to either text shows in both actions.
    confirmThenProcessOrder(kRefundQuestion, orderOf(cell),
                            [id = idOf(orderOf(cell))](ReplyVerdict::Block c) {
                                return Orders::cancelOrder(id, QString(), QString(), std::move(c));
                            },
                            RefundText);
}

void ReceivedOrderManagementViewController::cellDidClickCloseButton(ReceivedOrderFooterTableViewCell *cell)
{
    const auto order = orderOf(cell);
    if (!order)
        return;
    auto closing = screenWithOrderId(kClosingScreen, order->orderId);
    if (!closing)
        return;
    // The same return path as from the order page, but bound to the closing screen's own
    // notification: reload first, then pop.
    observeOnce(OrderClosedDetailViewController::DidSubmitNotification, [this](const pf::Notification &) {
        reloadFirstPage();
        popBackToSelf();
    });
    pushScreen(std::move(closing));
}

void ReceivedOrderManagementViewController::cellDidClickCheckReviewButton(ReceivedOrderFooterTableViewCell *cell)
{
    auto reviews = ScreenByName::make(kReviewListScreen);
    if (!reviews)
        return;
    // This screen gets the order itself rather than its id, and nothing is observed, so the
    // handler arranges no reload for the return.
    ScreenByName::set(reviews.get(), "order", QVariant::fromValue(orderOf(cell)));
    pushScreen(std::move(reviews));
}

void ReceivedOrderManagementViewController::cellDidClickPhoneButton(ReceivedOrderHeaderTableViewCell *cell)
{
    const auto order = cell ? cell->order() : nullptr;
    // The number is read from the order at the moment of the tap; the header cell does not hold it
    // separately.
    const QString phone = order ? JurvanAPIUtil::stringOrNilOfData(order->buyerPhone()) : QString();
    JVSDUtilitiesAlerts::actionSheetWithPhone(phone, {})->showInView(view());
}
