/*
 * Draws a menu row with its text centred, leaving everything else to the base cell.
 */
#include "ViewControllers/Seller/ShopManagement/ShopManagementCenterTableViewCell.h"

#include "Platform/UI/Controls/Label.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

JURVAN_REGISTER_CELL_CLASS(ShopManagementCenterTableViewCell)

ShopManagementCenterTableViewCell::ShopManagementCenterTableViewCell(qint64 cellStyle, const QString &reuseIdentifier)
    : ShopManagementTableViewCell(cellStyle, reuseIdentifier)
{
}

void ShopManagementCenterTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // The base copies the row's own alignment into the label, so centring has to follow it or it
    // would be overwritten.
    ShopManagementTableViewCell::setRow(row);
    textLabel()->setTextAlignment(pf::TextAlignment::Center);
}
