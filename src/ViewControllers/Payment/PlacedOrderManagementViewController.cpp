/*
 * Lists the buyer's orders by status and turns taps on them into requests or new screens. Each
 * order becomes one section, and didMakeCell makes this controller the delegate of the section's
 * action line, so button taps arrive in the cellDidClick methods. Refund, cancel, confirm and
 * finish ask the buyer first through confirmThenProcessOrder, while the others open a sheet, a
 * screen or the sharing flow. A screen that can change an order is observed before it is pushed,
 * and its notification reloads the first page.
 */
#include "ViewControllers/Payment/PlacedOrderManagementViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/Commerce/PendingOrderPlacings.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductInfo.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UICommon/Tables/JurvanSection.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenHandOff.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Payment/ComplainDetailViewController.h"
#include "ViewControllers/Payment/FormConfirmNotifications.h"
#include "ViewControllers/Payment/OrderHeaderTableViewCell.h"
#include "ViewControllers/Payment/OrderManagementSegmentedItem.h"
#include "ViewControllers/Payment/OrderSectionBuilder.h"
#include "ViewControllers/Payment/PlacedOrderDetailViewController.h"
#include "ViewControllers/Payment/PlacedOrderFooterTableViewCell.h"
#include "ViewControllers/Payment/PlacedOrderSharing.h"
#include "ViewControllers/ScreenHandOffs/OrderOpening.h"
#include "ViewControllers/ScreenHandOffs/PortalNotifications.h"

JV_REGISTER_VIEW_CONTROLLER(PlacedOrderManagementViewController)

namespace {

using Orders = JurvanSDLibraryOrders;

// These strings are class names looked up at run time, so the compiler does not notice when a
// screen is renamed. A failed lookup shows up as a null screen, which has to be tested before a
// property is set on it.
const QString kShopScreen = QStringLiteral("ShopDetailViewController");
const QString kOrderScreen = QStringLiteral("PlacedOrderDetailViewController");
const QString kPaymentScreen = QStringLiteral("OrderOnlinePaymentViewController");
const QString kListComplainScreen = QStringLiteral("ComplainDetailViewController");
const QString kReviewListScreen = QStringLiteral("PlacedOrderReviewManagementViewController");
const QString kReviewEditorScreen = QStringLiteral("PlacedOrderReviewEditingViewController");
const QString kListReviewDetailScreen = QStringLiteral("PlacedOrderReviewDetailViewController");
const QString kListConversationScreen = QStringLiteral("PublicViewController");


constexpr qint32 kPersonConversation = 1;
constexpr qint32 kListBackButton = 1;

constexpr OrderManagementBaseViewController::Tab kTabs[] = {{"全部订单", ""}, {"进行中", "201"}, {"待评价", "204"}, {"退款中", "202"}, {"已关闭", "203"}};

// Gives null for a missing cell as well as for a cell without an order, so callers need a single
// check.
std::shared_ptr<JurvanOrder> orderOf(PlacedOrderFooterTableViewCell *cell)
{
    return cell ? cell->order() : nullptr;
}

// The screen is handed a pointer to the same order object the list holds, not a copy of its data.
// The result is null when the screen could not be made.
std::unique_ptr<pf::ViewController> screenWithOrder(const QString &className, const std::shared_ptr<JurvanOrder> &order)
{
    auto screen = ScreenByName::make(className);
    if (screen)
        ScreenByName::set(screen.get(), "order", QVariant::fromValue(order));
    return screen;
}

} // namespace

PlacedOrderManagementViewController::PlacedOrderManagementViewController(QObject *parent)
    : OrderManagementBaseViewController(parent), m_sharing(new PlacedOrderSharing(this))
{
    setTitle(Title);
}

OrderManagementBaseViewController::Items PlacedOrderManagementViewController::makeSegmentedItems()
{
    return itemsOfTabs(kTabs);
}

OrderManagementBaseViewController::Operation
PlacedOrderManagementViewController::getOrdersWithStatus(const QString &status, const QString &offset, Completion completion)
{
    return Orders::getPlacedOrdersWithStatus(status, offset, kPageSize, std::move(completion));
}

