/*
 * Lays out a hairline and a right-aligned row of action buttons. The items go straight to the
 * button row and are not kept here; layout asks that row for its width, which is why new items
 * request a new layout.
 */
#include "ViewControllers/Shared/FormCells/OrderBottomBar.h"

#include "Core/Model/JurvanOrder.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"

#include <cmath>

namespace {
constexpr qreal kOrderBarSeparatorHeight = 0.5;
} // namespace

OrderBottomBar::OrderBottomBar(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_buttonItemView(new PaymentButtonItemView(QRectF(), this)),
      m_topSeparator(new JurvanSeparator(QRectF(), this))
{
    setBackgroundColor(Qt::white);
}

void OrderBottomBar::setBarButtonItems(const QList<OrderActionItem> &items)
{
    m_buttonItemView->setBarButtonItems(items);
    setNeedsLayout();
}

OrderActionItem OrderBottomBar::actionItemWithTitle(const QString &title, const ThemedColor &tintColor,
                                                    OrderActor *target, OrderActionItem::Action action)
{
    OrderActionItem item = JurvanOrder::barButtonItemWithTitle(title, tintColor, target, action);
    // An item without a width would count as only 60 in the button row.
    item.width = kActionItemWidth;
    return item;
}

void OrderBottomBar::layoutSubviews()
{
    const QRectF area = bounds();
    m_topSeparator->setFrame(QRectF(area.x(), area.y(), area.width(), kOrderBarSeparatorHeight));
    const QSizeF row = m_buttonItemView->sizeThatFits(QSizeF(0, kButtonHeight));
    // std::round takes halves away from zero, as the bar's centring asks.
    const qreal top = std::round((area.height() - kButtonHeight) / 2);
    // With two items of 110 the row is 230 wide, so in a bar of 320 by 49 it starts at x 80, and
    // its top is 9.5 rounded to 10.
    m_buttonItemView->setFrame(QRectF(area.width() - row.width() - kRightMargin, top, row.width(), kButtonHeight));
}
