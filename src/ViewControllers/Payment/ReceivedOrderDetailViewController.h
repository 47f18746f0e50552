#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/OrderActor.h"
#include "ViewControllers/Payment/OrderDetailBaseViewController.h"

#include <QString>

#include <functional>
#include <memory>


// The seller's detail of a received order: products under the status header, the buyer's form
// (message and call buttons), the group-buy facts of a group order, the order's facts, and the
// seller's actions for its status in the bottom bar. An action runs once (the bar is disabled
// while it runs and after it succeeded); its success is posted at once and the order fetched
// again. Made with the order's id, or plain and then given its "order".
class ReceivedOrderDetailViewController : public OrderDetailBaseViewController, public OrderActor
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<JurvanOrder> order READ order WRITE setOrder)

public:
    static inline const QString ClassName = QStringLiteral("ReceivedOrderDetailViewController");
    static inline const QString OrderDidProcessNotification =
        QStringLiteral("ReceivedOrderDetailViewControllerOrderDidProcessNotification");
    static inline const QString ProcessingText = QStringLiteral("处理订单中…");
    static inline const QString ProcessFailedText = QStringLiteral("订单处理失败");
    static inline const QString ConfirmedText = QStringLiteral("已确认订单");
    static inline const QString RefundedText = QStringLiteral("退款请求已处理，款项将于1-2个工作日内自动返还给买家");
    static inline const QString RefusedText = QStringLiteral("已拒绝退款");
    static inline const QString RefundQuestion = QStringLiteral("是否确认退款给买家？");
    static inline const QString RefuseQuestion = QStringLiteral("确认拒绝退款给买家？");

    explicit ReceivedOrderDetailViewController(QObject *parent = nullptr);
    ~ReceivedOrderDetailViewController() override;

    // Whether a seller action is running or has just succeeded (the bar is disabled).
    bool isProcessing() const { return m_processing; }

    void reloadDataSource() override;
    void reloadBottomBar() override;
    void cellDidClickAccessoryButton(OrderCommonTableViewCell *cell) override;

    // OrderActor, the seller's side
    void closeButtonTapped(const OrderActionItem &sender) override;
    void confirmButtonTapped(const OrderActionItem &sender) override;
    void refundButtonTapped(const OrderActionItem &sender) override;
    void refuseButtonTapped(const OrderActionItem &sender) override;
    void cancelButtonTapped(const OrderActionItem &sender) override;
    void checkReviewButtonTapped(const OrderActionItem &sender) override;

protected:
    void viewDidLoad() override;

private:
    using Request = std::function<JurvanSDLibraryBase::OperationPtr(const QString &orderId, ReplyVerdict::Block block)>;

    void addProductSection();
    void addBuyerSection();
    void addGroupSection();
    void addFactsSection();
    void askThenProcess(const QString &question, const Request &request, const QString &succeedText);
    void process(const Request &request, const QString &succeedText);
    void didProcessOrderWithData(const ReplyVerdict &verdict, const QString &succeedText);
    void didSubmit();
    void orderDidChange();
    void setProcessing(bool processing);
    void callBuyer();
    void messageBuyer();

    bool m_processing = false;
};
