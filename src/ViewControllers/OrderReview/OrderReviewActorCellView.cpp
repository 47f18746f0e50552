/*
 * Adds action buttons to the review row. Its layout lets the base class place everything first,
 * then puts the buttons at the bottom right and fits the price again in the width they leave.
 */
#include "ViewControllers/OrderReview/OrderReviewActorCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"

OrderReviewActorCellView::OrderReviewActorCellView(const QRectF &frame, QWidget *parent)
    : OrderReviewCellView(frame, parent), m_buttonItemView(new PaymentButtonItemView(QRectF(), contentView()))
{
    // Replaces the bold font and the colour the base constructor gave the state label.
    detailTextLabel()->setFont(pf::Font::system(12));
    detailTextLabel()->setTextColor(skinColor(SkinPalette::c));
}

const QList<OrderActionItem> &OrderReviewActorCellView::barButtonItems() const
{
    return m_buttonItemView->barButtonItems();
}

void OrderReviewActorCellView::setBarButtonItems(const QList<OrderActionItem> &items)
{
    m_buttonItemView->setBarButtonItems(items);
    // The buttons' width decides both their position and the room for the price, so new items need
    // a new layout.
    setNeedsLayout();
}

void OrderReviewActorCellView::layoutSubviews()
{
    OrderReviewCellView::layoutSubviews();
    const QSizeF content = contentView()->bounds().size();
    const QSizeF row = m_buttonItemView->sizeThatFits(QSizeF(0, kButtonRowHeight));
    const qreal right = contentInsets().right();
    m_buttonItemView->setFrame(QRectF(QPointF(content.width() - row.width() - right,
                                              content.height() - row.height() - kButtonRowBottomGap),
                                      row));

    // Valid only after the base layout above has stored it. Texts 250 wide, buttons 120 wide and
    // the right inset of 10 leave the price at most 120.
    const QRectF texts = textsContentRect();
    const QSizeF price = fittedSize(priceCountLabel(), texts.width() - row.width() - right);
    priceCountLabel()->setFrame(QRectF(QPointF(texts.left(), texts.bottom() - price.height()), price));
}
