/*
 * Fits the buyer's orders into the list that OrderManagementBaseViewController runs. The protected
 * overrides supply the tabs, the request for a page of orders, the layout of one order and the
 * reaction to a tapped row. The public cellDidClick methods are the other way in: the action line
 * of an order calls them with its cell, and the order is taken from that cell. The private helpers
 * open the screens these two paths lead to.
 */
#pragma once

#include "ViewControllers/Payment/OrderManagementBaseViewController.h"
#include "ViewControllers/Payment/PlacedOrderFooterTableViewCellDelegate.h"
#include "ViewControllers/Payment/PlacedOrderSharing.h"

#include <QPointer>


// "我的订单": the orders the user placed, in five status tabs, each with the actions its status
// gives the buyer (refund, cancel, confirm receipt or completion, continue paying, complain,
// review, share for a free order, ask the seller to withdraw it). The shop line opens the shop,
// the products and amount the order's page.
class PlacedOrderManagementViewController : public OrderManagementBaseViewController,
                                            public PlacedOrderFooterTableViewCellDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("我的订单");
    static inline const QString ContactTitle = QStringLiteral("联系商家");
    // The contact sheet lists the phone before the message, and its handler tells them apart by
    // position, so the two must keep that order.
    static inline const QString PhoneTitle = QStringLiteral("电话");
    static inline const QString MessageTitle = QStringLiteral("私信");

    explicit PlacedOrderManagementViewController(QObject *parent = nullptr);

    PlacedOrderSharing *sharing() const { return m_sharing; }

    // The cell serves only to find its order and should not be kept, because the table may reuse
    // it for another one.
    void cellDidClickRefundButton(PlacedOrderFooterTableViewCell *cell) override;
    void cellDidClickCancelButton(PlacedOrderFooterTableViewCell *cell) override;
    void cellDidClickRevertButton(PlacedOrderFooterTableViewCell *cell) override;
    void cellDidClickContinueButton(PlacedOrderFooterTableViewCell *cell) override;
    void cellDidClickComplainButton(PlacedOrderFooterTableViewCell *cell) override;
    void cellDidClickConfirmPayButton(PlacedOrderFooterTableViewCell *cell) override;
    void cellDidClickFinishButton(PlacedOrderFooterTableViewCell *cell) override;
    void cellDidClickRequestReviewButton(PlacedOrderFooterTableViewCell *cell) override;
    void cellDidClickCheckReviewButton(PlacedOrderFooterTableViewCell *cell) override;
    void cellDidClickShareButton(PlacedOrderFooterTableViewCell *cell) override;

protected:
    Items makeSegmentedItems() override;
    Operation getOrdersWithStatus(const QString &status, const QString &offset, Completion completion) override;
    std::shared_ptr<JurvanSection> sectionForOrder(const std::shared_ptr<JurvanOrder> &order) override;
    void didMakeCell(pf::TableViewCell *cell) override;
    bool isSelectableIndexPath(const pf::IndexPath &indexPath) const override;
    void didSelectOrderRow(const pf::IndexPath &indexPath) override;
    void didShowFirstPage(const OrderPageReply &page) override;

private:
    void openShop(const std::shared_ptr<JurvanOrder> &order);
    void openOrderDetail(const std::shared_ptr<JurvanOrder> &order);
    // With reviewing true the buyer writes a review, with false he reads one.
    void openReviews(const std::shared_ptr<JurvanOrder> &order, bool reviewing);
    void callWithTelNumber(const QString &tel, const QString &shopId);
    void messageWithOwnerOf(const std::shared_ptr<JurvanOrder> &order);
    void didPlaceOrder(const pf::Notification &notification);

    // A QPointer does not own the object; it turns null if the object is destroyed.
    QPointer<PlacedOrderSharing> m_sharing;
};
