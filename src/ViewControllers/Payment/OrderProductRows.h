#pragma once

#include "Core/Model/Money.h"

#include <QList>

#include <memory>

class JurvanOrder;
class JurvanRow;

// The product lines of an order as table rows (a ProductTableViewRow per line with a positive
// quantity, the last without its hairline) followed by the quantity-and-total row; the total is
// the sum of quantity × unit price in whole cents.
class OrderProductRows
{
public:
    struct Totals
    {
        qint32 amount = 0;
        Money price;
    };

    OrderProductRows() = delete;

    static Totals totalsOf(const JurvanOrder &order);
    static QList<std::shared_ptr<JurvanRow>> rowsOf(const JurvanOrder &order);
};
