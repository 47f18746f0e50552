#pragma once

#include "Core/Model/OrderActionItem.h"
#include "ViewControllers/OrderReview/OrderReviewCellView.h"

#include <QList>

class PaymentButtonItemView;

// The buyer's row of an order's review list: the product line with a row of capsule buttons
// 30 points high at the bottom right; the price line is narrowed so it never runs under them.
class OrderReviewActorCellView : public OrderReviewCellView
{
    Q_OBJECT

public:
    static constexpr qreal kButtonRowHeight = 30;
    static constexpr qreal kButtonRowBottomGap = 5;

    explicit OrderReviewActorCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    PaymentButtonItemView *buttonItemView() const { return m_buttonItemView; }
    const QList<OrderActionItem> &barButtonItems() const;
    void setBarButtonItems(const QList<OrderActionItem> &items);

protected:
    void layoutSubviews() override;

private:
    PaymentButtonItemView *m_buttonItemView;
};
