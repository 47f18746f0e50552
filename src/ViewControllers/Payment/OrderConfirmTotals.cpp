#include "ViewControllers/Payment/OrderConfirmTotals.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Model/TimeLimitedBuyingProduct.h"

qint64 OrderConfirmTotals::countOf(const QVariantMap &countInfo, const QString &productId)
{
    bool ok = false;
    const qint64 count = countInfo.value(productId).toLongLong(&ok);
    return ok ? count : 0;
}

Money OrderConfirmTotals::unitPrice(const JurvanProduct &product)
{
    if (const auto *timed = dynamic_cast<const TimeLimitedBuyingProduct *>(&product))
        return timed->groupPrice;
    return product.price;
}

Money OrderConfirmTotals::turnover(const Products &products, const QVariantMap &countInfo)
{
    Money sum;
    for (const auto &product : products) {
        if (!product)
            continue;
        const qint64 count = countOf(countInfo, product->productId);
        if (count >= 1)
            sum += unitPrice(*product).times(count);
    }
    return sum;
}
