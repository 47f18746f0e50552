/*
 * Keeps chosen quantities by product id and works out totals for a given list. Both the totals and
 * the count map are built on chosenOf, so they agree on which products count.
 */
#include "ViewControllers/Shop/ShopQuantityTable.h"

#include "Core/Model/JurvanProduct.h"

#include <QSet>

void ShopQuantityTable::setQuantity(const QString &productId, qint64 quantity)
{
    if (productId.isEmpty())
        return;
    // A quantity of 0 is stored, not removed, so isEmpty is then false.
    m_quantities.insert(productId, quantity);
}

QList<QPair<std::shared_ptr<JurvanProduct>, qint64>> ShopQuantityTable::chosenOf(const Products &products) const
{
    QList<QPair<std::shared_ptr<JurvanProduct>, qint64>> chosen;
    QSet<QString> seen;
    for (const auto &product : products) {
        // Null entries and repeated ids are skipped. With A at 2 and B at 0, the list A, B, A
        // gives just A with 2.
        if (!product || seen.contains(product->productId))
            continue;
        seen.insert(product->productId);
        const qint64 quantity = quantityOf(product->productId);
        if (quantity > 0)
            chosen.append({product, quantity});
    }
    return chosen;
}

ShopQuantityTable::Totals ShopQuantityTable::totalsOver(const Products &products) const
{
    Totals totals;
    for (const auto &[product, quantity] : chosenOf(products)) {
        totals.count += quantity;
        totals.price += product->price.times(quantity);
    }
    return totals;
}

QVariantMap ShopQuantityTable::countInfo(const Products &products) const
{
    QVariantMap info;
    for (const auto &[product, quantity] : chosenOf(products))
        info.insert(product->productId, quantity);
    return info;
}
