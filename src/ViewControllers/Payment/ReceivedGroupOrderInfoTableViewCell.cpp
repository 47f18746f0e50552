/*
 * Passes an order row to the view that fills the cell and does all measuring, with one shared,
 * undisplayed cell answering height requests the same way.
 */
#include "ViewControllers/Payment/ReceivedGroupOrderInfoTableViewCell.h"

#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Payment/OrderTableViewRow.h"
#include "ViewControllers/Payment/ReceivedGroupOrderInfoCellView.h"

JURVAN_REGISTER_CELL_CLASS(ReceivedGroupOrderInfoTableViewCell)

ReceivedGroupOrderInfoTableViewCell::ReceivedGroupOrderInfoTableViewCell(qint64, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_cellView(new ReceivedGroupOrderInfoCellView(contentView()->bounds(), contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_cellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
}

qreal ReceivedGroupOrderInfoTableViewCell::heightForRow(const std::shared_ptr<JurvanRow> &row)
{
    // Created once and reused for each measurement; it keeps the last measured row alive until
    // another replaces it.
    static auto *const prototype = new ReceivedGroupOrderInfoTableViewCell(0, QStringLiteral("CellIdentifierInfo"));
    prototype->setRow(row);
    return prototype->sizeThatFits(QSizeF()).height();
}

void ReceivedGroupOrderInfoTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // The same row object is ignored even if its contents have changed, so new data needs a new
    // row object.
    if (row == m_row)
        return;
    m_row = row;
    // A row of another type is still remembered and returned by row(), but the view is not
    // touched.
    if (const auto orderRow = std::dynamic_pointer_cast<OrderTableViewRow>(row))
        m_cellView->setRow(*orderRow);
    setNeedsLayout();
}

QSizeF ReceivedGroupOrderInfoTableViewCell::sizeThatFits(const QSizeF &size) const
{
    return m_cellView->sizeThatFits(size);
}
