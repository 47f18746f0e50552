/*
 * Sizes an order row from its wrapped value. sizeThatFits and the label layout share
 * getTextLabelFrame, so measured and shown heights follow the same rule.
 */
#include "ViewControllers/Payment/OrderDynamicTableViewCell.h"

#include "Platform/UI/Screen.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

JURVAN_REGISTER_CELL_CLASS(OrderDynamicTableViewCell)

OrderDynamicTableViewCell::OrderDynamicTableViewCell(qint64 style, const QString &reuseIdentifier)
    : OrderCommonTableViewCell(style, reuseIdentifier)
{
}

qreal OrderDynamicTableViewCell::heightForRow(const std::shared_ptr<JurvanRow> &row, qreal width)
{
    // One cell is kept for the whole run and refilled on each call, so measuring a row creates no
    // views. As a view, it belongs to the main thread.
    static auto *const measuring = new OrderDynamicTableViewCell(0, QStringLiteral("CellIdentifierDynamic"));
    measuring->setRow(row);
    return measuring->sizeThatFits(QSizeF(width, 0)).height();
}

void OrderDynamicTableViewCell::getTextLabelFrame(QRectF *textFrame, QRectF *detailFrame, const QRectF &rect) const
{
    OrderCommonTableViewCell::getTextLabelFrame(textFrame, detailFrame, rect);
    // Rounded up so that a fractional height does not cut off the last line.
    const QSizeF detail = PointRounding::up(detailTextLabel()->sizeThatFits(QSizeF(detailFrame->width(), 0)));
    detailFrame->setSize(detail);
}

QSizeF OrderDynamicTableViewCell::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    QRectF textFrame;
    QRectF detailFrame;
    getTextLabelFrame(&textFrame, &detailFrame, QRectF(0, 0, width, 0));
    // The vertical insets are 13 each: a value 50 high gives 76, while one 10 high gives 36 and is
    // raised to 42.
    const qreal content = std::max(textFrame.height(), detailFrame.height()) + kInsets.top() + kInsets.bottom();
    return QSizeF(width, std::max(content, kHeight));
}
