/*
 * Lists an order's product lines as table rows and closes with a row of their sums. Both functions
 * walk amountedProductInfos and look the quantities up by product id in productAmount, so the
 * closing row adds up just the lines above it. Nothing is kept between calls.
 */
#include "ViewControllers/Payment/OrderProductRows.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/ProductInfo.h"
#include "ViewControllers/Payment/ProductsAmountTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ProductTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ProductTableViewRow.h"

OrderProductRows::Totals OrderProductRows::totalsOf(const JurvanOrder &order)
{
    Totals totals;
    for (const std::shared_ptr<ProductInfo> &line : order.amountedProductInfos()) {
        const qint32 amount = order.productAmount.value(line->productId);
        totals.amount += amount;
        // The price text becomes Money before it is multiplied: a line at 2.50 with quantity 3
        // adds 7.50.
        totals.price += Money::fromText(line->price).times(amount);
    }
    return totals;
}

QList<std::shared_ptr<JurvanRow>> OrderProductRows::rowsOf(const JurvanOrder &order)
{
    QList<std::shared_ptr<JurvanRow>> rows;
    for (const std::shared_ptr<ProductInfo> &line : order.amountedProductInfos()) {
        auto row = std::make_shared<ProductTableViewRow>();
        row->setCellClass(ProductTableViewCell::ClassName);
        row->height = ProductTableViewCell::height();
        row->image = line->image();
        row->text = line->name;
        row->price = Money::fromText(line->price);
        row->amount = order.productAmount.value(line->productId);
        row->productInfo = line;
        rows.append(row);
    }
    // Runs before the total row is appended, so that the last product line is the one changed.
    // Without lines there is no last() to take, and the total row stands alone.
    if (!rows.isEmpty())
        rows.last()->separatorHidden = true;

    const Totals totals = totalsOf(order);
    auto total = std::make_shared<JurvanRow>();
    total->setCellClass(ProductsAmountTableViewCell::ClassName);
    total->height = ProductsAmountTableViewCell::height();
    total->text = ProductsAmountTableViewCell::textWithAmount(totals.amount, totals.price);
    rows.append(total);
    return rows;
}
