/*
 * Prices each counted line by its product's runtime type and adds them up: two at 3.50 and one at
 * 2.00 give 9.00.
 */
#include "ViewControllers/Payment/OrderConfirmTotals.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Model/TimeLimitedBuyingProduct.h"

Money OrderConfirmTotals::unitPrice(const JurvanProduct &product)
{
    if (const auto *timed = dynamic_cast<const TimeLimitedBuyingProduct *>(&product))
        return timed->groupPrice;
    return product.price;
}

Money OrderConfirmTotals::turnover(const QList<OrderQuantities::Line> &lines)
{
    Money sum;
    // isCounted must come first, as product and count are dereferenced after it.
    for (const OrderQuantities::Line &line : lines)
        if (line.isCounted())
            sum += unitPrice(*line.product).times(*line.count);
    return sum;
}
