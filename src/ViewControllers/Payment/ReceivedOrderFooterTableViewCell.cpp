/*
 * Fills the seller's footer from an order and sends its button taps to the delegate. A row passes
 * through setRow into setOrder, which refreshes notice, buttons and mark together, so a reused
 * cell keeps nothing of the order before.
 */
#include "ViewControllers/Payment/ReceivedOrderFooterTableViewCell.h"

#include "Core/Model/JurvanOrder.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Payment/OrderFooterButtons.h"
#include "ViewControllers/Payment/OrderTableViewRow.h"

JURVAN_REGISTER_CELL_CLASS(ReceivedOrderFooterTableViewCell)

namespace {

constexpr qint32 kGroupProductOrderType = 2;

} // namespace

ReceivedOrderFooterTableViewCell::ReceivedOrderFooterTableViewCell(qint64 style, const QString &reuseIdentifier)
    : OrderFooterTableViewCell(style, reuseIdentifier)
{
}

void ReceivedOrderFooterTableViewCell::setOrder(const std::shared_ptr<JurvanOrder> &order)
{
    OrderFooterTableViewCell::setOrder(order);
    textLabel()->setText(order ? order->notice : QString());
    // The cell itself is the actor, so a tapped item comes back to one of its handlers; a null
    // order leaves no buttons.
    OrderFooterButtons::setItems(this, order ? order->statusItemsForSellerActor(this) : QList<OrderActionItem>());
    groupBuyIndicator()->setHidden(!order || order->type != kGroupProductOrderType);
    setNeedsLayout();
}

void ReceivedOrderFooterTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // A row of another kind fails the cast and leaves the cell as it was.
    if (const auto orderRow = std::dynamic_pointer_cast<OrderTableViewRow>(row))
        setOrder(orderRow->order);
}

void ReceivedOrderFooterTableViewCell::tell(void (Delegate::*call)(ReceivedOrderFooterTableViewCell *))
{
    if (Delegate *delegate = m_delegate.get())
        (delegate->*call)(this);
}
