#pragma once

#include "Core/Model/OrderActionItem.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/OrderReview/OrderReviewManagementBaseViewController.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewRowActor.h"

#include <QList>

#include <memory>
#include <vector>

class OrderReviewActorCellView;

// The buyer's list of an order's products: each row shows the review state and, once the
// reviews are known, one button: "去评价" opens the review editor, "查看评价" the review (also a
// deleted one). After a review is written or removed there the list pulls itself to refresh;
// each notification is heard from the push until its first post. Registered by class name.
class PlacedOrderReviewManagementViewController : public OrderReviewManagementBaseViewController
{
    Q_OBJECT

public:
    static inline const QString RequestReviewTitle = QStringLiteral("去评价");
    static inline const QString CheckReviewTitle = QStringLiteral("查看评价");
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static constexpr int kCellViewTag = 150616130;

    explicit PlacedOrderReviewManagementViewController(QObject *parent = nullptr);
    ~PlacedOrderReviewManagementViewController() override;

    // The button of the product's row; none before the reviews are known.
    QList<OrderActionItem> barButtonItemsOfProductInfo(int row);

    void pushReviewEditingViewControllerWithProductInfo(const std::shared_ptr<ProductInfo> &productInfo);
    void pushReviewDetailViewControllerWithProductInfo(const std::shared_ptr<ProductInfo> &productInfo,
                                                       const std::shared_ptr<ProductReview> &productReview);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void setCellView(OrderReviewActorCellView *cellView, int row);
    void observeOnce(const QString &name);
    void push(pf::ViewController *screen);

    std::vector<std::unique_ptr<PlacedOrderReviewRowActor>> m_rowActors;
};