// The order must not be null. Its buttons are asked for with a null actor because only their
// presence matters here; the footer cell asks again with itself as the actor that receives the
// taps. An order with a notice but no button still gets its line.
std::shared_ptr<JurvanSection> PlacedOrderManagementViewController::sectionForOrder(const std::shared_ptr<JurvanOrder> &order)
{
    // An order without a button or a notice (one the seller confirmed, say) gets no empty band.
    const bool hasActionLine = !order->statusItemsForBuyerActor(nullptr).isEmpty() || !order->notice.isEmpty();
    return OrderSectionBuilder::sectionForOrder(order, {OrderHeaderTableViewCell::ClassName, OrderHeaderTableViewCell::height(),
                                                        PlacedOrderFooterTableViewCell::ClassName,
                                                        OrderManagementRules::buyerTotal(*order), hasActionLine});
}

void PlacedOrderManagementViewController::didMakeCell(pf::TableViewCell *cell)
{
    // The cast gives null for the other kinds of cell, which are left alone. A footer without this
    // delegate would show its buttons, but tapping them would do nothing.
    if (auto *footer = qobject_cast<PlacedOrderFooterTableViewCell *>(cell))
        footer->setDelegate(this);
}

// Every row but the action line opens something.
bool PlacedOrderManagementViewController::isSelectableIndexPath(const pf::IndexPath &indexPath) const
{
    // A section index past the end counts as zero rows, so the test below becomes row < -1 and
    // fails instead of reading outside the list.
    const int rows = indexPath.section() < sections().size() ? int(sections().at(indexPath.section())->rows.size()) : 0;
    return indexPath.row() < rows - 1;
}

// An order whose placing's outcome was lost is settled once the buyer's list shows it.
void PlacedOrderManagementViewController::didShowFirstPage(const OrderPageReply &page)
{
    PendingOrderPlacings().settle(page);
}

void PlacedOrderManagementViewController::didSelectOrderRow(const pf::IndexPath &indexPath)
{
    const auto order = dataForIndexPath(indexPath);
    if (!order)
        return;
    // The row's position alone decides the target, so a row inserted above the shop line would
    // break this mapping.
    if (indexPath.row() == 0)
        openShop(order);
    else
        openOrderDetail(order);
}

void PlacedOrderManagementViewController::openShop(const std::shared_ptr<JurvanOrder> &order)
{
    // The shop is opened by the form id of the order's item, so without an item there is nothing
    // to open.
    if (!order->item)
        return;
    ScreenRequest request;
    request.className = kShopScreen;
    request.initializer = ScreenRequest::Initializer::WithFormId;
    request.argument = order->item->formId;
    auto shop = ScreenByName::make(request);
    if (!shop)
        return;
    // An order placed in the shop only refreshes the list underneath; the buyer stays in the shop,
    // unlike in openOrderDetail, where the handler also pops back.
    observeOnce(ShopDetailViewControllerDidPlaceOrderNotification, [this](const pf::Notification &) { reloadFirstPage(); });
    pushScreen(std::move(shop));
}

void PlacedOrderManagementViewController::openOrderDetail(const std::shared_ptr<JurvanOrder> &order)
{
    ScreenRequest request;
    request.className = kOrderScreen;
    request.initializer = ScreenRequest::Initializer::WithOrderId;
    request.argument = order->orderId;
    // The second field of the opening says whether the order was placed just now: false for an
    // order picked from the list, true in didPlaceOrder.
    auto detail = ScreenHandOff::open(request, OrderOpening{order, false});
    // Leaves before observeOnce, so that no observer stays behind for a page that was never
    // opened.
    if (!detail)
        return;
    // An action done on the order's page can move the order to another status, so the list is
    // loaded again and the page is closed over it.
    observeOnce(PlacedOrderDetailViewController::OrderDidProcessNotification, [this](const pf::Notification &) {
        reloadFirstPage();
        popBackToSelf();
    });
    pushScreen(std::move(detail));
}

// Actions with a request.

void PlacedOrderManagementViewController::cellDidClickRefundButton(PlacedOrderFooterTableViewCell *cell)
{
    // The order is read from the cell at once and the request keeps its own copy of the id. By the
    // time the buyer has answered the question, the table may have reused the cell for another
    // order. The cancel, confirm and finish actions follow the same pattern.
    const auto order = orderOf(cell);
    confirmThenProcessOrder(QStringLiteral("是否申请退款？"), order,
                            [id = order ? order->orderId : QString()](ReplyVerdict::Block c) { return Orders::applyRefundWithOrder(id, std::move(c)); },
                            QStringLiteral("已经提交退款申请"));
}

