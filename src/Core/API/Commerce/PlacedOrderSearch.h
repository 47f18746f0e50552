#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryCommerceBase.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class JurvanOrder;
struct OrderPageReply;

// Looks for the order a placing may have made when its reply was lost: among the buyer's newest
// orders (the first page of all his orders), the newest one with the same shop and the same
// products in the same quantities that the server listed above the buyer's newest order of before
// the placing. Only the server's own listing and times are compared, never the device's clock.
class PlacedOrderSearch
{
public:
    struct Placing {
        QString formId;
        QMap<QString, qint32> counts;
        // The buyer's newest order before the placing left (null: he had none) and its time on
        // the server's clock: an order listed below it, or made no later, is not this placing's.
        QString newestBeforeId = {};
        QDateTime newestBeforeTime = {};
    };

    enum class Outcome {
        Found,    // the order was made
        NotFound, // not among the buyer's newest orders yet (a late store may still make it)
        Unknown,  // the page could not be had
    };

    struct Result {
        Outcome outcome = Outcome::Unknown;
        std::shared_ptr<JurvanOrder> order;
    };

    static constexpr qint32 kPageSize = 20;

    PlacedOrderSearch() = delete;

    // The buyer's newest orders ("order/orders", all, one page), read as a page.
    static JurvanSDLibraryCommerceBase::OperationPtr newestOrders(std::function<void(const OrderPageReply &page)> block);
    // The placing of the counts at the shop, marked with the newest order of the page asked just
    // before it leaves.
    static Placing before(const QString &formId, const QMap<QString, qint32> &counts, const OrderPageReply &page);
    // Unknown when the page did not succeed.
    static Result search(const Placing &placing, const OrderPageReply &page);
    static bool matches(const Placing &placing, const JurvanOrder &order);
};
