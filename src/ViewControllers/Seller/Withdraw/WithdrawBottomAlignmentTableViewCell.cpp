/*
 * Registers the cell class and hands style and reuse identifier to the common cell, whose layout
 * it inherits unchanged.
 */
#include "ViewControllers/Seller/Withdraw/WithdrawBottomAlignmentTableViewCell.h"

#include "UICommon/Tables/TableCellClassRegistry.h"

JURVAN_REGISTER_CELL_CLASS(WithdrawBottomAlignmentTableViewCell)

WithdrawBottomAlignmentTableViewCell::WithdrawBottomAlignmentTableViewCell(qint64 style, const QString &reuseIdentifier)
    : WithdrawCommonTableViewCell(style, reuseIdentifier)
{
}
