#pragma once

#include "Core/Model/JurvanOrder.h"
#include "Platform/UI/Controls/Button.h"
#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchConfirmTableViewCellDelegate.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchTableViewCellDelegate.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class ReceivedGroupOrderBatchViewControllerDelegate;
class ReplyVerdict;
struct OrderPageReply;

// The seller's screen of one group purchase: a summary of the group order, then the buyers'
// sub-orders in the status of the tab it was opened from, page by page; once the last page is in,
// their total and, when the group may be confirmed, one button confirming the whole group. A
// sub-order opens the seller's order detail; orders processed from here are reported to the
// delegate. Made plain (then "order", "groupSegmentedTitle", "groupSegmentedStatus" and
// "delegate" are set) or with the group order's id.
class ReceivedGroupOrderBatchViewController : public RefreshMoreTableViewController,
                                              public JurvanTableViewDataSourceDelegate,
                                              public ReceivedGroupOrderBatchTableViewCellDelegate,
                                              public ReceivedGroupOrderBatchConfirmTableViewCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<JurvanOrder> order READ order WRITE setOrder)
    Q_PROPERTY(QString groupSegmentedTitle READ groupSegmentedTitle WRITE setGroupSegmentedTitle)
    Q_PROPERTY(int groupSegmentedStatus READ groupSegmentedStatus WRITE setGroupSegmentedStatus)
    Q_PROPERTY(QObject *delegate READ delegateObject WRITE setDelegateObject)

public:
    static inline const QString ClassName = QStringLiteral("ReceivedGroupOrderBatchViewController");
    static inline const QString TitleText = QStringLiteral("拼团订单");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;
    static inline const QString NoOrderText = QStringLiteral("数据异常");
    static inline const QString ConfirmingText = QStringLiteral("上传中…");
    static inline const QString ConfirmFailedText = QStringLiteral("上传失败");

    explicit ReceivedGroupOrderBatchViewController(QObject *parent = nullptr);
    ~ReceivedGroupOrderBatchViewController() override;

    std::shared_ptr<JurvanOrder> order() const { return m_order; }
    void setOrder(const std::shared_ptr<JurvanOrder> &order) { m_order = order; }
    QString orderId() const { return m_orderId; }
    // The group order to fetch first; cleared once it has arrived.
    void setOrderId(const QString &orderId) { m_orderId = orderId; }
    QString groupSegmentedTitle() const { return m_groupSegmentedTitle; }
    void setGroupSegmentedTitle(const QString &title) { m_groupSegmentedTitle = title; }
    int groupSegmentedStatus() const { return m_groupSegmentedStatus; }
    void setGroupSegmentedStatus(int status) { m_groupSegmentedStatus = status; }
    QObject *delegateObject() const { return m_delegate; }
    // Must implement ReceivedGroupOrderBatchViewControllerDelegate; held weakly.
    void setDelegateObject(QObject *delegate) { m_delegate = delegate; }

    // The sub-orders loaded so far, in reply order.
    const QList<std::shared_ptr<JurvanOrder>> &subOrders() const { return m_subOrders; }
    JurvanTableViewDataSource &dataSource() { return m_dataSource; }

    // JurvanTableViewDataSourceDelegate
    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;
    // ReceivedGroupOrderBatchTableViewCellDelegate
    void receivedGroupOrderBatchTableViewCellDidClickPhone(ReceivedGroupOrderBatchTableViewCell *cell) override;
    // ReceivedGroupOrderBatchConfirmTableViewCellDelegate
    void receivedGroupOrderBatchConfirmTableViewCellDidClickButton(ReceivedGroupOrderBatchConfirmTableViewCell *cell) override;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void refreshSubviewDidTriggerRefresh() override;
    void footerViewDidTriggerMore() override;
    void footerViewDidCancelMore() override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;

private:
    enum class Confirmation { Idle, Running, Done };

    void fetchGroupOrder();
    void groupOrderAnswered(const std::shared_ptr<JurvanOrder> &order, const ReplyVerdict &verdict);
    void requestPage(bool first);
    void pageAnswered(bool first, int generation, const OrderPageReply &page, const ReplyVerdict &verdict);
    void reloadTableSoon();
    void openSubOrder(const std::shared_ptr<JurvanOrder> &subOrder);
    void subOrderProcessed();
    void confirmAnswered(const ReplyVerdict &verdict);
    void tellDelegate();
    bool hasGroupOrderId() const;
    bool isComplete() const;

    JurvanTableViewDataSource m_dataSource;
    std::shared_ptr<JurvanOrder> m_order;
    QString m_orderId;
    QString m_groupSegmentedTitle;
    int m_groupSegmentedStatus = 0;
    QPointer<QObject> m_delegate;
    QList<std::shared_ptr<JurvanOrder>> m_subOrders;
    std::shared_ptr<WelmRequestOperation> m_moreOperation;
    Confirmation m_confirmation = Confirmation::Idle;
    QPointer<pf::Button> m_confirmButton;
};
