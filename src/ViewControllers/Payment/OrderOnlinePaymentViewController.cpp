/*
 * Shows the amounts and payment ways of an order and runs the payment as a chain of callbacks:
 * parameters from the server, the platform's own payment, the server's verdict, then a fresh copy
 * of the order. Sections are built once, on the first read of dataSource(), which also decides the
 * ways offered and the preselected one. m_paying is raised by the pay button and lowered only in
 * finishWithToast() and announce(), so each branch of the chain has to end in one of them. The
 * method is fixed at the tap and handed from step to step.
 */
#include "ViewControllers/Payment/OrderOnlinePaymentViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Application/JurvanAppDelegateBridges.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UICategories/JurvanSeparator.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Vendors/Alipay/AlipayAPI.h"
#include "Vendors/WeChat/WXPayAPI.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Payment/EdgeColorableHeaderFooterView.h"
#include "ViewControllers/Payment/OrderColors.h"
#include "ViewControllers/Payment/OrderOnlinePaymentRules.h"
#include "ViewControllers/Payment/OrderOnlineTableViewCell.h"
#include "ViewControllers/Payment/PaymentCheckedTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ButtonHeaderFooterView.h"

JV_REGISTER_VIEW_CONTROLLER(OrderOnlinePaymentViewController)

namespace {

using Rules = OrderOnlinePaymentRules;

// Totals are worked out in Money before they get here; the double serves the display only.
QString currencyText(Money amount)
{
    return JVSDUtilities::currencyStringWithPrice(amount.toDouble());
}

std::shared_ptr<JurvanRow> amountRow(const QString &text, const QString &detail)
{
    auto row = std::make_shared<JurvanRow>();
    row->setCellClass(OrderOnlineTableViewCell::ClassName);
    row->text = text;
    row->detailText = detail;
    return row;
}

void showTimedToast(pf::View *view, const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view, text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

} // namespace

// No section is built yet. The order has to be set before the first read of dataSource(), because
// the amount rows copy their texts from it then and setOrder() does not rebuild them.
OrderOnlinePaymentViewController::OrderOnlinePaymentViewController(QObject *parent)
    : PaymentBaseTableViewController(parent), m_selectedMethod(Rules::WXPayMethod)
{
    setTitle(TitleText);
    m_dataSource.setDelegate(this);
}

JurvanTableViewDataSource &OrderOnlinePaymentViewController::dataSource()
{
    if (!m_dataSourceBuilt) {
        // Raised before the reload, so that a call back into dataSource() while the sections are
        // being built does not start a second build.
        m_dataSourceBuilt = true;
        m_dataSource.reloadDataSource();
    }
    return m_dataSource;
}

// Runs inside reloadDataSource(). The amounts become section 0 and the ways section 1. The
// preselection has to come last, since waysSection() is what fills the two row pointers it reads.
void OrderOnlinePaymentViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    dataSource->addSectionDataSource(amountsSection());
    dataSource->addSectionDataSource(waysSection());
    m_selectedMethod = Rules::preselectedMethod(m_wechatRow != nullptr, m_alipayRow != nullptr, m_selectedMethod);
}

// With shareDiscount() set, a turnover of 100 and a discount of 20 give three rows: 100, -20 and a
// total of 80. Otherwise the total stands alone, and without an order it is the currency text of a
// zero amount.
std::shared_ptr<JurvanSection> OrderOnlinePaymentViewController::amountsSection() const
{
    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = 0.01;
    section->footerHeight = 15;
    const Money turnover = m_order ? m_order->turnover : Money();
    const Money discount = m_order ? m_order->discount : Money();
    if (m_order && m_order->shareDiscount()) {
        section->rows.append(amountRow(QStringLiteral("订单金额"), currencyText(turnover)));
        section->rows.append(amountRow(QStringLiteral("优惠"), QStringLiteral("-") + currencyText(discount)));
    }
    section->rows.append(amountRow(QStringLiteral("共计"), currencyText(turnover - discount)));
    return section;
}

