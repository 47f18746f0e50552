#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableView.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>

#include <limits>

namespace pf {
class GestureRecognizer;
} // namespace pf

class JurvanSimpleScrollViewDataSource;
class JurvanSimpleScrollViewDelegate;

// A horizontal strip of item views, like a one-row table: items stand side by side from x 0,
// as tall as the strip, as wide as the delegate says (44 without an answer). Only the items
// that meet the visible area are made; those that scroll away go to a reuse pool. A strip loads
// itself at its first layout with a height; after that the owner calls reloadData().
class JurvanSimpleScrollView : public pf::ScrollView
{
    Q_OBJECT

public:
    // The current index of a strip without items.
    static constexpr qint64 NotFound = std::numeric_limits<qint64>::max();
    static constexpr qreal kDefaultItemWidth = 44;
    static constexpr int kItemCountWithoutDataSource = 10;

    explicit JurvanSimpleScrollView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~JurvanSimpleScrollView() override;

    JurvanSimpleScrollViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(JurvanSimpleScrollViewDataSource *dataSource);
    JurvanSimpleScrollViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanSimpleScrollViewDelegate *delegate);

    // The page (a strip's width) nearest to the content offset; NotFound without items.
    qint64 currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(qint64 index) { m_currentIndex = index; }

    // The bounds, kept within the content when the content is wider than the strip.
    QRectF visibleRect() const;
    // Any item view that went out of sight, or nullptr.
    pf::View *dequeueReusableItem();
    // Asks for the items again; every item view made so far becomes free for reuse.
    void reloadData();
    pf::View *itemForIndexPath(const pf::IndexPath &indexPath) const;
    QRectF rectForItemAtIndexPath(const pf::IndexPath &indexPath) const;
    // Sorted by their left edges.
    QList<pf::View *> visibleItems() const;
    // The index path whose frame the view has now (the last one when several match), or an
    // invalid one.
    pf::IndexPath indexPathForItem(const pf::View *item) const;
    void scrollToItemAtIndexPath(const pf::IndexPath &indexPath, pf::TableView::ScrollPosition position,
                                 bool animated);

    // A rightward swipe at the left end of a strip that does not bounce is left to the views
    // behind (the swipe-back of the navigation frame).
    bool gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer) override;

protected:
    void layoutSubviews() override;

private:
    pf::View *itemFromDataSourceForIndexPath(const pf::IndexPath &indexPath);
    void enqueueInvisibleItem(pf::View *item);
    void placeItem(int row);
    void layoutItems();
    void handleTapForItems(pf::GestureRecognizer *recognizer);
    int itemCount();
    qreal itemWidth(int row);

    pf::DelegatePointer<JurvanSimpleScrollViewDataSource> m_dataSource;
    pf::DelegatePointer<JurvanSimpleScrollViewDelegate> m_delegate;
    qint64 m_currentIndex = NotFound;
    QList<QRectF> m_rects;                    // by row, from the last reload
    QHash<int, QPointer<pf::View>> m_visible; // by row
    QList<QPointer<pf::View>> m_reusable;
    QList<QPointer<pf::View>> m_placed;       // every item added to the wrapper since the reload
    pf::View *m_itemWrapperView;
};
