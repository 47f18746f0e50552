/*
 * Shows an order's number, a hint and its QR code in a table cell, and works out the height they
 * need. The static setRow fills whichever view it is handed, so the visible cell and the hidden
 * measuring view get the same content.
 */
#include "ViewControllers/Payment/OrderQRCodeTableViewCell.h"

#include "Core/Model/JurvanOrder.h"
#include "UICategories/JurvanOrderQRCode.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Payment/QRCodeCellView.h"

JURVAN_REGISTER_CELL_CLASS(OrderQRCodeTableViewCell)

OrderQRCodeTableViewCell::OrderQRCodeTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier), m_cellView(new QRCodeCellView(contentView()->bounds(), contentView()))
{
    m_cellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
}

std::shared_ptr<JurvanRow> OrderQRCodeTableViewCell::rowForOrder(const JurvanOrder &order)
{
    auto row = std::make_shared<JurvanRow>();
    row->setCellClass(ClassName);
    row->text = order.orderNum;
    const pf::Image code = JurvanOrderQRCode::QRImage(order);
    if (!code.isNull())
        row->image = code;
    // Measured last, as the height depends on the text and image set above.
    row->height = heightForRow(row);
    return row;
}

void OrderQRCodeTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row, QRCodeCellView *cellView)
{
    const bool numbered = row && !row->text.isEmpty();
    // All three parts are set even when there is nothing to show, so a reused cell keeps nothing
    // of its previous row.
    cellView->textLabel()->setText(numbered ? row->text : QString());
    cellView->detailTextLabel()->setText(numbered ? HintText : QString());
    cellView->setImage(row ? row->image : JurvanImageSource());
}

qreal OrderQRCodeTableViewCell::heightForRow(const std::shared_ptr<JurvanRow> &row)
{
    // One view, made at the first call and kept from then on; each measurement overwrites its
    // content.
    static auto *const measuring = new QRCodeCellView;
    setRow(row, measuring);
    return measuring->sizeThatFits(QSizeF(0, 0)).height();
}

void OrderQRCodeTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    setRow(row, m_cellView);
    m_cellView->setNeedsLayout();
    setNeedsLayout();
}
