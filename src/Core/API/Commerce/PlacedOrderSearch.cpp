/*
 * Decides whether an order placing reached the server by comparing two pages of the buyer's
 * orders. before marks the placing with the top order of a page fetched ahead of sending; search
 * later walks a newer page down to that mark and returns the first order that matches passes.
 */
#include "Core/API/Commerce/PlacedOrderSearch.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/Commerce/OrderPageReply.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanShop.h"

JurvanSDLibraryCommerceBase::OperationPtr PlacedOrderSearch::newestOrders(std::function<void(const OrderPageReply &page)> block)
{
    return JurvanSDLibraryOrders::getPlacedOrdersWithStatus(QString(), QString(), kPageSize,
                                                            ReplyReading::handing(&OrderPageReply::fromReply, std::move(block)));
}

PlacedOrderSearch::Placing PlacedOrderSearch::before(const QString &formId, const QMap<QString, qint32> &counts,
                                                     const OrderPageReply &page)
{
    Placing placing{formId, counts};
    // The server lists the newest first.
    if (!page.orders.isEmpty()) {
        // With no earlier order both marks stay unset, and search then considers the whole page.
        placing.newestBeforeId = page.orders.first()->orderId;
        placing.newestBeforeTime = page.orders.first()->createTime;
    }
    return placing;
}

PlacedOrderSearch::Result PlacedOrderSearch::search(const Placing &placing, const OrderPageReply &page)
{
    if (!page.succeeded)
        return {};
    for (const auto &order : page.orders) {
        // All that follows was listed before the placing. With the mark at order 7, a page of 9,
        // 8, 7, 6 has only 9 and 8 examined.
        if (!placing.newestBeforeId.isEmpty() && order->orderId == placing.newestBeforeId)
            break;
        // The newest of before may have left the list (deleted): its time still bounds.
        if (placing.newestBeforeTime.isValid() && order->createTime.isValid()
            && order->createTime <= placing.newestBeforeTime)
            continue;
        if (matches(placing, *order))
            return {Outcome::Found, order};
    }
    return {Outcome::NotFound, nullptr};
}

bool PlacedOrderSearch::matches(const Placing &placing, const JurvanOrder &order)
{
    if (order.orderId.isEmpty() || !order.item || order.item->formId != placing.formId)
        return false;
    // Products ordered with amount 0 are dropped, so an order of a=2, b=0 equals counts of a=2.
    // The placing's own counts are compared as they stand, so a zero among them prevents a match.
    QMap<QString, qint32> ordered;
    for (auto it = order.productAmount.cbegin(); it != order.productAmount.cend(); ++it)
        if (it.value() != 0)
            ordered.insert(it.key(), it.value());
    return ordered == placing.counts;
}
