#pragma once

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/ProductInfo.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/OrderReview/OrderReviewListRules.h"
#include "ViewControllers/Shared/ProductParts/ProductReviewsPaging.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The products of one order (those with a quantity) with the state of their reviews, which are
// loaded from "product/reviews" 20 a page: the first page when the view loads and on every pull,
// further pages from the footer at the table's last row. The rows never change; a page only
// changes the reviews behind them. A failed page keeps everything and says "获取数据失败" (or the
// server's message). The order is set by the opener (property "order") before the view loads;
// without one the table stays empty and nothing is asked.
class OrderReviewManagementBaseViewController : public RefreshMoreTableViewController
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<JurvanOrder> order READ order WRITE setOrder)

public:
    static inline const QString Title = QStringLiteral("评价详情");
    static inline const QString BusyText = BuyerProductReviewsRules::BusyText;
    static constexpr qreal kSectionGap = 1;

    explicit OrderReviewManagementBaseViewController(QObject *parent = nullptr);
    ~OrderReviewManagementBaseViewController() override;

    std::shared_ptr<JurvanOrder> order() const { return m_order; }
    void setOrder(const std::shared_ptr<JurvanOrder> &order) { m_order = order; }
    const QList<std::shared_ptr<ProductInfo>> &data() const { return m_data; }
    const OrderReviewListRules &reviews() const { return m_reviews.rules(); }

    // The quantity the order holds of the line.
    qint32 amountOf(const ProductInfo &productInfo) const;

    void fetchDataWithOrderId(const QString &orderId);
    void fetchMoreDataWithOrderId(const QString &orderId, const QString &next);
    void prepareForPopover() override;

    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;

    void refreshSubviewDidTriggerRefresh() override;
    void footerViewDidTriggerMore() override;
    void footerViewDidCancelMore() override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;

    virtual void reloadTableView();

private:
    std::shared_ptr<JurvanOrder> m_order;
    QList<std::shared_ptr<ProductInfo>> m_data;
    ProductReviewsPaging<OrderReviewListRules> m_reviews;
};
