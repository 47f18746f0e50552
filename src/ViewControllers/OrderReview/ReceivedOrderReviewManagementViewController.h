#pragma once

#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/OrderReview/OrderReviewManagementBaseViewController.h"
#include "ViewControllers/OrderReview/ReceivedOrderReviewContentTableViewCellDelegate.h"

#include <QList>

#include <memory>

// The seller's view of an order's reviews: one section per product with the product line and
// its review state, the review's time and stars, and its text and pictures (a tapped picture
// opens the pager there); a product without a review keeps both review rows, empty. Heights
// are measured once per rebuild of the sections. Registered by class name.
class ReceivedOrderReviewManagementViewController : public OrderReviewManagementBaseViewController,
                                                    public ReceivedOrderReviewContentTableViewCellDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kSectionHeaderHeight = 1;
    static constexpr qreal kSectionFooterHeight = 10;

    explicit ReceivedOrderReviewManagementViewController(QObject *parent = nullptr);

    const QList<std::shared_ptr<JurvanSection>> &dataSource();
    void reloadDataSource();

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;

    void reviewContentCellDidSelectImageAtIndex(ReceivedOrderReviewContentTableViewCell *cell, quint64 index) override;

protected:
    void reloadTableView() override;

private:
    std::shared_ptr<JurvanSection> sectionOf(const std::shared_ptr<ProductInfo> &productInfo) const;
    std::shared_ptr<JurvanRow> rowDataSourceForIndexPath(const pf::IndexPath &indexPath);

    QList<std::shared_ptr<JurvanSection>> m_dataSource;
    bool m_dataSourceBuilt = false;
};
