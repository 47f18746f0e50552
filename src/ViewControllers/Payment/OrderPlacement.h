#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class JurvanOrder;
class JurvanProduct;

namespace pf {
class Error;
} // namespace pf

// What "order/place" is sent for a confirmed order, and what its reply means. An order was placed
// when the envelope's "code" (and "result", when the server uses it) is empty or 0 and the reply
// makes an order with an id; a refusing envelope placed none (its message, or "订单生成失败").
// Anything else leaves it open whether the server made the order: a lost connection, a failed or
// unreadable reply, an accepted one without an order.
class OrderPlacement
{
public:
    static inline const QString FailedText = QStringLiteral("订单生成失败");

    struct Verdict {
        enum class Kind { Placed, Refused, Unknown };
        Kind kind = Kind::Unknown;
        std::shared_ptr<JurvanOrder> order; // when placed
        QString message;                   // the toast of a refusal
    };

    OrderPlacement() = delete;

    // "tel", "addr" and "memo" (nil ones left out; an empty text is sent) and exactly one of
    // "toHome" and "self" with "1".
    static QVariantMap orderInfo(const QString &phone, const QString &addr, const QString &memo, bool sellerDelivery);
    // Product id to its type, for every product.
    static QJsonObject productTypes(const QList<std::shared_ptr<JurvanProduct>> &products);
    // The accepted code, or none.
    static QStringList codes(const QString &discountCode);

    static Verdict verdictOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
