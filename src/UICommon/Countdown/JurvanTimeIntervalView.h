#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Countdown/JurvanTimeIntervalItem.h"
#include "UICommon/Countdown/JurvanTimeIntervalViewDataSource.h"

#include <QFont>
#include <QList>

#include <optional>

class JurvanTimeIntervalItemView;

// A countdown drawn as a row of units ("02" in a box, then "天"), top-aligned, with a gap after
// every unit that has a width. It shows what it is given: the caller sets the items again on
// every tick. Item views are reused by position.
class JurvanTimeIntervalView : public pf::View
{
    Q_OBJECT

public:
    explicit JurvanTimeIntervalView(const QRectF &frame = {}, QWidget *parent = nullptr);

    const QList<JurvanTimeIntervalItem> &items() const { return m_items; }
    // Reloads unless the items equal the current ones.
    void setItems(const QList<JurvanTimeIntervalItem> &items);
    std::optional<QFont> font() const { return m_font; }
    void setFont(const QFont &font);
    qreal interstitialGap() const { return m_interstitialGap; }
    void setInterstitialGap(qreal gap) { m_interstitialGap = gap; }
    JurvanTimeIntervalViewDataSource *dataSource() const { return m_dataSource.get(); }
    // Held without ownership.
    void setDataSource(JurvanTimeIntervalViewDataSource *dataSource) { m_dataSource = dataSource; }
    const QList<JurvanTimeIntervalItemView *> &itemViews() const { return m_itemViews; }

    void reloadData();
    void cleanupItemViewsIfNeeded();
    JurvanTimeIntervalItemView *dequeueReusableItemViewAtIndex(int index);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    QList<JurvanTimeIntervalItem> m_items;
    QList<JurvanTimeIntervalItemView *> m_itemViews;
    qreal m_interstitialGap = 2;
    std::optional<QFont> m_font;
    pf::DelegatePointer<JurvanTimeIntervalViewDataSource> m_dataSource;
};
