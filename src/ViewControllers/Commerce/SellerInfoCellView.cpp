/*
 * Sets fonts and avatar size once, then on each layout lets the base class go first and re-places
 * both labels inside the text area it leaves.
 */
#include "ViewControllers/Commerce/SellerInfoCellView.h"

#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

SellerInfoCellView::SellerInfoCellView(const QRectF &frame, QWidget *parent) : UserInfoCellView(frame, parent)
{
    setBetweenTextLabelsGap(LabelGap);
    setDefaultImageViewDimension(50);
    textLabel()->setFont(pf::Font::boldSystem(14));
    detailTextLabel()->setFont(pf::Font::system(12));
}

void SellerInfoCellView::setSoldRateAttributedString(const AttributedText &text)
{
    detailTextLabel()->setAttributedText(text);
    setNeedsLayout();
}

void SellerInfoCellView::layoutSubviews()
{
    UserInfoCellView::layoutSubviews();
    const QRectF texts = textsRect();
    const QSizeF name = textLabel()->sizeThatFits(QSizeF());
    const QSizeF detail = detailTextLabel()->sizeThatFits(QSizeF());
    // One gap lies between the labels: heights 17 and 15 give 17 + 6 + 15 = 38, so in a 50-high
    // area the block starts 6 below its top.
    const qreal block = PointRounding::up(name.height() + LabelGap + detail.height());
    const qreal top = texts.top() + (texts.height() - block) / 2;
    // The name is capped at the area's width, so a long one cannot run past it.
    textLabel()->setFrame(QRectF(texts.left(), top, std::min(PointRounding::up(name.width()), texts.width()),
                                 PointRounding::up(name.height())));
    // Not capped in width: the content view clips a long line.
    detailTextLabel()->setFrame(QRectF(QPointF(texts.left(), textLabel()->frame().bottom() + LabelGap),
                                       PointRounding::up(detail)));
}
