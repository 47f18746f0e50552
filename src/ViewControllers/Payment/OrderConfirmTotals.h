#pragma once

#include "Core/Model/Money.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

class JurvanProduct;

// The amounts of an order being confirmed, in whole cents: what each chosen product costs, the
// value of the chosen products, and the total after a share discount.
class OrderConfirmTotals
{
public:
    using Products = QList<std::shared_ptr<JurvanProduct>>;

    OrderConfirmTotals() = delete;

    // The count chosen for a product id (a number or its text); 0 when there is none.
    static qint64 countOf(const QVariantMap &countInfo, const QString &productId);
    // Flash-sale and group-buy products sell at their group price, others at their price.
    static Money unitPrice(const JurvanProduct &product);
    // Count × unit price over the products chosen at least once.
    static Money turnover(const Products &products, const QVariantMap &countInfo);
    static Money total(Money turnover, Money discount) { return turnover - discount; }
};
