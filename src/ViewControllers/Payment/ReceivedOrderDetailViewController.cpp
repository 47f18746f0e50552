/*
 * Shows a received order to its seller and carries out the seller's actions on it.
 * reloadDataSource builds the table sections from the current order, and reloadBottomBar asks the
 * order for the buttons of its status, with this controller as their target. Confirming,
 * refunding, refusing and cancelling go through process, some after a question, and the reply ends
 * in didProcessOrderWithData; closing runs on a separate screen that reports back by notification.
 * After a success the order is fetched again, and m_processing blocks further actions until the
 * bar is rebuilt.
 */
#include "ViewControllers/Payment/ReceivedOrderDetailViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Payment/OrderClosedDetailViewController.h"
#include "ViewControllers/Payment/OrderColors.h"
#include "ViewControllers/Payment/OrderCommonTableViewCell.h"
#include "ViewControllers/Payment/OrderDynamicTableViewCell.h"
#include "ViewControllers/Payment/OrderGroupBuyingTableViewCell.h"
#include "ViewControllers/Payment/OrderGroupInfoRow.h"
#include "ViewControllers/Payment/OrderProductRows.h"
#include "ViewControllers/Payment/OrderScreenRegistration.h"
#include "ViewControllers/Payment/ProductHeaderView.h"
#include "ViewControllers/Shared/FormCells/OrderBottomBar.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"
#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

namespace {

JV_REGISTER_ORDER_VIEW_CONTROLLER(ReceivedOrderDetailViewController)

const QString kClosedNotification = OrderClosedDetailViewController::DidSubmitNotification;
// Both screens are made by name and given their values as named properties, so their classes need
// not be known here.
const QString kReviewScreen = QStringLiteral("ReceivedOrderReviewManagementViewController");
const QString kConversationScreen = QStringLiteral("PublicViewController");
constexpr int kOneUserConversation = 1;
constexpr int kBackButton = 1;
// A zero header would take the table's default height.
constexpr qreal kNoHeader = 0.01;
constexpr qreal kSeparatorFooterHeight = 10;
constexpr qreal kLastFooterHeight = 50;

std::shared_ptr<JurvanSection> detailSection(qreal headerHeight)
{
    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = headerHeight;
    return section;
}

// Sets the footer view and its height together. The facts section at the end sets a height without
// a view and so leaves plain space below it.
void addSeparatorFooter(JurvanSection &section)
{
    auto *footer = new SeparatorHeaderFooterView;
    footer->setBackgroundColor(Qt::transparent);
    section.setFooterView(footer);
    section.footerHeight = kSeparatorFooterHeight;
}

// Gives the row the common cell's fixed height. A row whose text may wrap has to replace both the
// cell class and the height afterwards, as the closing reason does.
std::shared_ptr<JurvanRow> factRow(const QString &title, const QString &value)
{
    auto row = std::make_shared<JurvanRow>();
    row->setCellClass(OrderCommonTableViewCell::ClassName);
    row->height = OrderCommonTableViewCell::height();
    row->text = title;
    row->detailText = value;
    return row;
}

AttributedText orangeText(const QString &text)
{
    return AttributedText(text, {{AttributedText::ForegroundColorAttribute, OrderOrangeColor}});
}

} // namespace

ReceivedOrderDetailViewController::ReceivedOrderDetailViewController(QObject *parent)
    : OrderDetailBaseViewController(parent)
{
}

