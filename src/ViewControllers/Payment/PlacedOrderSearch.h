#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class JurvanOrder;
struct OrderPageReply;

// Looks for the order a placing may have made when its reply was lost: among the buyer's newest
// orders (the first page of all his orders), the newest one with the same shop and the same
// products in the same quantities, made since the placing began. The server's clock may differ
// from the device's by a little.
class PlacedOrderSearch
{
public:
    struct Placing {
        QString formId;
        QMap<QString, qint32> counts;
        QDateTime startedAt;
    };

    enum class Outcome {
        Found,    // the order was made
        NotFound, // the buyer's newest orders do not hold it: it was not made
        Unknown,  // the page could not be had
    };

    struct Result {
        Outcome outcome = Outcome::Unknown;
        std::shared_ptr<JurvanOrder> order;
    };

    static constexpr qint32 kPageSize = 20;
    static constexpr std::chrono::minutes kClockSlack{2};

    PlacedOrderSearch() = delete;

    // Unknown when the page did not succeed.
    static Result search(const Placing &placing, const OrderPageReply &page);
    static bool matches(const Placing &placing, const JurvanOrder &order);
};