void PlacedOrderManagementViewController::cellDidClickCancelButton(PlacedOrderFooterTableViewCell *cell)
{
    const auto order = orderOf(cell);
    confirmThenProcessOrder(QStringLiteral("是否确认取消订单？"), order,
                            [id = order ? order->orderId : QString()](ReplyVerdict::Block c) {
                                return Orders::cancelOrder(id, QString(), QString(), std::move(c));
                            },
                            QStringLiteral("取消订单成功"));
}

void PlacedOrderManagementViewController::cellDidClickConfirmPayButton(PlacedOrderFooterTableViewCell *cell)
{
    const auto order = orderOf(cell);
    confirmThenProcessOrder(QStringLiteral("确认后将无法再退款，是否确认收货？"), order,
                            [id = order ? order->orderId : QString()](ReplyVerdict::Block c) { return Orders::confirmPostWithOrder(id, std::move(c)); },
                            QStringLiteral("已付款给商家"));
}

void PlacedOrderManagementViewController::cellDidClickFinishButton(PlacedOrderFooterTableViewCell *cell)
{
    const auto order = orderOf(cell);
    // Sends the same confirmPostWithOrder request as cellDidClickConfirmPayButton; just the
    // question and the success text differ. A change to that request therefore concerns both
    // buttons.
    confirmThenProcessOrder(QStringLiteral("是否确认完成这笔订单？"), order,
                            [id = order ? order->orderId : QString()](ReplyVerdict::Block c) { return Orders::confirmPostWithOrder(id, std::move(c)); },
                            QStringLiteral("订单已完成"));
}

// Actions that open another screen.

void PlacedOrderManagementViewController::cellDidClickRevertButton(PlacedOrderFooterTableViewCell *cell)
{
    // No request is sent for this action: the buyer is offered a phone call or a message to the
    // seller instead.
    const auto order = orderOf(cell);
    if (!order)
        return;
    auto *sheet = new pf::ActionSheet(ContactTitle, nullptr, QStringLiteral("取消"), QString(), {PhoneTitle, MessageTitle});
    // The sheet may be dismissed after this controller is gone, so the handler checks a QPointer
    // rather than using a bare this. The order is captured as a shared pointer and stays alive as
    // long as the handler does.
    QPointer<PlacedOrderManagementViewController> self(this);
    sheet->setDismissHandler([self, sheet, order](int index) {
        if (!self || !order->item)
            return;
        // The offsets follow the order of the titles given to the sheet: if the first other button
        // has index 1, then 1 is the phone and 2 the message. Other indexes, such as that of the
        // cancel button, do nothing.
        if (index == sheet->firstOtherButtonIndex())
            self->callWithTelNumber(order->item->owner ? order->item->owner->tel : QString(), order->item->formId);
        else if (index == sheet->firstOtherButtonIndex() + 1)
            self->messageWithOwnerOf(order);
    });
    sheet->showInView(view());
}

// A placed call is recorded for the shop; a call without a number or shop id is not.
void PlacedOrderManagementViewController::callWithTelNumber(const QString &tel, const QString &shopId)
{
    // The strings are captured by value because the callback can run after this method has
    // returned.
    JVSDUtilitiesAlerts::actionSheetWithPhone(tel, [tel, shopId] {
        if (!tel.isEmpty() && !shopId.isEmpty())
            JurvanSDLibraryShops::recordFormPhoneCalledWithFormId(shopId, tel);
    })->showInView(view());
}

void PlacedOrderManagementViewController::messageWithOwnerOf(const std::shared_ptr<JurvanOrder> &order)
{
    // The item, its owner or the owner's user may each be missing; in all three cases owner is
    // null and no conversation opens.
    const auto owner = order->item && order->item->owner ? order->item->owner->user : nullptr;
    if (!owner)
        return;
    auto conversation = ScreenByName::make(kListConversationScreen);
    if (!conversation)
        return;
    // With the person type set below, the task id is a user id, here that of the shop's owner and
    // not the id of the order or shop.
    ScreenByName::set(conversation.get(), "taskId", owner->userId);
    ScreenByName::set(conversation.get(), "taskType", kPersonConversation);
    ScreenByName::set(conversation.get(), "leftNaviButtonType", kListBackButton);
    conversation->setTitle(owner->userName);
    pushScreen(std::move(conversation));
}

