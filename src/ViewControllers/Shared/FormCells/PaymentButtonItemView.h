#pragma once

#include "Core/Model/OrderActionItem.h"
#include "Platform/UI/View.h"

#include <QList>

class PaymentButton;
class PaymentButtonItemViewWrapperView;

// A row of capsule buttons made from action items: each item's title, tint (outline and title)
// or solid fill, and action. The row asks to be as wide as its items' widths (60 for an item
// without one) with 10-point gaps, but always shares its own width equally among the buttons.
class PaymentButtonItemView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kGap = 10;
    static constexpr qreal kDefaultItemWidth = 60;

    explicit PaymentButtonItemView(const QRectF &frame = {}, QWidget *parent = nullptr);

    const QList<OrderActionItem> &barButtonItems() const { return m_items; }
    // One button per item, in order; the buttons shown are reused.
    void setBarButtonItems(const QList<OrderActionItem> &items);
    PaymentButtonItemViewWrapperView *buttonWrapperView() const { return m_buttonWrapperView; }
    QList<PaymentButton *> buttons() const;

    // The items' widths with the gaps, and the height asked.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    static qreal rowWidthOfItems(const QList<OrderActionItem> &items);
    // Equal shares of the width, kGap apart.
    static QList<QRectF> buttonFramesInSize(qsizetype count, const QSizeF &size);

protected:
    void layoutSubviews() override;

private:
    PaymentButton *makeButton(qsizetype index);
    static void dressButton(PaymentButton *button, const OrderActionItem &item);
    void layoutButtons();

    QList<OrderActionItem> m_items;
    PaymentButtonItemViewWrapperView *m_buttonWrapperView;
};
