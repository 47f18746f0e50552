/*
 * Shows one sub-order by handing it to a ReceivedGroupOrderBatchCellView placed in the cell's
 * content view, and passes that view's button tap on with the cell itself as sender. Table rows
 * bring the order in through setRow. The same sizing code serves the cells on screen and the
 * shared prototype behind heightForOrder, so row heights are measured with the view that is shown.
 */
#include "ViewControllers/Payment/ReceivedGroupOrderBatchTableViewCell.h"

#include "Core/Model/JurvanOrder.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Payment/OrderTableViewRow.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchCellView.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchTableViewCellDelegate.h"

JURVAN_REGISTER_CELL_CLASS(ReceivedGroupOrderBatchTableViewCell)

ReceivedGroupOrderBatchTableViewCell::ReceivedGroupOrderBatchTableViewCell(qint64, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_cellView(new ReceivedGroupOrderBatchCellView(contentView()->bounds(), contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_cellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_cellView->setDelegate(this);
}

qreal ReceivedGroupOrderBatchTableViewCell::heightForOrder(const std::shared_ptr<JurvanOrder> &order)
{
    // Built on first use and kept for the life of the program, so measuring many rows makes no new
    // cells; it holds on to the last order measured.
    static auto *const prototype = new ReceivedGroupOrderBatchTableViewCell(0, QStringLiteral("CellIdentifierBatch"));
    prototype->setOrder(order);
    return prototype->sizeThatFits(QSizeF()).height();
}

void ReceivedGroupOrderBatchTableViewCell::setOrder(const std::shared_ptr<JurvanOrder> &order)
{
    // Compares pointers, not contents: an order changed in place is not loaded again.
    if (order == m_order)
        return;
    m_order = order;
    if (m_order)
        m_cellView->setOrder(*m_order);
    setNeedsLayout();
}

void ReceivedGroupOrderBatchTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    if (const auto orderRow = std::dynamic_pointer_cast<OrderTableViewRow>(row))
        setOrder(orderRow->order);
}

void ReceivedGroupOrderBatchTableViewCell::setDelegate(JurvanTableViewDataSourceDelegate *screen)
{
    // A screen that lacks the interface gives null, and taps on the button then do nothing.
    m_delegate = dynamic_cast<ReceivedGroupOrderBatchTableViewCellDelegate *>(screen);
}

QSizeF ReceivedGroupOrderBatchTableViewCell::sizeThatFits(const QSizeF &size) const
{
    return m_cellView->sizeThatFits(size);
}

void ReceivedGroupOrderBatchTableViewCell::receivedGroupOrderBatchCellViewDidClickAccessoryButton(
    ReceivedGroupOrderBatchCellView *)
{
    if (m_delegate)
        m_delegate->receivedGroupOrderBatchTableViewCellDidClickPhone(this);
}
