/*
 * Checks a page of orders for the one that fits a given placing and returns the first match.
 */
#include "ViewControllers/Payment/PlacedOrderSearch.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanShop.h"
#include "Core/API/Commerce/OrderPageReply.h"

PlacedOrderSearch::Result PlacedOrderSearch::search(const Placing &placing, const OrderPageReply &page)
{
    if (!page.succeeded)
        return {};
    // The server lists the newest first.
    for (const auto &order : page.orders)
        if (matches(placing, *order))
            return {Outcome::Found, order};
    return {Outcome::NotFound, nullptr};
}

bool PlacedOrderSearch::matches(const Placing &placing, const JurvanOrder &order)
{
    if (order.orderId.isEmpty() || !order.item || order.item->formId != placing.formId)
        return false;
    // The slack is two minutes: for a placing begun at 12:00:00, an order created at 11:58:00
    // still counts and one at 11:57:59 does not.
    if (!order.createTime.isValid() || order.createTime < placing.startedAt.addSecs(-kClockSlack.count() * 60))
        return false;
    // Zero amounts are left out, so {a: 2, b: 0} equals counts of {a: 2}.
    QMap<QString, qint32> ordered;
    for (auto it = order.productAmount.cbegin(); it != order.productAmount.cend(); ++it)
        if (it.value() != 0)
            ordered.insert(it.key(), it.value());
    return ordered == placing.counts;
}
