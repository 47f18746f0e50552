/*
 * Extends the common group-order part with two labels, the group's state derived from the order
 * and the detail text taken from the row, and places them in opposite corners of the text area.
 */
#include "ViewControllers/Payment/ReceivedGroupOrderInfoCellView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Payment/OrderColors.h"
#include "ViewControllers/Payment/OrderTableViewRow.h"
#include "ViewControllers/Payment/ReceivedGroupOrderTexts.h"

#include <algorithm>

ReceivedGroupOrderInfoCellView::ReceivedGroupOrderInfoCellView(const QRectF &frame, QWidget *parent)
    : ReceivedGroupOrderBaseCellView(frame, parent), m_statusLabel(new RLBAttributedLabel(this))
{
    m_statusLabel->setTextColor(OrderOrangeColor);
    m_statusLabel->setFont(pf::Font::system(13));
    detailTextLabel()->setTextColor(skinColor(SkinPalette::a));
    detailTextLabel()->setFont(pf::Font::system(13));
    detailTextLabel()->setNumberOfLines(1);
}

void ReceivedGroupOrderInfoCellView::setRow(const OrderTableViewRow &row)
{
    detailTextLabel()->setText(row.detailText);
    // The virtual setOrder fills both the common part and the status, so a row without an order
    // changes the detail text alone.
    if (row.order)
        setOrder(*row.order);
    setNeedsLayout();
}

void ReceivedGroupOrderInfoCellView::setOrder(const JurvanOrder &order)
{
    ReceivedGroupOrderBaseCellView::setOrder(order);
    m_statusLabel->setText(ReceivedGroupOrderTexts::groupStatusText(order));
}

void ReceivedGroupOrderInfoCellView::layoutSubviews()
{
    // The title's frame is read below, so the base has to lay out first.
    ReceivedGroupOrderBaseCellView::layoutSubviews();
    const QRectF area = textsRect();
    // The status gets what the title leaves: with the area ending at 300 and the title at 220 the
    // room is 80, and a title reaching past 300 gives 0 instead of a negative width.
    const qreal room = std::max<qreal>(0, area.right() - textLabel()->frame().right());
    const QSizeF status = PointRounding::up(m_statusLabel->sizeThatFits(QSizeF(room, 0)));
    const qreal statusWidth = std::min(status.width(), room);
    // Right-aligned: a status 95 wide is cut to a room of 80 and starts at 220, where the title
    // ends.
    m_statusLabel->setFrame(QRectF(area.right() - statusWidth, area.top(), statusWidth, status.height()));
    const QSizeF fitting = PointRounding::up(detailTextLabel()->sizeThatFits(QSizeF(area.width(), 0)));
    const QSizeF detail(std::min(fitting.width(), area.width()), fitting.height());
    // Bottom-aligned: in an area ending at 90, a text 16 high starts at 74.
    detailTextLabel()->setFrame(QRectF(QPointF(area.left(), area.bottom() - detail.height()), detail));
}
