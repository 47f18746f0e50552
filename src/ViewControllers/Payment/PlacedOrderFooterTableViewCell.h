/*
 * Declares the cell that stands between an order's action buttons and the screen listing the
 * order. As an OrderActor it is called when a button is tapped, and it turns that call into the
 * matching delegate call with itself as the argument. The cell decides nothing about the order;
 * the receiver reads the order from the cell and acts on it.
 */
#pragma once

#include "Core/Model/OrderActor.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Payment/OrderFooterTableViewCell.h"
#include "ViewControllers/Payment/PlacedOrderFooterTableViewCellDelegate.h"

// The buyer's line under an order: its notice and the buttons its status gives the buyer, each
// reported to the delegate with this cell.
class PlacedOrderFooterTableViewCell : public OrderFooterTableViewCell, public JurvanRowCell, public OrderActor
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("PlacedOrderFooterTableViewCell");

    PlacedOrderFooterTableViewCell(qint64 style, const QString &reuseIdentifier);

    PlacedOrderFooterTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    using JurvanRowCell::setDelegate;
    // A setDelegate declared here would hide the one of JurvanRowCell; the using line above keeps
    // both callable.
    void setDelegate(PlacedOrderFooterTableViewCellDelegate *delegate) { m_delegate = delegate; }

    void setOrder(const std::shared_ptr<JurvanOrder> &order) override;
    // An OrderTableViewRow's order.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

    // The tapped item is ignored in all of these, since the choice of method already tells which
    // action was meant.
    void refundButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickRefundButton); }
    void cancelButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickCancelButton); }
    void revertButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickRevertButton); }
    void continueButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickContinueButton); }
    void complainButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickComplainButton); }
    void confirmPayButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickConfirmPayButton); }
    void finishButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickFinishButton); }
    void requestReviewButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickRequestReviewButton); }
    void checkReviewButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickCheckReviewButton); }
    void shareButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickShareButton); }

private:
    using Delegate = PlacedOrderFooterTableViewCellDelegate;
    // Takes a pointer to the delegate method to call, so the null check is written once for all
    // buttons.
    void tell(void (Delegate::*call)(PlacedOrderFooterTableViewCell *));

    pf::DelegatePointer<Delegate> m_delegate;
};
