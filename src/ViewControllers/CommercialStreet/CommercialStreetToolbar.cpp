/*
 * Holds a row of item views, of which at most one is selected, and lays them out from left to
 * right without gaps. A tap selects the item first and then tells the delegate; setSelectedIndex
 * alone tells nobody, so code can move the selection without a callback. Measuring and layout
 * share itemViewRectsConstrainToHeight, so the fitted width matches the placed items.
 */
#include "ViewControllers/CommercialStreet/CommercialStreetToolbar.h"

#include "ViewControllers/CommercialStreet/CommercialStreetToolbarItemView.h"

#include <cmath>

CommercialStreetToolbar::CommercialStreetToolbar(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    setClipsToBounds(true);
}

void CommercialStreetToolbar::setItemViews(const QList<CommercialStreetToolbarItemView *> &itemViews)
{
    for (CommercialStreetToolbarItemView *old : std::as_const(m_itemViews)) {
        // Deletion waits for the event loop, since an old item may still be in the middle of its
        // own tap.
        old->removeFromSuperview();
        old->deleteLater();
    }
    const quint64 previous = m_selectedIndex;
    m_itemViews = itemViews;
    for (CommercialStreetToolbarItemView *item : itemViews) {
        addSubview(item);
        item->addTarget(this, pf::Control::TouchUpInside, [this, item](pf::Control *) { itemViewTapped(item); });
    }
    if (!m_itemViews.isEmpty()) {
        // Out of range on purpose: setSelectedIndex then finds no earlier item to deselect. A
        // previous index of 3 with two new items selects 3 % 2 = 1. An empty set skips this and
        // keeps the index for the next set.
        m_selectedIndex = m_itemViews.size();
        setSelectedIndex(previous % quint64(m_itemViews.size()));
    }
    setNeedsLayout();
}

void CommercialStreetToolbar::setSelectedIndex(quint64 index)
{
    if (index >= quint64(m_itemViews.size()))
        return;
    if (m_selectedIndex < quint64(m_itemViews.size()))
        m_itemViews.at(qsizetype(m_selectedIndex))->setSelected(false);
    m_itemViews.at(qsizetype(index))->setSelected(true);
    m_selectedIndex = index;
}

void CommercialStreetToolbar::itemViewTapped(CommercialStreetToolbarItemView *itemView)
{
    const qsizetype index = m_itemViews.indexOf(itemView);
    if (index < 0)
        return;
    setSelectedIndex(quint64(index));
    if (auto *toolbarDelegate = m_delegate.get())
        toolbarDelegate->toolbarDidClickItemViewAtIndex(this, quint64(index));
}

QList<QRectF> CommercialStreetToolbar::itemViewRectsConstrainToHeight(qreal height) const
{
    QList<QRectF> rects;
    qreal x = 0;
    for (const CommercialStreetToolbarItemView *item : m_itemViews) {
        const qreal text = std::min(item->sizeThatFits(QSizeF(0, height)).width(), kMaximumTextWidth);
        // A text 30.4 wide with insets of 9 and 9 gives 48.4, rounded up to 49, so the next item
        // starts on a whole number.
        const qreal width = std::ceil(text + m_itemViewEdgeInsets.left() + m_itemViewEdgeInsets.right());
        rects.append(QRectF(x, 0, width, std::ceil(height)));
        x += width;
    }
    return rects;
}

QSizeF CommercialStreetToolbar::sizeThatFits(const QSizeF &size) const
{
    const qreal height = size.height() > 0 ? size.height() : kDefaultHeight;
    qreal width = 0;
    for (const QRectF &rect : itemViewRectsConstrainToHeight(height))
        width += rect.width();
    return QSizeF(width, height);
}

void CommercialStreetToolbar::layoutItemViews()
{
    const QList<QRectF> rects = itemViewRectsConstrainToHeight(bounds().height());
    for (qsizetype i = 0; i < m_itemViews.size(); ++i)
        m_itemViews.at(i)->setFrame(rects.at(i));
}

void CommercialStreetToolbar::layoutSubviews()
{
    pf::View::layoutSubviews();
    layoutItemViews();
}