ReceivedOrderDetailViewController::~ReceivedOrderDetailViewController()
{
    // The observer added in closeButtonTapped captures a bare this, so it must not outlive the
    // controller.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void ReceivedOrderDetailViewController::viewDidLoad()
{
    OrderDetailBaseViewController::viewDidLoad();
    // An order that was handed in needs just its buttons here; with an id alone, the order is
    // loaded through the pull-to-refresh path. With neither, no load is started here.
    if (order())
        reloadBottomBar();
    else if (!orderId().isEmpty())
        pullTableViewToRefresh();
}

void ReceivedOrderDetailViewController::reloadDataSource()
{
    OrderDetailBaseViewController::reloadDataSource();
    // The section builders below dereference order() without a check of their own and rely on this
    // one. The order of the calls is the order of the sections on screen.
    if (!order())
        return;
    addProductSection();
    addBuyerSection();
    // Type 2 is the one type that gets the group section, placed between the buyer's form and the
    // facts.
    if (order()->type == 2)
        addGroupSection();
    addFactsSection();
}

void ReceivedOrderDetailViewController::addProductSection()
{
    auto *header = new ProductHeaderView;
    header->setOrder(*order(), false);
    // Measured after setOrder, so that the section's header height fits the content of this order.
    auto section = detailSection(header->sizeThatFits(QSizeF()).height());
    section->setHeaderView(header);
    section->rows = OrderProductRows::rowsOf(*order());
    addSeparatorFooter(*section);
    dataSource().addSectionDataSource(section);
}

void ReceivedOrderDetailViewController::addBuyerSection()
{
    const JurvanOrder &shown = *order();
    auto section = detailSection(kNoHeader);
    // Leaves the height open, because it depends on the table's width and is filled in for all
    // rows further down. The accessory type later decides whether a tap on the row's button calls
    // or messages the buyer.
    const auto addRow = [&section](const QString &title, const QString &value, qint64 accessory) {
        auto row = std::make_shared<JurvanRow>();
        row->setCellClass(OrderDynamicTableViewCell::ClassName);
        row->text = title;
        row->detailText = value;
        row->accessoryType = accessory;
        section->rows.append(row);
    };
    // The account name stands in when the form carries no name of its own; the check keeps the
    // name from appearing twice. Without a buyer the row stays, with an empty value.
    if (!shown.containsBuyerNameData())
        addRow(JurvanOrder::hintTextOfName(), shown.buyer ? shown.buyer->userName : QString(), 0);
    for (const QString &key : shown.sortedDataKeys()) {
        const QString title = JurvanOrder::hintTextForKey(key);
        // A null title marks a key that is not shown. The test is for null, not for empty, so a
        // key with an empty but non-null title would still get a row.
        if (!title.isNull())
            addRow(title, JurvanAPIUtil::stringOrNilOfData(shown.dataValueForKey(key)),
                   JurvanOrder::accessoryTypeForKey(key));
    }
    // Wrapping, and with it the row height, depends on the width. Without a table view the width
    // of the screen's application frame is used.
    const qreal width = tableView() ? tableView()->bounds().width() : pf::Screen::main().applicationFrame().width();
    for (const std::shared_ptr<JurvanRow> &row : section->rows)
        row->height = OrderDynamicTableViewCell::heightForRow(row, width);
    addSeparatorFooter(*section);
    dataSource().addSectionDataSource(section);
}

void ReceivedOrderDetailViewController::addGroupSection()
{
    auto row = std::make_shared<OrderGroupInfoRow>();
    row->setCellClass(OrderGroupBuyingTableViewCell::ClassName);
    row->groupInfo = order()->groupInfo;
    // Without group info the row is kept at height 0, so the section and its separator are present
    // either way.
    row->height = row->groupInfo ? OrderGroupBuyingTableViewCell::heightOfGroupInfo(*row->groupInfo) : 0;
    auto section = detailSection(kNoHeader);
    section->rows.append(row);
    addSeparatorFooter(*section);
    dataSource().addSectionDataSource(section);
}

void ReceivedOrderDetailViewController::addFactsSection()
{
    const JurvanOrder &shown = *order();
    auto section = detailSection(kNoHeader);
    section->footerHeight = kLastFooterHeight;
    section->rows.append(factRow(QStringLiteral("订单号"), shown.orderId));
    const QString created = JVSDUtilities::stringFromDate(shown.createTime, QString());
    // When the creation time yields no text, the row still appears and reads 无.
    section->rows.append(factRow(QStringLiteral("下单时间"), created.isEmpty() ? QStringLiteral("无") : created));
    if (!shown.payStatusMessage.isEmpty()) {
        auto row = factRow(QStringLiteral("支付方式"), shown.payStatusMessage);
        // The attributed text adds the colour, while detailText keeps the same words in plain
        // form.
        row->attributedDetailText = orangeText(shown.payStatusMessage);
        section->rows.append(row);
    }
    // Home delivery wins if both ways are set, and with neither the row is left out.
    if (shown.toHome() || shown.selfFetch()) {
        const QString way = shown.toHome() ? QStringLiteral("商家配送") : QStringLiteral("到店自提");
        auto row = factRow(QStringLiteral("配送方式"), way);
        row->attributedDetailText = orangeText(way);
        section->rows.append(row);
    }
    // Either text is enough for the row. A reason 缺货 with a memo 下周补货 reads 缺货, two spaces, then
    // 下周补货.
    if (!shown.reason.isEmpty() || !shown.sellerMemo.isEmpty()) {
        const QString memo = shown.sellerMemo.isEmpty() ? QString() : QStringLiteral("  ") + shown.sellerMemo;
        auto row = factRow(QStringLiteral("关闭理由"), shown.reason + memo);
        // Reason and memo can be long, so the row moves from the fixed-height cell to the one that
        // is measured. Class and bold title are set before heightForRow is called, so that the
        // measured row is the one shown.
        row->setCellClass(OrderDynamicTableViewCell::ClassName);
        row->attributedText = AttributedText(row->text, {{AttributedText::FontAttribute, pf::Font::boldSystem(13)}});
        const qreal width = tableView() ? tableView()->bounds().width() : pf::Screen::main().applicationFrame().width();
        row->height = OrderDynamicTableViewCell::heightForRow(row, width);
        section->rows.append(row);
    }
    dataSource().addSectionDataSource(section);
}

void ReceivedOrderDetailViewController::reloadBottomBar()
{
    QList<OrderActionItem> items;
    // The order decides which actions its status offers the seller; their taps arrive at the
    // OrderActor methods of this controller. No order, or a status without actions, gives an empty
    // list and hides the bar.
    if (order())
        items = order()->statusBottomItemsForSellerActor(this);
    bottomBar()->setBarButtonItems(items);
    bottomBar()->setHidden(items.isEmpty());
    // Ends the lock that orderDidChange leaves in place after a success: the new buttons belong to
    // the current order and may be used.
    setProcessing(false);
    OrderDetailBaseViewController::reloadBottomBar();
}

// Changes the flag and the buttons together. The flag is needed besides the disabled buttons,
// because an action can also start from a question that is already open.
void ReceivedOrderDetailViewController::setProcessing(bool processing)
{
    m_processing = processing;
    bottomBar()->buttonItemView()->setEnabled(!processing);
}

void ReceivedOrderDetailViewController::closeButtonTapped(const OrderActionItem &)
{
    if (m_processing || !order() || !navigationController())
        return;
    auto &center = pf::NotificationCenter::defaultCenter();
    // Removing before adding keeps a single observer when the close screen is opened, left without
    // submitting and opened again; otherwise one submission would run didSubmit several times.
    center.removeObserver(this, kClosedNotification);
    center.addObserver(this, kClosedNotification, [this](const pf::Notification &) { didSubmit(); });
    navigationController()->pushViewController(new OrderClosedDetailViewController(order()->orderId), true);
}

void ReceivedOrderDetailViewController::didSubmit()
{
    // The observer serves one submission. Left in place, it would also react to a later one made
    // from another order's detail.
    pf::NotificationCenter::defaultCenter().removeObserver(this, kClosedNotification);
    // The opener may take the seller back to its list here; otherwise the seller comes back here.
    pf::NotificationCenter::defaultCenter().post(OrderDidProcessNotification);
    // The stack is looked at only after posting, since a receiver may have changed it; popping to
    // a controller that is no longer on it must not be tried.
    if (pf::NavigationController *stack = navigationController(); stack && stack->viewControllers().contains(this))
        stack->popToViewController(this, true);
    orderDidChange();
}

void ReceivedOrderDetailViewController::confirmButtonTapped(const OrderActionItem &)
{
    // Runs at once, whereas refunding, refusing and cancelling first ask the seller.
    process(&JurvanSDLibraryOrders::confirmOrderWithOrderId, ConfirmedText);
}

void ReceivedOrderDetailViewController::refundButtonTapped(const OrderActionItem &)
{
    askThenProcess(RefundQuestion, &JurvanSDLibraryOrders::comfirmRefundWithOrder, RefundedText);
}

void ReceivedOrderDetailViewController::refuseButtonTapped(const OrderActionItem &)
{
    askThenProcess(RefuseQuestion, &JurvanSDLibraryOrders::denyRefundWithOrder, RefusedText);
}

void ReceivedOrderDetailViewController::cancelButtonTapped(const OrderActionItem &)
{
    // Cancelling returns the buyer's money, so it shares the question and the success text of a
    // refund. The lambda fits cancelOrder, which takes two more texts, to the Request signature
    // and leaves both empty.
    askThenProcess(
        RefundQuestion,
        [](const QString &orderId, ReplyVerdict::Block block) {
            return JurvanSDLibraryOrders::cancelOrder(orderId, QString(), QString(), std::move(block));
        },
        RefundedText);
}

void ReceivedOrderDetailViewController::checkReviewButtonTapped(const OrderActionItem &)
{
    // Owned here until it is pushed, so an early return destroys the unused screen; release() then
    // gives it to the navigation controller.
    auto reviews = ScreenByName::make(kReviewScreen);
    if (!reviews || !order() || !navigationController())
        return;
    ScreenByName::set(reviews.get(), "order", QVariant::fromValue(order()));
    navigationController()->pushViewController(reviews.release(), true);
}

void ReceivedOrderDetailViewController::askThenProcess(const QString &question, const Request &request,
                                                       const QString &succeedText)
{
    if (m_processing || !order())
        return;
    // The controller may be gone by the time the seller answers, so the alert's block holds a
    // guarded pointer instead of this.
    QPointer<ReceivedOrderDetailViewController> self(this);
    BlockAlert::show(QString(), question, {QStringLiteral("取消"), {}},
                     {{QStringLiteral("确认"), [self, request, succeedText] {
                           // process tests m_processing and the order again, because both may have
                           // changed while the question was open.
                           if (self)
                               self->process(request, succeedText);
                       }}});
}

void ReceivedOrderDetailViewController::process(const Request &request, const QString &succeedText)
{
    if (m_processing || !order())
        return;
    // Locked before the request is made: a second tap finds the flag set, and even a reply
    // delivered immediately would unlock after the lock, not before it.
    setProcessing(true);
    JVSDUtilitiesToast::showToastInView(view(), ProcessingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<ReceivedOrderDetailViewController> self(this);
    // The request gets the id of the order as it is now. The reply block holds a guarded pointer,
    // as the screen can be closed while the request is under way.
    setActiveOperation(request(order()->orderId, [self, succeedText](const ReplyVerdict &verdict) {
        // Comes before the test of self, so the progress toast disappears even when the screen has
        // gone.
        JVSDUtilitiesToast::removeToastFromParentView();
        if (self)
            self->didProcessOrderWithData(verdict, succeedText);
    }));
}

void ReceivedOrderDetailViewController::didProcessOrderWithData(const ReplyVerdict &verdict,
                                                                const QString &succeedText)
{
    if (!verdict.accepted()) {
        // A refused or failed request unlocks the buttons so the seller can try again. Nothing is
        // posted and nothing is fetched, unlike after a success.
        setProcessing(false);
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict));
        JVSDUtilitiesToast::showToastInView(view(), verdict.failureText(ProcessFailedText),
                                            JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // Posted now, not when the toast ends: a later toast would drop it and the list would go on
    // offering an action that has been done.
    JVSDUtilitiesToast::showToastInView(view(), succeedText, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
    pf::NotificationCenter::defaultCenter().post(OrderDidProcessNotification);
    // m_processing is still set here and stays so: the buttons on screen belong to the status that
    // has just been left.
    orderDidChange();
}

// The order's status has changed on the server: fetch it again so that no action of the old
// status stays offered; the bar stays disabled until it arrives.
void ReceivedOrderDetailViewController::orderDidChange()
{
    if (!order())
        return;
    // Already set when coming from process, but not when coming from the close screen, which sends
    // its request without going through process.
    setProcessing(true);
    fetchOrderWithId(order()->orderId, true);
}

void ReceivedOrderDetailViewController::cellDidClickAccessoryButton(OrderCommonTableViewCell *cell)
{
    // The cell is traced back to its row through its index path, since the row carries the
    // accessory type. A cell that leads to no row is ignored.
    const std::shared_ptr<JurvanRow> row = rowDataSourceForIndexPath(tableView()->indexPathForCell(cell));
    if (!row || !order())
        return;
    if (row->accessoryType == OrderCommonTableViewCell::AccessoryPhone)
        callBuyer();
    else if (row->accessoryType == OrderCommonTableViewCell::AccessoryMessage)
        messageBuyer();
}

void ReceivedOrderDetailViewController::callBuyer()
{
    const QString phone = JurvanAPIUtil::stringOrNilOfData(order()->buyerPhone());
    // No sheet is returned when none can be made for the phone text, and the tap then has no
    // effect. The caller has already checked order().
    if (pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(phone, {}))
        sheet->showInView(view());
}

void ReceivedOrderDetailViewController::messageBuyer()
{
    auto conversation = ScreenByName::make(kConversationScreen);
    // The caller has checked the order but not its buyer, whose id and name are needed below. On
    // return the screen just made is destroyed with its owner.
    if (!conversation || !order()->buyer || !navigationController())
        return;
    // The conversation is identified by the buyer's user id together with the one-user type. All
    // values are set before the push, so the screen has them when it first appears.
    ScreenByName::set(conversation.get(), "taskId", order()->buyer->userId);
    ScreenByName::set(conversation.get(), "taskType", kOneUserConversation);
    ScreenByName::set(conversation.get(), "leftNaviButtonType", kBackButton);
    conversation->setTitle(order()->buyer->userName);
    conversation->setHidesBottomBarWhenPushed(true);
    navigationController()->pushViewController(conversation.release(), true);
}
