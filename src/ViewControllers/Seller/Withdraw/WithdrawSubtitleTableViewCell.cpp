/*
 * Sizes the two labels of a withdrawal row to their own fitted size, rounded up, and places them
 * by hand. The title is fixed to the top edge and the note is measured from the bottom.
 */
#include "ViewControllers/Seller/Withdraw/WithdrawSubtitleTableViewCell.h"

#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UIUtils/Drawing/PointRounding.h"

JURVAN_REGISTER_CELL_CLASS(WithdrawSubtitleTableViewCell)

WithdrawSubtitleTableViewCell::WithdrawSubtitleTableViewCell(qint64, const QString &reuseIdentifier)
    : WithdrawRowTableViewCell(reuseIdentifier, 17, 12)
{
}

void WithdrawSubtitleTableViewCell::layoutSubviews()
{
    WithdrawRowTableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const QSizeF title = PointRounding::up(textLabel()->sizeThatFits(QSizeF()));
    textLabel()->setFrame(QRectF(QPointF(9, 8), title));
    const QSizeF detail = PointRounding::up(detailTextLabel()->sizeThatFits(QSizeF()));
    // A note 15 points tall in 58 points of content gets y = 58 - 9 - 15 = 34.
    detailTextLabel()->setFrame(QRectF(QPointF(10, content.height() - 9 - detail.height()), detail));
}
