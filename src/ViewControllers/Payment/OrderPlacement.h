#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class JurvanProduct;

// What "order/place" is sent for a confirmed order (its reply is judged by OrderPlacementVerdict).
class OrderPlacement
{
public:
    OrderPlacement() = delete;

    // "tel", "addr" and "memo" (nil ones left out; an empty text is sent) and exactly one of
    // "toHome" and "self" with "1".
    static QVariantMap orderInfo(const QString &phone, const QString &addr, const QString &memo, bool sellerDelivery);
    // Product id to its type, for every product.
    static QJsonObject productTypes(const QList<std::shared_ptr<JurvanProduct>> &products);
    // The accepted code, or none.
    static QStringList codes(const QString &discountCode);
};
