#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/CommercialStreet/CommercialStreetToolbarDelegate.h"

#include <QList>
#include <QMarginsF>

class CommercialStreetToolbarItemView;

// The page switcher in the middle of the street tab's bar: the page titles side by side, each at
// most two characters of the bold font wide plus its insets, the selected one in bold. The
// selection survives a new set of items (modulo their count).
class CommercialStreetToolbar : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kMaximumTextWidth = 34;
    static constexpr qreal kDefaultHeight = 44;

    explicit CommercialStreetToolbar(const QRectF &frame = {}, QWidget *parent = nullptr);

    const QList<CommercialStreetToolbarItemView *> &itemViews() const { return m_itemViews; }
    void setItemViews(const QList<CommercialStreetToolbarItemView *> &itemViews);
    quint64 selectedIndex() const { return m_selectedIndex; }
    // An index at or beyond the item count is ignored.
    void setSelectedIndex(quint64 index);
    CommercialStreetToolbarDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CommercialStreetToolbarDelegate *delegate) { m_delegate = delegate; }
    // (left, top, right, bottom) around each title.
    QMarginsF itemViewEdgeInsets() const { return m_itemViewEdgeInsets; }
    void setItemViewEdgeInsets(const QMarginsF &insets) { m_itemViewEdgeInsets = insets; }

    QList<QRectF> itemViewRectsConstrainToHeight(qreal height) const;
    QSizeF sizeThatFits(const QSizeF &size) const override;
    void layoutItemViews();

protected:
    void layoutSubviews() override;

private:
    void itemViewTapped(CommercialStreetToolbarItemView *itemView);

    QList<CommercialStreetToolbarItemView *> m_itemViews;
    quint64 m_selectedIndex = 0;
    pf::DelegatePointer<CommercialStreetToolbarDelegate> m_delegate;
    QMarginsF m_itemViewEdgeInsets{9, 0, 9, 0};
};