std::shared_ptr<JurvanRow> OrderOnlinePaymentViewController::wayRow(const QString &text)
{
    auto row = std::make_shared<JurvanRow>();
    row->setCellClass(QStringLiteral("PaymentCheckedTableViewCell"));
    row->text = text;
    // The height depends on the width, and the rows may be built before there is a table, so the
    // view's width stands in for the table's.
    const qreal width = tableView() ? tableView()->bounds().width() : view()->bounds().width();
    row->height = PaymentCheckedTableViewCell::heightForRow(*row, width);
    return row;
}

std::shared_ptr<JurvanSection> OrderOnlinePaymentViewController::waysSection()
{
    auto section = std::make_shared<JurvanSection>();
    const WelmAppInfoManager &config = WelmAppInfoManager::defaultManager();
    // A way needs both the installed app and the configuration's consent. A null pointer means
    // "not offered" from here on: the preselection, the marking of rows and the pay button all
    // test these two members.
    m_wechatRow = WXPayAPI::isWechatInstalled() && config.supportWXPay() ? wayRow(WechatRowText) : nullptr;
    m_alipayRow = AlipayAPI::isAlipayInstalled() && config.supportAlipay() ? wayRow(AlipayRowText) : nullptr;
    // The order of this list is the order on screen, and a way that is not offered leaves no gap.
    for (const auto &row : {m_wechatRow, m_alipayRow})
        if (row)
            section->rows.append(row);

    auto *header = new EdgeColorableHeaderFooterView;
    header->textLabel()->setText(WaysHeaderText);
    section->headerHeight = header->sizeThatFits(QSizeF(view()->bounds().width(), 0)).height();
    section->setHeaderView(header);

    // Kept in a QPointer, so payFooterView() gives null rather than a dangling pointer once the
    // footer has been deleted.
    m_payFooter = new ButtonHeaderFooterView;
    m_payFooter->topSeparator()->setHidden(false);
    m_payFooter->bottomSeparator()->setHidden(true);
    pf::Button *button = m_payFooter->button();
    button->setBackgroundColor(OrderOrangeColor);
    button->setTitle(PayButtonTitle);
    // Without a way there is nothing the button could pay with.
    button->setEnabled(!section->rows.isEmpty());
    button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { payButtonTapped(); });
    section->footerHeight = m_payFooter->sizeThatFits(QSizeF()).height();
    section->setFooterView(m_payFooter);
    return section;
}

// The marking is posted to a later turn of the main queue. The row pointers are null until
// dataSource() has first been read, and selectPreselectedWay() marks nothing while they are.
void OrderOnlinePaymentViewController::viewDidLoad()
{
    PaymentBaseTableViewController::viewDidLoad();
    pf::MainQueue::post(this, [this] { selectPreselectedWay(); });
}

// Finds a row by identity, not by its text, so only the very object stored in a section matches.
// The search runs from the end because the ways sit in the last section. A null row gives no path
// at once, without building the sections.
std::optional<pf::IndexPath> OrderOnlinePaymentViewController::indexPathOfRow(const std::shared_ptr<JurvanRow> &row)
{
    if (!row)
        return std::nullopt;
    const auto &sections = dataSource().dataSource();
    for (qsizetype s = sections.size() - 1; s >= 0; --s)
        for (qsizetype r = sections.at(s)->rows.size() - 1; r >= 0; --r)
            if (sections.at(s)->rows.at(r) == row)
                return pf::IndexPath(int(s), int(r));
    return std::nullopt;
}

// Marks the row of m_selectedMethod in the table. If that way is not offered its pointer is null,
// no path is found and the table is left as it is.
void OrderOnlinePaymentViewController::selectPreselectedWay()
{
    const std::shared_ptr<JurvanRow> row = m_selectedMethod == Rules::WXPayMethod  ? m_wechatRow
                                           : m_selectedMethod == Rules::AlipayMethod ? m_alipayRow
                                                                                      : nullptr;
    if (const auto indexPath = indexPathOfRow(row); indexPath && tableView())
        tableView()->selectRowAtIndexPath(*indexPath, true, pf::TableView::ScrollPosition::None);
}

void OrderOnlinePaymentViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const std::shared_ptr<JurvanRow> row = dataSource().rowDataSourceForIndexPath(indexPath);
    // The null test matters: a path without a row gives null, which would equal the null pointer
    // of a way that is not offered and so choose that way.
    if (row && row == m_wechatRow)
        m_selectedMethod = Rules::WXPayMethod;
    else if (row && row == m_alipayRow)
        m_selectedMethod = Rules::AlipayMethod;
    else
        selectPreselectedWay(); // an amount line is not a choice: the way stays marked
}

// Entry to the payment chain. The later steps read m_order without testing it and rely on the
// check made here, so the order must not be set to null while m_paying is true.
void OrderOnlinePaymentViewController::payButtonTapped()
{
    if (m_paying || (!m_wechatRow && !m_alipayRow) || !m_order)
        return;
    // Raised before the request goes out, so a second tap finds it set and cannot start another
    // payment.
    m_paying = true;
    JVSDUtilitiesToast::showToastInView(view(), PayingText, JVSDUtilitiesToast::kGravityCenter);
    requestPayParams(m_selectedMethod == Rules::AlipayMethod ? Rules::AlipayMethod : Rules::WXPayMethod);
}

void OrderOnlinePaymentViewController::requestPayParams(qint32 method)
{
    // The reply may come after the screen has been deleted; the QPointer is then null and the
    // reply is dropped. The later steps guard their callbacks the same way.
    QPointer<OrderOnlinePaymentViewController> self(this);
    setActiveOperation(JurvanSDLibraryOrders::setPaymentMethod(
        method, m_order->orderId, PaymentReplies::judgingPayParams([self, method](const PaymentReplies::PayParams &params) {
            if (self)
                self->payParamsDidArrive(method, params);
        })));
}

// The method comes from the request, not from m_selectedMethod, because the user can mark another
// row while the request runs and these parameters belong to one platform only. The progress toast
// is removed first, for refused and accepted parameters alike.
void OrderOnlinePaymentViewController::payParamsDidArrive(qint32 method, const PaymentReplies::PayParams &params)
{
    JVSDUtilitiesToast::removeToastFromParentView();
    if (!params.accepted) {
        finishWithToast(params.failureText);
        return;
    }
    if (method == Rules::AlipayMethod)
        payWithAlipay(params.queryParams);
    else
        payWithWechat(params.queryParams);
}

