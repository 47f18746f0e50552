/*
 * Shows up to two one-line texts flush right, the first at the top and the second at the bottom of
 * the row. heightForRow() gets a row's height by filling a separate cell of the same class and
 * asking its size, so measuring uses the same fonts and rounding as the layout. A row with neither
 * text comes out with no height.
 */
#include "ViewControllers/Payment/PlacedOrderDetailAmountTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Payment/OrderColors.h"

#include <algorithm>

JURVAN_REGISTER_CELL_CLASS(PlacedOrderDetailAmountTableViewCell)

namespace {

RLBAttributedLabel *totalLineLabel(pf::View *parent, const QColor &color)
{
    auto *label = new RLBAttributedLabel(parent);
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(12));
    label->setTextColor(color);
    label->setNumberOfLines(1);
    return label;
}

QSizeF fittedWithin(const RLBAttributedLabel *label, qreal width)
{
    const QSizeF size = label->sizeThatFits(QSizeF());
    // Rounding up keeps a fraction of a point from being cut off; only the width is limited.
    return QSizeF(std::min(PointRounding::up(size.width()), width), PointRounding::up(size.height()));
}

} // namespace

PlacedOrderDetailAmountTableViewCell::PlacedOrderDetailAmountTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_textLabel(totalLineLabel(contentView(), skinColor(SkinPalette::b))),
      m_detailTextLabel(totalLineLabel(contentView(), OrderOrangeColor))
{
    setBackgroundColor(Qt::white);
}

qreal PlacedOrderDetailAmountTableViewCell::heightForRow(const std::shared_ptr<JurvanRow> &row)
{
    // Created on the first call and kept for the whole run, so measuring does not build a cell for
    // each row.
    static auto *const measuring = new PlacedOrderDetailAmountTableViewCell(0, QStringLiteral("CellIdentifier"));
    measuring->setRow(row);
    return measuring->sizeThatFits(QSizeF()).height();
}

void PlacedOrderDetailAmountTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // Works by identity: new text in the same row object is not picked up, so a changed line needs
    // a new row object.
    if (row == m_row)
        return;
    m_row = row;
    m_textLabel->setText(row ? row->text : QString());
    m_detailTextLabel->setText(row ? row->detailText : QString());
    setNeedsLayout();
}

QSizeF PlacedOrderDetailAmountTableViewCell::sizeThatFits(const QSizeF &size) const
{
    // QSizeF() has a width of -1, so heightForRow() gets the width of the application frame here.
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    const qreal text = m_textLabel->text().isEmpty() ? 0 : PointRounding::up(m_textLabel->sizeThatFits(QSizeF()).height());
    const qreal detail =
        m_detailTextLabel->text().isEmpty() ? 0 : PointRounding::up(m_detailTextLabel->sizeThatFits(QSizeF()).height());
    qreal height = text + detail + (text > 0 && detail > 0 ? kBetweenGap : 0);
    if (height > 0)
        height += kContentInsets.top() + kContentInsets.bottom();
    return QSizeF(width, height);
}

void PlacedOrderDetailAmountTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds().marginsRemoved(kContentInsets);
    const QSizeF text = fittedWithin(m_textLabel, area.width());
    // With the area ending at 305, text 80 wide starts at 225.
    m_textLabel->setFrame(QRectF(QPointF(area.right() - text.width(), area.top()), text));
    const QSizeF detail = fittedWithin(m_detailTextLabel, area.width());
    m_detailTextLabel->setFrame(QRectF(QPointF(area.right() - detail.width(), area.bottom() - detail.height()), detail));
}
