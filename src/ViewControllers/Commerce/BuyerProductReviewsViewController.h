#pragma once

#include "UICommon/RichText/ListTextLayouts.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/Commerce/BuyerProductReviewsTableViewCellDelegate.h"
#include "ViewControllers/Shared/ProductParts/BuyerProductReviewsRules.h"
#include "ViewControllers/Shared/ProductParts/ProductReviewsPaging.h"

#include <QString>

#include <memory>
#include <optional>

// All reviews of one product ("商品评价"), in the server's order, 20 a page: the first page when
// the view loads (nothing is asked with an empty product id), again on a pull, further pages from
// the load-more footer until BuyerProductReviewsRules ends the list. A failed page keeps the rows
// and says why. A thumbnail opens the review's pictures at that picture, an avatar the reviewer's
// home (never one's own), both by class name. Registered WithProductId (argument: the product id).
class BuyerProductReviewsViewController : public RefreshMoreTableViewController,
                                          public BuyerProductReviewsTableViewCellDelegate
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("BuyerProductReviewsViewController");
    static inline const QString Title = QStringLiteral("商品评价");
    static inline const QString BusyText = BuyerProductReviewsRules::BusyText;

    explicit BuyerProductReviewsViewController(const QString &productId = {}, QObject *parent = nullptr);
    ~BuyerProductReviewsViewController() override;

    QString productId() const { return m_productId; }
    const BuyerProductReviewsRules &list() const { return m_reviews.rules(); }

    void fetchDataWithProductId(const QString &productId);
    void fetchMoreDataWithProductId(const QString &productId, const QString &next);
    void prepareForPopover() override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    void cellDidTapImageAtIndex(BuyerProductReviewsTableViewCell *cell, quint64 index) override;
    void cellDidTapAvatar(BuyerProductReviewsTableViewCell *cell) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;

    void refreshSubviewDidTriggerRefresh() override;
    void footerViewDidTriggerMore() override;
    void footerViewDidCancelMore() override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;

private:
    void push(std::unique_ptr<pf::ViewController> screen);

    QString m_productId;
    ProductReviewsPaging<BuyerProductReviewsRules> m_reviews;
    // A review's name, time, text and the shop's reply.
    ListTextLayouts m_textLayouts{4};
};
