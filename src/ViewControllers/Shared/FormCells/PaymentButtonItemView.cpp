/*
 * Turns a list of action items into a row of buttons and reuses the buttons when the list changes.
 * Buttons and items are matched by position alone: a tap handler holds just its index and looks
 * the item up in m_items, so a reused button needs no new handler. No member lists the buttons;
 * the wrapper's direct children are the list.
 */
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"

#include "Core/Skins/ThemedColorResolver.h"
#include "ViewControllers/Shared/FormCells/PaymentButton.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemViewWrapperView.h"

PaymentButtonItemView::PaymentButtonItemView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_buttonWrapperView(new PaymentButtonItemViewWrapperView(bounds(), this))
{
    setClipsToBounds(true);
    m_buttonWrapperView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
}

void PaymentButtonItemView::setBarButtonItems(const QList<OrderActionItem> &items)
{
    m_items = items;
    // A row refilled as the list scrolls keeps its buttons and dresses them anew.
    QList<PaymentButton *> shown = buttons();
    while (shown.size() > m_items.size()) {
        // Later: the tap being handled may be the one that asked for the new items.
        PaymentButton *surplus = shown.takeLast();
        // buttons() finds whatever is still a child of the wrapper, and deletion waits for the
        // event loop, so the button has to leave the wrapper now.
        surplus->removeFromSuperview();
        surplus->deleteLater();
    }
    for (qsizetype i = 0; i < m_items.size(); ++i)
        dressButton(i < shown.size() ? shown.at(i) : makeButton(i), m_items.at(i));
    sizeToFit();
    setNeedsLayout();
}

QList<PaymentButton *> PaymentButtonItemView::buttons() const
{
    // Qt keeps children in the order they were added, which matches the items as long as no button
    // is raised or lowered.
    return m_buttonWrapperView->findChildren<PaymentButton *>(QString(), Qt::FindDirectChildrenOnly);
}

PaymentButton *PaymentButtonItemView::makeButton(qsizetype index)
{
    auto *button = new PaymentButton(QRectF(), m_buttonWrapperView);
    // The item at the button's place when tapped; a copy runs, so an action that replaces the
    // items keeps its own until it returns.
    button->addTarget(this, pf::Control::TouchUpInside, [this, index](pf::Control *) {
        // The list may have shrunk since the button was made, so its index can lie past the end.
        if (index < m_items.size()) {
            const OrderActionItem item = m_items.at(index);
            item.trigger();
        }
    });
    return button;
}

void PaymentButtonItemView::dressButton(PaymentButton *button, const OrderActionItem &item)
{
    // A reused button may still carry the last item's colours. The tint branch below sets no
    // background, so without this reset an old solid fill would stay.
    button->restoreOutline();
    // A clear tint stands for no tint and leaves the skin's colour on the title.
    const bool tinted = !(item.tintColor == ThemedColor::clear());
    const QColor tint = tinted ? ThemedColorResolver::resolve(item.tintColor) : QColor();
    if (item.solidBackgroundColor) {
        button->setBackgroundColor(*item.solidBackgroundColor);
        button->setBorderColor(*item.solidBackgroundColor);
        if (tinted)
            button->setTitleColor(tint);
    } else if (tinted) {
        button->setBorderColor(tint);
        button->setTitleColor(tint);
    }
    button->setTitle(item.title);
}

qreal PaymentButtonItemView::rowWidthOfItems(const QList<OrderActionItem> &items)
{
    qreal total = 0;
    for (const OrderActionItem &item : items)
        total += (item.width > 0 ? item.width : kDefaultItemWidth) + kGap;
    // Each item added a gap, so the last one comes off: widths of 110 and none give 110 + 10 + 60
    // + 10 - 10 = 180. An empty list gives 0, not -10.
    return total > 0 ? total - kGap : 0;
}

QSizeF PaymentButtonItemView::sizeThatFits(const QSizeF &size) const
{
    return QSizeF(rowWidthOfItems(m_items), size.height());
}

QList<QRectF> PaymentButtonItemView::buttonFramesInSize(qsizetype count, const QSizeF &size)
{
    QList<QRectF> frames;
    if (count <= 0)
        return frames;
    // The items' own widths play no part here: items of 110 and 60 in a row of 180 get 85 each.
    // The check above keeps the count from being 0 in this division.
    const qreal width = (size.width() - kGap * qreal(count - 1)) / qreal(count);
    for (qsizetype i = 0; i < count; ++i)
        frames.append(QRectF(qreal(i) * (width + kGap), 0, width, size.height()));
    return frames;
}

void PaymentButtonItemView::layoutSubviews()
{
    pf::View::layoutSubviews();
    layoutButtons();
}

void PaymentButtonItemView::layoutButtons()
{
    const QList<PaymentButton *> all = buttons();
    const QList<QRectF> frames = buttonFramesInSize(all.size(), bounds().size());
    for (qsizetype i = 0; i < all.size(); ++i)
        all.at(i)->setFrame(frames.at(i));
}
