#include "UICommon/Countdown/JurvanTimeIntervalView.h"

#include "UICommon/Countdown/JurvanTimeIntervalItemView.h"

JurvanTimeIntervalView::JurvanTimeIntervalView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent) {}

void JurvanTimeIntervalView::setItems(const QList<JurvanTimeIntervalItem> &items)
{
    if (items == m_items)
        return;
    m_items = items;
    reloadData();
}

void JurvanTimeIntervalView::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    reloadData();
}

void JurvanTimeIntervalView::reloadData()
{
    cleanupItemViewsIfNeeded();
    for (int i = 0; i < m_items.size(); ++i) {
        JurvanTimeIntervalItemView *view = dequeueReusableItemViewAtIndex(i);
        view->setFont(m_font);
        view->setItem(m_items.at(i));
    }
    setNeedsLayout();
}

void JurvanTimeIntervalView::cleanupItemViewsIfNeeded()
{
    while (m_itemViews.size() > m_items.size()) {
        JurvanTimeIntervalItemView *surplus = m_itemViews.takeLast();
        surplus->removeFromSuperview();
        surplus->deleteLater();
    }
}

JurvanTimeIntervalItemView *JurvanTimeIntervalView::dequeueReusableItemViewAtIndex(int index)
{
    if (index >= 0 && index < m_itemViews.size())
        return m_itemViews.at(index);
    JurvanTimeIntervalViewDataSource *source = m_dataSource.get();
    JurvanTimeIntervalItemView *view = source ? source->timeIntervalViewItemViewAtIndex(this, index) : nullptr;
    if (!view)
        view = new JurvanTimeIntervalItemView;
    addSubview(view);
    m_itemViews.append(view);
    return view;
}

void JurvanTimeIntervalView::layoutSubviews()
{
    qreal x = 0;
    for (JurvanTimeIntervalItemView *view : m_itemViews) {
        const QSizeF size = view->sizeThatFits(QSizeF(0, 0));
        view->setFrame(QRectF(QPointF(x, 0), size));
        x += size.width() + (size.width() > 0 ? m_interstitialGap : 0);
    }
}

QSizeF JurvanTimeIntervalView::sizeThatFits(const QSizeF &) const
{
    qreal width = 0;
    qreal height = 0;
    for (int i = 0; i < m_itemViews.size(); ++i) {
        const QSizeF size = m_itemViews.at(i)->sizeThatFits(QSizeF(0, 0));
        width += size.width();
        if (size.width() > 0 && i + 1 < m_itemViews.size())
            width += m_interstitialGap;
        height = std::max(height, size.height());
    }
    return QSizeF(width, height);
}
