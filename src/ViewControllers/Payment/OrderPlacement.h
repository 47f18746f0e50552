#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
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

// What "order/place" is sent for a confirmed order, and what its reply means. An order exists
// only when the envelope's "code" (and "result", when the server uses it) is empty or 0 and the
// reply makes an order with an id; anything else is the server's message or "订单生成失败".
class OrderPlacement
{
public:
    static inline const QString FailedText = QStringLiteral("订单生成失败");

    struct Verdict {
        std::shared_ptr<JurvanOrder> order; // set exactly when the order was placed
        QString message;                   // the toast otherwise
    };

    OrderPlacement() = delete;

    // "tel", "addr" and "memo" (nil ones left out; an empty text is sent) and exactly one of
    // "toHome" and "self" with "1".
    static QVariantMap orderInfo(const QString &phone, const QString &addr, const QString &memo, bool sellerDelivery);
    // Product id to its type, for every product.
    static QJsonObject productTypes(const QList<std::shared_ptr<JurvanProduct>> &products);
    // The accepted code, or none.
    static QStringList codes(const QString &discountCode);
    // The counts as whole numbers (numbers or their texts; others are left out).
    static QMap<QString, qint32> productCounts(const QVariantMap &countInfo);

    static Verdict verdictOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
