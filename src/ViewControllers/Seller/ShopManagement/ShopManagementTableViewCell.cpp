/*
 * Draws a plain menu row, and serves as the base of the badge and centred cells. setRow copies the
 * row's content into one label and the accessory, then requests a layout, in which the label is
 * stretched over the content view. The cell style passed to the constructor is not used.
 */
#include "ViewControllers/Seller/ShopManagement/ShopManagementTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

JURVAN_REGISTER_CELL_CLASS(ShopManagementTableViewCell)

ShopManagementTableViewCell::ShopManagementTableViewCell(qint64, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_textLabel(new pf::Label)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_textLabel->setFont(pf::Font::system(16));
    m_textLabel->setBackgroundColor(Qt::transparent);
    contentView()->addSubview(m_textLabel);
}

void ShopManagementTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // A null row leaves the cell's earlier content in place.
    if (!row)
        return;
    m_textLabel->setText(row->text);
    // A row without a valid colour falls back to the skin's colour, so a reused cell does not keep
    // the colour of its previous row.
    m_textLabel->setTextColor(row->textColor.isValid() ? row->textColor : skinColor(SkinPalette::a));
    m_textLabel->setTextAlignment(row->textAlignment);
    setAccessoryType(AccessoryType(row->accessoryType));
    setNeedsLayout();
}

void ShopManagementTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    // The left inset is repeated on the right: a content width of 320 gives a label of 290. Below
    // 30 points the width stops at 0 instead of going negative.
    m_textLabel->setFrame(QRectF(kTextLeft, 0, qMax<qreal>(0, area.width() - 2 * kTextLeft), area.height()));
}
