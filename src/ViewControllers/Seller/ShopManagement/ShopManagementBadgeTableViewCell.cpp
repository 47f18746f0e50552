/*
 * Adds a small dot image to the plain menu row and shows or hides it from the row's detail text.
 * The text, colour and accessory come from the base cell's setRow, which runs first.
 */
#include "ViewControllers/Seller/ShopManagement/ShopManagementBadgeTableViewCell.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Core/Skins/UIImageThemes.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Seller/ShopManagement/ShopManagementMenuRules.h"

JURVAN_REGISTER_CELL_CLASS(ShopManagementBadgeTableViewCell)

ShopManagementBadgeTableViewCell::ShopManagementBadgeTableViewCell(qint64 cellStyle, const QString &reuseIdentifier)
    : ShopManagementTableViewCell(cellStyle, reuseIdentifier), m_badge(new pf::ImageView)
{
    m_badge->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_prompt_dotSmall.png")));
    m_badge->setHidden(true);
    contentView()->addSubview(m_badge);
}

void ShopManagementBadgeTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    ShopManagementTableViewCell::setRow(row);
    if (!row)
        return;
    // Visibility is decided anew for each row, so a reused cell drops the previous row's dot. "0"
    // shows it and "1" hides it; empty or non-numeric text converts to 0 and shows it too.
    m_badge->setFrame(kBadgeFrame);
    m_badge->setHidden(!ShopManagementMenuRules::showsDeliveryBadge(row->detailText));
}
