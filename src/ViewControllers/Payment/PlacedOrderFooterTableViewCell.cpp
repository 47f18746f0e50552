/*
 * Fills the buyer's action line from an order and passes each button tap on: setOrder shows the
 * notice and builds the buttons with this cell as their actor, and a tap comes back through tell
 * to the delegate.
 */
#include "ViewControllers/Payment/PlacedOrderFooterTableViewCell.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Payment/OrderFooterButtons.h"
#include "ViewControllers/Payment/OrderTableViewRow.h"

JURVAN_REGISTER_CELL_CLASS(PlacedOrderFooterTableViewCell)

PlacedOrderFooterTableViewCell::PlacedOrderFooterTableViewCell(qint64 style, const QString &reuseIdentifier)
    : OrderFooterTableViewCell(style, reuseIdentifier)
{
}

void PlacedOrderFooterTableViewCell::setOrder(const std::shared_ptr<JurvanOrder> &order)
{
    OrderFooterTableViewCell::setOrder(order);
    // A null order clears both text and buttons, so a reused cell shows nothing of the order it
    // held before.
    textLabel()->setText(order ? order->notice : QString());
    textLabel()->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::c));
    OrderFooterButtons::setItems(this, order ? order->statusItemsForBuyerActor(this) : QList<OrderActionItem>());
    setNeedsLayout();
}

void PlacedOrderFooterTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    if (const auto orderRow = std::dynamic_pointer_cast<OrderTableViewRow>(row))
        setOrder(orderRow->order);
}

void PlacedOrderFooterTableViewCell::tell(void (Delegate::*call)(PlacedOrderFooterTableViewCell *))
{
    // Without a delegate the tap is dropped.
    if (Delegate *delegate = m_delegate.get())
        (delegate->*call)(this);
}
