#pragma once

#include "Core/Model/Money.h"
#include "ViewControllers/Payment/OrderQuantities.h"

#include <QList>

class JurvanProduct;

// The amounts of an order being confirmed, in whole cents: what each chosen product costs, the
// value of the chosen products, and the total after a share discount.
class OrderConfirmTotals
{
public:
    OrderConfirmTotals() = delete;

    // Flash-sale and group-buy products sell at their group price, others at their price.
    static Money unitPrice(const JurvanProduct &product);
    // Count × unit price over the lines counted.
    static Money turnover(const QList<OrderQuantities::Line> &lines);
    static Money total(Money turnover, Money discount) { return turnover - discount; }
};
