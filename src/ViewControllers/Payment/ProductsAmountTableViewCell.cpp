/*
 * Shows one line with an order's item count and total, pinned to the right edge of the cell. The
 * text arrives through setRow, which schedules a layout, and layoutSubviews then measures the
 * label and places it.
 */
#include "ViewControllers/Payment/ProductsAmountTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringExtensions.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

JURVAN_REGISTER_CELL_CLASS(ProductsAmountTableViewCell)

ProductsAmountTableViewCell::ProductsAmountTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier), m_textLabel(new RLBAttributedLabel(contentView()))
{
    m_textLabel->setBackgroundColor(Qt::transparent);
    m_textLabel->setTextAlignment(pf::TextAlignment::Right);
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_textLabel->setFont(pf::Font::boldSystem(12));
    m_textLabel->setNumberOfLines(1);
}

QString ProductsAmountTableViewCell::textWithAmount(qint32 amount, Money totalPrice)
{
    return QStringLiteral("%1件商品  共计：%2元").arg(amount).arg(NSStringExtensions::stringWithPrice(totalPrice));
}

void ProductsAmountTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // A null row leaves the previous text on show.
    if (!row)
        return;
    if (row->attributedText)
        m_textLabel->setAttributedText(*row->attributedText);
    else
        m_textLabel->setText(row->text);
    setNeedsLayout();
}

void ProductsAmountTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    const QSizeF fitted = m_textLabel->sizeThatFits(QSizeF());
    // The label is only as wide as its text, up to the cell's width, so its position rather than
    // its alignment puts it on the right. In a 320-point area a label 150 wide starts at 320 - 8 -
    // 150 = 162.
    const qreal width = PointRounding::up(std::min(fitted.width(), area.width()));
    m_textLabel->setFrame(QRectF(area.right() - kRightGap - width, 0, width, PointRounding::up(fitted.height())));
}
