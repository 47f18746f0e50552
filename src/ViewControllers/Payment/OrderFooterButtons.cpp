/*
 * Compares a line's present buttons with the wanted ones and hands over the new list only on a
 * difference.
 */
#include "ViewControllers/Payment/OrderFooterButtons.h"

#include "ViewControllers/Payment/OrderFooterTableViewCell.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"

#include <algorithm>

void OrderFooterButtons::setItems(OrderFooterTableViewCell *cell, const QList<OrderActionItem> &items)
{
    if (!sameButtons(cell->buttonItemView()->barButtonItems(), items))
        cell->setBarButtonItems(items);
}

bool OrderFooterButtons::sameButtons(const QList<OrderActionItem> &shown, const QList<OrderActionItem> &items)
{
    return std::equal(shown.begin(), shown.end(), items.begin(), items.end(), [](const OrderActionItem &a, const OrderActionItem &b) {
        // Lists of different length are unequal too. A field added to OrderActionItem must be
        // compared here, or a change in it alone would leave old buttons showing.
        return a.title == b.title && a.tintColor == b.tintColor && a.solidBackgroundColor == b.solidBackgroundColor
               && a.target == b.target && a.action == b.action && a.width == b.width;
    });
}
