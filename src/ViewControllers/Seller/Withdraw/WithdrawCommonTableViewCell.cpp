/*
 * Places a title on the left and a value on the right, each at its own fitted size and centred in
 * height. The base class lays out first, and the frames set here then replace those of the two
 * labels.
 */
#include "ViewControllers/Seller/Withdraw/WithdrawCommonTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UIUtils/Drawing/PointRounding.h"

JURVAN_REGISTER_CELL_CLASS(WithdrawCommonTableViewCell)

WithdrawCommonTableViewCell::WithdrawCommonTableViewCell(qint64, const QString &reuseIdentifier)
    : WithdrawRowTableViewCell(reuseIdentifier, 15, 17)
{
    detailTextLabel()->setTextColor(skinColor(SkinPalette::a));
    detailTextLabel()->setTextAlignment(pf::TextAlignment::Right);
}

void WithdrawCommonTableViewCell::layoutSubviews()
{
    WithdrawRowTableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const QSizeF title = PointRounding::up(textLabel()->sizeThatFits(QSizeF()));
    textLabel()->setFrame(QRectF(QPointF(9, PointRounding::nearest((content.height() - title.height()) / 2)), title));
    const QSizeF detail = PointRounding::up(detailTextLabel()->sizeThatFits(QSizeF()));
    const bool hasAccessory = accessoryType() != AccessoryType::None || accessoryView();
    // In a content width of 320, a value 80 wide ends at 287 and starts at 207; with an accessory
    // type or view it ends at 320 and starts at 240.
    const qreal right = content.width() - (hasAccessory ? 0 : kValueRightGap);
    detailTextLabel()->setFrame(QRectF(QPointF(right - detail.width(), PointRounding::nearest((content.height() - detail.height()) / 2)), detail));
}