// The bridge has checked the platform's result (status, order fields, signature): its flag is
// the only word on success.
void OrderOnlinePaymentViewController::payWithAlipay(const QVariantList &queryParams)
{
    JVSDUtilitiesToast::showToastInView(view(), CallingAlipayText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<OrderOnlinePaymentViewController> self(this);
    JurvanAppDelegateBridges::current()->callAlipayWithParams(queryParams, [self](bool success, const AlipayResult &result) {
        if (!self)
            return;
        // The platform's success does not end the payment: m_paying stays set while the server is
        // asked for its own verdict. A failure ends it here.
        if (success)
            self->checkPaymentResult(Rules::AlipayMethod);
        else
            self->finishWithToast(Rules::alipayFailureText(result.resultStatus()));
    });
}

void OrderOnlinePaymentViewController::payWithWechat(const QVariantList &queryParams)
{
    JVSDUtilitiesToast::showToastInView(view(), CallingWechatText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<OrderOnlinePaymentViewController> self(this);
    // WeChat takes its parameters as one map, so the server's list is converted first, while the
    // Alipay bridge is given the list itself.
    JurvanAppDelegateBridges::current()->callWXPayWithParams(
        Rules::wechatParams(queryParams), [self](bool success, const WXBaseResp &response) {
            if (!self)
                return;
            if (success)
                self->checkPaymentResult(Rules::WXPayMethod);
            else
                self->finishWithToast(Rules::wechatFailureText(response.errCode, response.errStr));
        });
}

// Asks the server how the payment went. Depending on fetchesOrder, the verdict's text either
// travels on with the order request, to be used as the closing message, or is shown right away and
// ends the payment.
void OrderOnlinePaymentViewController::checkPaymentResult(qint32 method)
{
    JVSDUtilitiesToast::showToastInView(view(), ConfirmingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<OrderOnlinePaymentViewController> self(this);
    setActiveOperation(JurvanSDLibraryOrders::getPaymentResultWithMethod(
        method, m_order->orderId, PaymentReplies::judgingResult([self](const PaymentReplies::Result &result) {
            if (!self)
                return;
            if (result.fetchesOrder)
                self->fetchOrderWithMessage(result.text);
            else
                self->finishWithToast(result.text);
        })));
}

void OrderOnlinePaymentViewController::fetchOrderWithMessage(const QString &message)
{
    QPointer<OrderOnlinePaymentViewController> self(this);
    setActiveOperation(JurvanSDLibraryOrders::getOrderWithOrderId(
        m_order->orderId, ReplyReading::handing(&ReplyReading::record<JurvanOrder>, [self, message](const std::shared_ptr<JurvanOrder> &fresh) {
            if (!self)
                return;
            // Without a readable order carrying an id there is nothing to announce, so the user
            // gets the processing text and no notification is posted.
            if (!fresh || fresh->orderId.isEmpty())
                self->finishWithToast(PaymentReplies::ProcessingText);
            else
                self->announce(fresh, message);
        })));
}

// The end of each branch that brings no fresh order. Lowering m_paying lets the pay button start a
// new attempt.
void OrderOnlinePaymentViewController::finishWithToast(const QString &text)
{
    m_paying = false;
    showTimedToast(view(), text);
}

// The announcement rides on a timer of its own, not on the toast, so that a later toast that
// replaces this one cannot swallow it: the order is paid whether or not the toast is seen.
void OrderOnlinePaymentViewController::announce(const std::shared_ptr<JurvanOrder> &order, const QString &message)
{
    m_paying = false;
    // The toast takes seconds and the timer below milliseconds; both come from the same constant,
    // so 1000 gives a toast of 1 second and a notification after the same time. The fresh order's
    // paid flag, not the verdict, decides between the paid text and the message.
    JVSDUtilitiesToast::showToastInView(view(), Rules::closingText(order->paid, message), kClosingToastMilliseconds / 1000.0f,
                                        JVSDUtilitiesToast::kGravityCenter);
    // The lambda captures the order and not the screen: the shared pointer keeps the order alive,
    // and the notification is posted even if the user has left by then.
    pf::MainQueue::postAfter(std::chrono::milliseconds(kClosingToastMilliseconds), [order] {
        pf::NotificationCenter::defaultCenter().post(OrderOnlinePaymentViewControllerDidPlaceOrderNotification,
                                                     QVariant::fromValue(order));
    });
}

void OrderOnlinePaymentViewController::navigationLeftButtonTapped()
{
    QPointer<OrderOnlinePaymentViewController> self(this);
    BlockAlert::show(QString(), LeaveQuestionText, {QStringLiteral("取消"), {}},
                     {{QStringLiteral("确认"), [self] {
                           if (self)
                               self->PaymentBaseTableViewController::navigationLeftButtonTapped();
                       }}});
}

// The table's callbacks from here on all go through dataSource(), so whichever the table calls
// first builds the sections.
int OrderOnlinePaymentViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return dataSource().numberOfSections();
}

int OrderOnlinePaymentViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return dataSource().numberOfRowsInSection(section);
}

pf::TableViewCell *OrderOnlinePaymentViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                   const pf::IndexPath &indexPath)
{
    return dataSource().tableViewCellForRowAtIndexPath(tableView, indexPath);
}

qreal OrderOnlinePaymentViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    return dataSource().heightForRowAtIndexPath(indexPath);
}

// The heights and views returned by this and the next three methods are those set in
// amountsSection() and waysSection().
qreal OrderOnlinePaymentViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return dataSource().heightForHeaderInSection(section);
}

qreal OrderOnlinePaymentViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return dataSource().heightForFooterInSection(section);
}

pf::View *OrderOnlinePaymentViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    return dataSource().viewForHeaderInSection(section);
}

pf::View *OrderOnlinePaymentViewController::tableViewViewForFooterInSection(pf::TableView *, int section)
{
    return dataSource().viewForFooterInSection(section);
}
