#pragma once

#include "Core/API/Commerce/PaymentReplies.h"
#include "Core/Model/JurvanOrder.h"
#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/Payment/FormConfirmNotifications.h"
#include "ViewControllers/Shared/FormCells/ButtonHeaderFooterView.h"
#include "ViewControllers/Shared/FormCells/PaymentBaseTableViewController.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class AlipayResult;
struct WXBaseResp;

// Paying a placed order online: the amounts, the ways offered (WeChat Pay first, Alipay), and
// "去支付", which asks the server for the platform's parameters, hands them to the platform
// through the application's bridges, takes the platform's success flag as it is, asks the server
// for its verdict and fetches the order again. The fresh order goes out in
// OrderOnlinePaymentViewControllerDidPlaceOrderNotification; the screen never leaves by itself.
// "去支付" takes no tap while a payment runs and none when no way is offered.
class OrderOnlinePaymentViewController : public PaymentBaseTableViewController, public JurvanTableViewDataSourceDelegate
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<JurvanOrder> order READ order WRITE setOrder)

public:
    static inline const QString TitleText = QStringLiteral("支付订单");
    static inline const QString PayButtonTitle = QStringLiteral("去支付");
    static inline const QString WechatRowText = QStringLiteral("微信安全支付");
    static inline const QString AlipayRowText = QStringLiteral("支付宝安全支付");
    static inline const QString WaysHeaderText = QStringLiteral("选择付款方式");
    static inline const QString LeaveQuestionText = QStringLiteral("是否放弃支付订单？");
    static inline const QString PayingText = QStringLiteral("正在支付中");
    static inline const QString CallingAlipayText = QStringLiteral("调用支付宝安全支付...");
    static inline const QString CallingWechatText = QStringLiteral("调用微信安全支付...");
    static inline const QString ConfirmingText = QStringLiteral("正在确认支付结果");
    static constexpr int kClosingToastMilliseconds = 1000;

    explicit OrderOnlinePaymentViewController(QObject *parent = nullptr);

    std::shared_ptr<JurvanOrder> order() const { return m_order; }
    void setOrder(const std::shared_ptr<JurvanOrder> &order) { m_order = order; }
    // The order to pay, from the confirmation that placed it (ScreenHandOff).
    Q_INVOKABLE void takeHandOff(const std::shared_ptr<JurvanOrder> &order) { setOrder(order); }
    qint32 selectedMethod() const { return m_selectedMethod; }
    std::shared_ptr<JurvanRow> wechatRow() const { return m_wechatRow; }
    std::shared_ptr<JurvanRow> alipayRow() const { return m_alipayRow; }
    bool isPaying() const { return m_paying; }
    // The sections; the first read builds them and fixes the ways offered.
    JurvanTableViewDataSource &dataSource();
    ButtonHeaderFooterView *payFooterView() const { return m_payFooter; }

    // The footer button's action.
    void payButtonTapped();
    // The back button asks first.
    void navigationLeftButtonTapped() override;

    // JurvanTableViewDataSourceDelegate
    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<JurvanSection> amountsSection() const;
    std::shared_ptr<JurvanSection> waysSection();
    std::shared_ptr<JurvanRow> wayRow(const QString &text);
    std::optional<pf::IndexPath> indexPathOfRow(const std::shared_ptr<JurvanRow> &row);
    void selectPreselectedWay();

    void requestPayParams(qint32 method);
    void payParamsDidArrive(qint32 method, const PaymentReplies::PayParams &params);
    void payWithAlipay(const QVariantList &queryParams);
    void payWithWechat(const QVariantList &queryParams);
    void checkPaymentResult(qint32 method);
    void fetchOrderWithMessage(const QString &message);
    void finishWithToast(const QString &text);
    void announce(const std::shared_ptr<JurvanOrder> &order, const QString &message);

    std::shared_ptr<JurvanOrder> m_order;
    qint32 m_selectedMethod;
    std::shared_ptr<JurvanRow> m_wechatRow;
    std::shared_ptr<JurvanRow> m_alipayRow;
    JurvanTableViewDataSource m_dataSource;
    bool m_dataSourceBuilt = false;
    bool m_paying = false;
    QPointer<ButtonHeaderFooterView> m_payFooter;
};
