#pragma once

#include "Core/Model/Money.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

class JurvanProduct;

// The quantities a buyer chose on a shop page, by product id. It outlives refreshes and paging:
// a quantity stays with its product id while the product is missing from the list and counts
// again when it comes back. Totals count only the products of the list given.
class ShopQuantityTable
{
public:
    using Products = QList<std::shared_ptr<JurvanProduct>>;

    struct Totals {
        qint64 count = 0;
        Money price;
        friend bool operator==(const Totals &a, const Totals &b) = default;
    };

    // 0 for a product never chosen.
    qint64 quantityOf(const QString &productId) const { return m_quantities.value(productId); }
    // A product without an id is ignored.
    void setQuantity(const QString &productId, qint64 quantity);
    void clear() { m_quantities.clear(); }
    bool isEmpty() const { return m_quantities.isEmpty(); }

    // Each listed product counted once, with its own price, exactly.
    Totals totalsOver(const Products &products) const;
    // {product id: quantity} of the listed products chosen at least once.
    QVariantMap countInfo(const Products &products) const;
    // The listed products with a quantity above 0, each once, in list order.
    QList<QPair<std::shared_ptr<JurvanProduct>, qint64>> chosenOf(const Products &products) const;

private:
    QHash<QString, qint64> m_quantities;
};
