/*
 * Joins three roles in one cell: a table row that takes its order from a row object, an order view
 * inherited from the footer base, and the actor that status items call when tapped. Those calls
 * all run through one private helper, which passes this cell to whatever delegate is set.
 */
#pragma once

#include "Core/Model/OrderActor.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Payment/OrderFooterTableViewCell.h"
#include "ViewControllers/Payment/ReceivedOrderFooterTableViewCellDelegate.h"

// The seller's line under an order: its notice, the group-buy mark of a group product's order
// and the buttons its status gives the seller, each reported to the delegate with this cell.
class ReceivedOrderFooterTableViewCell : public OrderFooterTableViewCell, public JurvanRowCell, public OrderActor
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("ReceivedOrderFooterTableViewCell");

    ReceivedOrderFooterTableViewCell(qint64 style, const QString &reuseIdentifier);

    ReceivedOrderFooterTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    using JurvanRowCell::setDelegate;
    // Declaring this overload hides the inherited one of the same name, hence the using line above
    // it.
    void setDelegate(ReceivedOrderFooterTableViewCellDelegate *delegate) { m_delegate = delegate; }

    void setOrder(const std::shared_ptr<JurvanOrder> &order) override;
    // An OrderTableViewRow's order.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

    // The tapped item is dropped here and below: a delegate that needs the order takes it from the
    // cell.
    void closeButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickCloseButton); }
    void confirmButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickConfirmButton); }
    void refundButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickRefundButton); }
    void refuseButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickRefuseButton); }
    void cancelButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickCancelButton); }
    void checkReviewButtonTapped(const OrderActionItem &) override { tell(&Delegate::cellDidClickCheckReviewButton); }

private:
    using Delegate = ReceivedOrderFooterTableViewCellDelegate;
    // Takes a pointer to a delegate member function and does nothing while no delegate is set.
    void tell(void (Delegate::*call)(ReceivedOrderFooterTableViewCell *));

    pf::DelegatePointer<Delegate> m_delegate;
};