void PlacedOrderManagementViewController::cellDidClickContinueButton(PlacedOrderFooterTableViewCell *cell)
{
    auto payment = screenWithOrder(kPaymentScreen, orderOf(cell));
    if (!payment)
        return;
    // Registered before the push, so the notification cannot come before there is a listener.
    observeOnce(OrderOnlinePaymentViewControllerDidPlaceOrderNotification, [this](const pf::Notification &notification) { didPlaceOrder(notification); });
    pushScreen(std::move(payment));
}

// The paid order's page takes the payment's place at once, so going back from it leads here.
void PlacedOrderManagementViewController::didPlaceOrder(const pf::Notification &notification)
{
    reloadFirstPage();
    // A notification that carries no order gives a null pointer here, which is why the order id
    // below is guarded.
    const auto order = notification.object().value<std::shared_ptr<JurvanOrder>>();
    ScreenRequest request;
    request.className = kOrderScreen;
    request.initializer = ScreenRequest::Initializer::WithOrderId;
    request.argument = order ? order->orderId : QString();
    auto detail = ScreenHandOff::open(request, OrderOpening{order, true});
    // Has to be set before the next statement, which moves the page away and leaves detail empty.
    if (detail)
        detail->setHidesBottomBarWhenPushed(true);
    FramePresenter::stackAbove(std::move(detail), this);
}

void PlacedOrderManagementViewController::cellDidClickComplainButton(PlacedOrderFooterTableViewCell *cell)
{
    auto complaint = screenWithOrder(kListComplainScreen, orderOf(cell));
    if (!complaint)
        return;
    // Once the complaint is sent its screen has no further use, so the handler closes it as well
    // as refreshing the order behind it.
    observeOnce(ComplainDetailViewController::DidComplainNotification, [this](const pf::Notification &) {
        reloadFirstPage();
        popBackToSelf();
    });
    pushScreen(std::move(complaint));
}

void PlacedOrderManagementViewController::cellDidClickRequestReviewButton(PlacedOrderFooterTableViewCell *cell)
{
    // openReviews uses the order without a check, so a null one has to be stopped here.
    if (const auto order = orderOf(cell))
        openReviews(order, true);
}

void PlacedOrderManagementViewController::cellDidClickCheckReviewButton(PlacedOrderFooterTableViewCell *cell)
{
    if (const auto order = orderOf(cell))
        openReviews(order, false);
}

// One product line opens its editor or review at once; more open the order's review list. A
// review written there reloads the list too, so the reviewed order leaves "待评价".
void PlacedOrderManagementViewController::openReviews(const std::shared_ptr<JurvanOrder> &order, bool reviewing)
{
    const auto lines = order->amountedProductInfos();
    // The reload is queued on the main queue instead of being run inside the notification handler.
    // Both kinds of review notification below share it.
    const auto reload = [this](const pf::Notification &) { pf::MainQueue::post(this, [this] { reloadFirstPage(); }); };
    // No lines at all also lead to the list, not just two or more. Past this branch there is
    // exactly one line, which makes the later lines.first() valid.
    if (lines.size() != 1) {
        auto list = screenWithOrder(kReviewListScreen, order);
        if (list && reviewing)
            observeOnce(PlacedOrderReviewEditingViewControllerDidReviewNotification, reload);
        pushScreen(std::move(list));
        return;
    }
    auto screen = screenWithOrder(reviewing ? kReviewEditorScreen : kListReviewDetailScreen, order);
    if (!screen)
        return;
    ScreenByName::set(screen.get(), "productInfo", QVariant::fromValue(lines.first()));
    // The editor reports a written review and the detail page a removed one, so the notification
    // must be chosen by the same flag as the screen above.
    observeOnce(reviewing ? PlacedOrderReviewEditingViewControllerDidReviewNotification : PlacedOrderReviewDetailViewControllerDidRemoveNotification, reload);
    pushScreen(std::move(screen));
}

void PlacedOrderManagementViewController::cellDidClickShareButton(PlacedOrderFooterTableViewCell *cell)
{
    // Nothing is confirmed or pushed here; the sharing object runs the whole flow.
    m_sharing->shareOrder(orderOf(cell));
}
