#pragma once

#include "Core/Model/OrderActionItem.h"
#include "Platform/UI/View.h"

#include <QList>

class JurvanSeparator;
class PaymentButtonItemView;

// The white bar at the foot of an order screen: a hairline along its top and the order's
// action buttons (30 high) right-aligned 10 points from its right edge, centred vertically. Its
// owner places it and hides it when there are no actions.
class OrderBottomBar : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kButtonHeight = 30;
    static constexpr qreal kRightMargin = 10;
    static constexpr qreal kActionItemWidth = 110;

    explicit OrderBottomBar(const QRectF &frame = {}, QWidget *parent = nullptr);

    PaymentButtonItemView *buttonItemView() const { return m_buttonItemView; }
    JurvanSeparator *topSeparator() const { return m_topSeparator; }
    void setBarButtonItems(const QList<OrderActionItem> &items);

    // An outlined action button 110 points wide.
    static OrderActionItem actionItemWithTitle(const QString &title, const ThemedColor &tintColor,
                                               OrderActor *target, OrderActionItem::Action action);

protected:
    void layoutSubviews() override;

private:
    PaymentButtonItemView *m_buttonItemView;
    JurvanSeparator *m_topSeparator;
};
