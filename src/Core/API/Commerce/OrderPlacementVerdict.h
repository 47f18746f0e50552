#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class JurvanOrder;

// What the reply to "order/place" means. An order was placed when the envelope's "code" (and
// "result", when the server uses it) is empty or 0 and the reply makes an order with an id; a
// refusing envelope placed none (its message, or "订单生成失败"). Anything else leaves it open
// whether the server made the order: a lost connection, a failed or unreadable reply, an accepted
// one without an order.
struct OrderPlacementVerdict
{
    enum class Kind { Placed, Refused, Unknown };
    using Block = std::function<void(const OrderPlacementVerdict &verdict)>;
    using Completion = std::function<void(const QJsonValue &reply, const std::optional<pf::Error> &error)>;

    static inline const QString FailedText = QStringLiteral("订单生成失败");

    Kind kind = Kind::Unknown;
    std::shared_ptr<JurvanOrder> order; // when placed
    QString message;                   // the toast of a refusal

    static OrderPlacementVerdict of(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The placing call's completion that hands the block the verdict of its reply.
    static Completion judging(Block block);
};
