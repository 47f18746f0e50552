/*
 * Turns the verify row of its base around, with the button on the left and the number field
 * filling the rest. Both overrides let the base work first and then correct the result.
 */
#include "ViewControllers/Payment/FormConfirmLeftVerifyTableViewCell.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Payment/AccessoryButtonHolder.h"

#include <cmath>

JURVAN_REGISTER_CELL_CLASS(FormConfirmLeftVerifyTableViewCell)

FormConfirmLeftVerifyTableViewCell::FormConfirmLeftVerifyTableViewCell(qint64 style, const QString &reuseIdentifier)
    : FormConfirmVerifyTableViewCell(style, reuseIdentifier)
{
}

void FormConfirmLeftVerifyTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    FormConfirmVerifyTableViewCell::setRow(row);
    // Whatever place the base gave the button, it goes back into the content view, whose
    // coordinates layoutSubviews() uses for it.
    AccessoryButtonHolder::takeOut(this, button(), contentView());
    button()->setHidden(false);
}

void FormConfirmLeftVerifyTableViewCell::layoutSubviews()
{
    FormConfirmVerifyTableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds().adjusted(15, 0, -kMargin, 0);
    const QSizeF size = button()->frame().size();
    const qreal sliceWidth = size.width() + kMargin;
    // Rounded half away from zero, as the layout rounds centred offsets.
    const qreal top = area.top() + std::round((area.height() - size.height()) / 2);
    button()->setFrame(QRectF(QPointF(area.left(), top), size));
    // The field starts kMargin after the button and ends kMargin before the content's right edge.
    textField()->setFrame(QRectF(area.left() + sliceWidth, area.top(), area.width() - sliceWidth, area.height()));
}
