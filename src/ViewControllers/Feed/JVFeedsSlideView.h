#pragma once

#include "Platform/UI/View.h"
#include "ViewControllers/Feed/SlideStackRules.h"

#include <QList>
#include <QMap>
#include <QPointer>

class JVFeedsSlideViewDataSource;
class JVFeedsSlideViewDelegate;
class SlideFrameDriver;

namespace pf {
class GestureRecognizer;
class PanGestureRecognizer;
} // namespace pf

// The card stack of the card layout: the current card in front, each following card 8 points
// lower behind it with its lower edge peeking out under a grey mask, the passed cards waiting just
// above the top edge. Dragging the front card up reaches the next card, dragging the previous one
// down goes back; past a third of a card or with a flick the flip completes, otherwise it springs
// back, and at the first card a pull down only gives way 8 points. Only a window of cards around
// the current one is loaded; views of unloaded cards wait in a pool for reuse. The scroll
// animation runs on the UI layer's animation driver. GUI thread.
class JVFeedsSlideView : public pf::View
{
    Q_OBJECT

public:
    static constexpr int kMaskTag = 1314;
    // A card view with this property set true belongs to the data source: the slide view never
    // deletes it when it drops it.
    static constexpr const char *KeptByDataSourceProperty = "JVFeedsSlideViewKeptByDataSource";
    static constexpr double kAnimatedScrollDuration = 0.15;
    static constexpr double kCardAnimationDuration = 0.2;
    static constexpr double kInsertAnimationDuration = 0.1;
    static constexpr qreal kStackStep = SlideStackRules::kStackStep;
    enum DraggingDirection : qint32 { DraggingUp = 0, DraggingDown = 1 };

    // Starts reading the cards' shadow on a worker, for a launch about to show the view.
    static void prefetchShadow();

    explicit JVFeedsSlideView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~JVFeedsSlideView() override;

    JVFeedsSlideViewDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(JVFeedsSlideViewDataSource *dataSource);
    JVFeedsSlideViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(JVFeedsSlideViewDelegate *delegate);

    pf::View *contentView() const { return m_contentView; }
    pf::PanGestureRecognizer *panGestureRecognizer() const { return m_pan; }
    void reloadData();

    pf::View *itemViewAtIndex(qint64 index) const;
    pf::View *currentItemView() const { return itemViewAtIndex(currentItemIndex()); }
    // The indexes of the loaded cards, lowest first.
    QList<qint64> loadedIndexes() const { return m_itemViews.keys(); }
    qint64 currentItemIndex() const;
    qint64 numberOfItems() const { return m_numberOfItems; }
    bool canLoadMore() const { return m_canLoadMore; }
    void setCanLoadMore(bool canLoadMore) { m_canLoadMore = canLoadMore; }
    qint64 numberOfVisibleItems() const { return m_numberOfVisibleItems; }
    void setNumberOfVisibleItems(qint64 count) { m_numberOfVisibleItems = count; }
    double itemWidth() const { return m_itemWidth; }
    void setItemWidth(double width) { m_itemWidth = width; }
    double scrollOffset() const { return m_scrollOffset; }
    void setScrollOffset(double offset) { m_scrollOffset = offset; }
    qint64 previousItemIndex() const { return m_previousItemIndex; }
    void setPreviousItemIndex(qint64 index) { m_previousItemIndex = index; }

    // Structure.
    pf::View *loadViewAtIndex(qint64 index);
    pf::View *loadViewAtIndex(qint64 index, pf::View *containerView);
    void setItemView(pf::View *view, qint64 index);
    void loadUnloadViews();
    void layOutItemViews();
    void updateItemWidth();
    void didScroll();
    double offsetForItemAtIndex(qint64 index) const;
    void transformItemView(pf::View *view, qint64 index);
    void transformItemViews();
    void queueItemView(pf::View *view);
    pf::View *dequeueItemView();
    void cleanPool();
    qsizetype poolSize() const { return m_itemViewPool.size(); }
    qint64 clampedIndex(qint64 index) const;
    double clampedOffset(double offset) const;
    void insertItemAtIndex(qint64 index, bool animated);
    void insertView(pf::View *view, qint64 index);
    // The mask over the card of that index; nil when it is not loaded.
    pf::View *maskViewAtIndex(qint64 index) const;

    // Motion.
    void scrollToItemAtIndex(qint64 index, bool animated);
    void scrollToItemAtIndex(qint64 index, double duration);
    void scrollByNumberOfItems(qint64 count, double duration);
    void startAnimation();
    void stopAnimation();
    void step();
    bool isScrolling() const { return m_scrolling; }
    bool hasFrameDriver() const { return m_timer != nullptr; }
    double startOffset() const { return m_startOffset; }
    double endOffset() const { return m_endOffset; }

    // The drag, from the pan recogniser's vertical translation and velocity (points, points per
    // second); didPan feeds these.
    void didPan(pf::GestureRecognizer *recognizer);
    void panBegan(qreal translation);
    void panMoved(qreal translation);
    void panEnded(qreal velocity);
    qint32 draggingDirection() const { return m_draggingDirection; }
    double totalTranslation() const { return m_totalTranslation; }
    bool shouldBounce() const { return m_shouldBounce; }
    pf::View *currentDraggingView() const { return m_currentDraggingView; }
    pf::View *currentHandleMaskView() const { return m_currentHandleMaskView; }

private:
    void setUp();
    pf::View *makeContainer() const;
    pf::View *containerOf(qint64 index) const;
    void removeContainer(pf::View *itemView);
    static void dropItemView(pf::View *itemView);
    double mediaTime() const;
    // Above the top edge: where a passed card waits.
    double passedCardCentre() const;
    void chooseDraggedViews(qreal translation);
    void loadMoreIfAtEnd();
    void finishDrag(QPointer<pf::View> dragged, qint64 rounded, SlideStackRules::Flick flick);

    JVFeedsSlideViewDataSource *m_dataSource = nullptr;
    JVFeedsSlideViewDelegate *m_delegate = nullptr;
    pf::View *m_contentView = nullptr;
    pf::PanGestureRecognizer *m_pan = nullptr;
    qint64 m_numberOfItems = 0;
    qint64 m_numberOfVisibleItems = 0;
    QMap<qint64, QPointer<pf::View>> m_itemViews;
    QList<QPointer<pf::View>> m_itemViewPool;
    double m_itemWidth = 0;
    double m_scrollOffset = 0;
    qint64 m_previousItemIndex = 0;
    bool m_canLoadMore = false;

    double m_startOffset = 0;
    double m_endOffset = 0;
    double m_scrollDuration = 0;
    double m_startTime = 0;
    bool m_scrolling = false;
    SlideFrameDriver *m_timer = nullptr;
    qreal m_previousTranslation = 0;
    QPointer<pf::View> m_currentDraggingView;
    QPointer<pf::View> m_currentHandleMaskView;
    bool m_shouldBounce = false;
    qint32 m_draggingDirection = DraggingUp;
    double m_totalTranslation = 0;
};
