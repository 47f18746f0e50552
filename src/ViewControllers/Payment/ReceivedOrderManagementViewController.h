#pragma once

#include "ViewControllers/Payment/OrderManagementBaseViewController.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchViewControllerDelegate.h"
#include "ViewControllers/Payment/ReceivedOrderFooterTableViewCellDelegate.h"
#include "ViewControllers/Payment/ReceivedOrderHeaderTableViewCellDelegate.h"

// "订单管理": the orders the user's shops received, in five status tabs, each with the actions
// its status gives the seller (confirm, close, refund, refuse a refund, look at the review). A
// group purchase shows as one summary row that opens its batch; any other order opens its page.
class ReceivedOrderManagementViewController : public OrderManagementBaseViewController,
                                              public ReceivedOrderFooterTableViewCellDelegate,
                                              public ReceivedOrderHeaderTableViewCellDelegate,
                                              public ReceivedGroupOrderBatchViewControllerDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("订单管理");
    static inline const QString RefundText = QStringLiteral("退款请求已处理，款项将于1-2个工作日内自动返还给买家");

    explicit ReceivedOrderManagementViewController(QObject *parent = nullptr);

    void cellDidClickCloseButton(ReceivedOrderFooterTableViewCell *cell) override;
    void cellDidClickConfirmButton(ReceivedOrderFooterTableViewCell *cell) override;
    void cellDidClickRefundButton(ReceivedOrderFooterTableViewCell *cell) override;
    void cellDidClickRefuseButton(ReceivedOrderFooterTableViewCell *cell) override;
    void cellDidClickCancelButton(ReceivedOrderFooterTableViewCell *cell) override;
    void cellDidClickCheckReviewButton(ReceivedOrderFooterTableViewCell *cell) override;
    void cellDidClickPhoneButton(ReceivedOrderHeaderTableViewCell *cell) override;
    void receivedGroupOrderBatchViewControllerDidProcessSomeOrders(pf::ViewController *screen) override;

protected:
    Items makeSegmentedItems() override;
    Operation getOrdersWithStatus(const QString &status, const QString &offset, Completion completion) override;
    std::shared_ptr<JurvanSection> sectionForOrder(const std::shared_ptr<JurvanOrder> &order) override;
    void didMakeCell(pf::TableViewCell *cell) override;
    bool isSelectableIndexPath(const pf::IndexPath &indexPath) const override;
    void didSelectOrderRow(const pf::IndexPath &indexPath) override;

private:
    void openGroupBatch(const std::shared_ptr<JurvanOrder> &order);
    void openOrderDetail(const std::shared_ptr<JurvanOrder> &order);
};
