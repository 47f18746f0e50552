#pragma once

#include "Core/Model/OrderActionItem.h"

#include <QList>

class OrderFooterTableViewCell;

// The buttons of a reused order line: rebuilt only when the new order's buttons differ, so that
// scrolling the lists does not make and destroy buttons for every line that comes into view.
class OrderFooterButtons
{
public:
    OrderFooterButtons() = delete;

    static void setItems(OrderFooterTableViewCell *cell, const QList<OrderActionItem> &items);
    static bool sameButtons(const QList<OrderActionItem> &shown, const QList<OrderActionItem> &items);
};
