/*
 * After the base layout, spreads both labels over the content's width, text from the top and
 * detail from the bottom, so spare height falls between them.
 */
#include "ViewControllers/Registration/UserBindedCellView.h"

#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

UserBindedCellView::UserBindedCellView(const QRectF &frame, QWidget *parent) : JurvanCellView(frame, parent)
{
}

void UserBindedCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    // Empty text gets no height at all; otherwise the measure is rounded up, so a fractional
    // height does not cut the last line.
    const qreal textHeight = textLabel()->text().isEmpty()
        ? 0
        : PointRounding::up(textLabel()->sizeThatFits(QSizeF(content.width(), 0)).height());
    textLabel()->setFrame(QRectF(content.x(), content.y(), content.width(), textHeight));
    const qreal detailHeight = detailTextLabel()->text().isEmpty()
        ? 0
        : PointRounding::up(detailTextLabel()->sizeThatFits(QSizeF(content.width(), 0)).height());
    detailTextLabel()->setFrame(QRectF(content.x(), content.bottom() - detailHeight, content.width(), detailHeight));
}
