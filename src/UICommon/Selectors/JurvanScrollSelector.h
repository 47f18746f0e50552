#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/View.h"
#include "UICommon/Selectors/JurvanScrollSelectorDelegate.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

class JurvanScrollSelectorItem;

namespace pf {
class ScrollView;
} // namespace pf

// A horizontally scrolling bar of titles, one of them selected, for choosing a sub-column. Only
// titles in sight have views, recycled through a pool; end shadows show while titles lie beyond
// an edge; a hairline runs along the bottom. GUI thread.
class JurvanScrollSelector : public pf::View, private pf::ScrollViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal EndWidth = 10;

    explicit JurvanScrollSelector(const QRectF &frame = {}, QWidget *parent = nullptr);

    QStringList titles() const { return m_titles; }
    // The reload follows on a later turn of the event loop.
    void setTitles(const QStringList &titles);
    JurvanScrollSelectorDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanScrollSelectorDelegate *delegate) { m_delegate = delegate; }
    pf::IndexPath selectedIndexPath() const { return m_selectedIndexPath; }
    pf::ScrollView *scrollView() const { return m_scrollView; }
    pf::View *leftShadowView() const { return m_leftShadowView; }
    pf::View *rightShadowView() const { return m_rightShadowView; }
    QList<QRectF> titleFrames() const { return m_rects; }
    // The title view on screen for a row; null when out of sight.
    JurvanScrollSelectorItem *itemAtRow(int row) const { return m_items.value(row); }
    int pooledItemCount() const { return int(m_pool.size()); }

    void setBackgroundColor(const QColor &color);
    void reloadData();
    // Remembered for the next reload as well.
    void scrollRectToVisible(const QRectF &rect, bool animated);
    // Selection by the program: the delegate is not told.
    void selectedTitleAtIndexPath(const pf::IndexPath &indexPath);
    void titleItemTapped(JurvanScrollSelectorItem *item);
    void didReceiveMemoryWarning();
    QRectF currentScrollVisibleRect() const;

private:
    pf::View *makeEnd(qreal x, const QString &imageName, qreal imageX);
    JurvanScrollSelectorItem *defaultItem();
    void setShadowHidden();
    void setItemSelected(bool selected, const pf::IndexPath &indexPath);
    void showItem(int row);
    void enqueueObject(JurvanScrollSelectorItem *item, int row);
    JurvanScrollSelectorItem *dequeueObject();
    int rowForItem(const JurvanScrollSelectorItem *item) const;

    void scrollViewDidScroll(pf::ScrollView *scrollView) override;

    QObject m_observer;
    QList<QRectF> m_rects;
    QHash<int, JurvanScrollSelectorItem *> m_items;
    QList<JurvanScrollSelectorItem *> m_pool;
    pf::IndexPath m_selectedIndexPath{0, 0};
    std::optional<QRectF> m_scrolledRect;
    pf::ScrollView *m_scrollView = nullptr;
    pf::View *m_leftShadowView = nullptr;
    pf::View *m_rightShadowView = nullptr;
    QStringList m_titles;
    pf::DelegatePointer<JurvanScrollSelectorDelegate> m_delegate;
};
