/*
 * Hands the order of a table row to the view that fills the cell and does all measuring, and runs
 * the same path on one shared, undisplayed cell to find row heights.
 */
#include "ViewControllers/Payment/ReceivedGroupOrderIndicatorTableViewCell.h"

#include "Core/Model/JurvanOrder.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Payment/OrderTableViewRow.h"
#include "ViewControllers/Payment/ReceivedGroupOrderIndicatorCellView.h"

JURVAN_REGISTER_CELL_CLASS(ReceivedGroupOrderIndicatorTableViewCell)

ReceivedGroupOrderIndicatorTableViewCell::ReceivedGroupOrderIndicatorTableViewCell(qint64, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier),
      m_cellView(new ReceivedGroupOrderIndicatorCellView(contentView()->bounds(), contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(QColor(244, 239, 231));
    m_cellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
}

qreal ReceivedGroupOrderIndicatorTableViewCell::heightForOrder(const std::shared_ptr<JurvanOrder> &order)
{
    // Built on the first call and kept from then on, so measuring a long list creates no further
    // cells.
    static auto *const prototype =
        new ReceivedGroupOrderIndicatorTableViewCell(0, QStringLiteral("CellIdentifierIndicator"));
    prototype->setOrder(order);
    return prototype->sizeThatFits(QSizeF()).height();
}

void ReceivedGroupOrderIndicatorTableViewCell::setOrder(const std::shared_ptr<JurvanOrder> &order)
{
    // Compares pointers, not contents: an order object changed in place and handed in again does
    // not reload the view.
    if (order == m_order)
        return;
    m_order = order;
    if (m_order)
        m_cellView->setOrder(*m_order);
    setNeedsLayout();
}

void ReceivedGroupOrderIndicatorTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // A row of another type gives a null cast and leaves the cell's order as it was.
    if (const auto orderRow = std::dynamic_pointer_cast<OrderTableViewRow>(row))
        setOrder(orderRow->order);
}

QSizeF ReceivedGroupOrderIndicatorTableViewCell::sizeThatFits(const QSizeF &size) const
{
    return m_cellView->sizeThatFits(size);
}
