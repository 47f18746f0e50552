/*
 * Builds the table section of one order from top to bottom. The caller's Shape supplies the order
 * rows' cell classes, the first row's height and the total, while product lines, quantities and
 * status are read from the order. The order rows share the order by pointer. The order must not be
 * null, as it is dereferenced while the rows are built.
 */
#include "ViewControllers/Payment/OrderSectionBuilder.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/ProductInfo.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/Payment/OrderFooterTableViewCell.h"
#include "ViewControllers/Payment/OrderManagementRules.h"
#include "ViewControllers/Payment/OrderTableViewRow.h"
#include "ViewControllers/Payment/ProductsAmountTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ProductTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ProductTableViewRow.h"

namespace {

std::shared_ptr<OrderTableViewRow> orderRow(const std::shared_ptr<JurvanOrder> &order, const QString &cellClass, qreal height)
{
    auto row = std::make_shared<OrderTableViewRow>();
    row->setCellClass(cellClass);
    row->height = height;
    row->order = order;
    return row;
}

std::shared_ptr<JurvanRow> productRow(const JurvanOrder &order, const std::shared_ptr<ProductInfo> &line, bool first,
                                      bool last)
{
    auto row = std::make_shared<ProductTableViewRow>();
    row->setCellClass(ProductTableViewCell::ClassName);
    row->height = ProductTableViewCell::height();
    // Assigned only when the line has an image; otherwise the row keeps its initial one.
    if (!line->image().isEmpty())
        row->image = line->image();
    row->text = line->name;
    row->price = Money::fromText(line->price);
    row->amount = OrderManagementRules::quantityOf(order, line->productId);
    row->productInfo = line;
    // The status belongs to the whole order, so one product line carries it and the others leave
    // detailText alone.
    if (first)
        row->detailText = order.statusMessage;
    row->separatorHidden = last;
    return row;
}

} // namespace

std::shared_ptr<JurvanSection> OrderSectionBuilder::sectionForOrder(const std::shared_ptr<JurvanOrder> &order,
                                                                    const Shape &shape)
{
    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = kHeaderHeight;
    section->footerHeight = kFooterHeight;
    section->rows.append(orderRow(order, shape.headerCellClass, shape.headerRowHeight));

    const auto lines = order->amountedProductInfos();
    // With five lines, rows are built for index 0 and 1, and index 1 counts as the last because 1
    // + 1 equals shown. A single line is both first and last; with no lines the loop does not run
    // and no row carries the status.
    const qsizetype shown = std::min<qsizetype>(lines.size(), kMaxProductRows);
    for (qsizetype index = 0; index < shown; ++index)
        section->rows.append(productRow(*order, lines.at(index), index == 0, index + 1 == shown));

    auto amount = std::make_shared<JurvanRow>();
    amount->setCellClass(ProductsAmountTableViewCell::ClassName);
    amount->height = ProductsAmountTableViewCell::height();
    // The quantity is summed over the order, not over the rows above: five lines of quantity 1
    // show two product rows and a quantity of 5. The price is the caller's total, taken as given.
    amount->text = ProductsAmountTableViewCell::textWithAmount(OrderManagementRules::quantitySum(*order), shape.total);
    section->rows.append(amount);
    // The height comes from OrderFooterTableViewCell whichever footer class the shape names.
    if (shape.hasActionLine)
        section->rows.append(orderRow(order, shape.footerCellClass, OrderFooterTableViewCell::height()));
    return section;
}
