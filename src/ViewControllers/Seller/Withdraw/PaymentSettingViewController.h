#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/Seller/Withdraw/PaymentSettingTableViewCellDelegate.h"
#include "ViewControllers/Shared/FormCells/PaymentBaseTableViewController.h"

#include <QJsonValue>
#include <QList>

#include <memory>
#include <optional>

class JurvanShop;
class PaymentSettingItem;
class ReplyVerdict;

namespace pf {
class Error;
} // namespace pf

// "设置支付方式": the payment methods a shop accepts, one ticked row per method that is on.
// Each tap sends its switch at once ("order/setCashPay", "order/setOnlinePay"); the shop record
// shared with the opener changes only when the server accepted, and a refused switch puts its
// row back. Turning online payment on needs a bound phone first (the phone-binding gate);
// turning it off asks nothing. The online row's action text opens the fee rates.
class PaymentSettingViewController : public PaymentBaseTableViewController, public PaymentSettingTableViewCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr shop READ shopRecord WRITE setShopRecord)

public:
    static inline const QString Title = QStringLiteral("设置支付方式");
    static inline const QString SettingText = QStringLiteral("设置中…");
    static inline const QString SucceededText = QStringLiteral("设置成功");
    static inline const QString FailedText = QStringLiteral("设置失败");

    explicit PaymentSettingViewController(QObject *parent = nullptr);

    void initWithShop(const std::shared_ptr<JurvanShop> &shop) { m_shop = shop; }
    std::shared_ptr<JurvanShop> shop() const { return m_shop; }
    pf::CodingPtr shopRecord() const;
    void setShopRecord(const pf::CodingPtr &record);

    // Cash, then online payment when the application offers it.
    const QList<std::shared_ptr<PaymentSettingItem>> &items();
    std::optional<pf::IndexPath> indexPathForItem(const std::shared_ptr<PaymentSettingItem> &item);
    void selectRowOfItem(const std::shared_ptr<PaymentSettingItem> &item);
    std::shared_ptr<PaymentSettingItem> itemOfMethod(qint32 method);
    // Ticks the shop's current methods on a later turn; sends nothing.
    void selectAllIfNeeded();
    void setCashPaymentEnabled(bool enabled);
    void setOnlinePay(bool enabled);

    // PaymentSettingTableViewCellDelegate
    void cellDidClickActionIdentifier(PaymentSettingTableViewCell *cell) override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidDeselectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void sendSwitch(qint32 method, bool enabled);
    void disposeData(qint32 method, bool enabled, const ReplyVerdict &verdict);
    void setRowSelected(qint32 method, bool selected);
    void turnOnlinePaymentOnBehindGate();

    std::shared_ptr<JurvanShop> m_shop;
    QList<std::shared_ptr<PaymentSettingItem>> m_items;
    bool m_itemsBuilt = false;
};
