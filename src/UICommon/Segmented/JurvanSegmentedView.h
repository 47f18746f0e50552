#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/View.h"
#include "UICommon/Scrolling/JurvanSimpleScrollViewDataSource.h"
#include "UICommon/Scrolling/JurvanSimpleScrollViewDelegate.h"
#include "UICommon/Segmented/JurvanSegmentedViewDelegate.h"

#include <QList>
#include <QMarginsF>

#include <memory>
#include <optional>

class JurvanSegmentedItem;
class JurvanSegmentedItemView;
class JurvanSimpleScrollView;

namespace pf {
class ImageView;
} // namespace pf

// A horizontally scrolling row of text segments, like tabs, on the recycling scroller: a 2-point
// bar under the selected segment's title (it scrolls with the segments), a hairline at the
// bottom and edge shadows while segments lie beyond an edge. Screens size the segments
// themselves (widthOfItem plus a gap). Taps on another segment tell the delegate (will, then
// did); a selection made by the program tells nobody. GUI thread.
class JurvanSegmentedView : public pf::View,
                            public JurvanSimpleScrollViewDataSource,
                            public JurvanSimpleScrollViewDelegate
{
    Q_OBJECT

public:
    static constexpr double IndicatorSeconds = 0.2;
    static inline const QString LeftShadowImageName = QStringLiteral("image_shadow_left_subcolumn");
    static inline const QString RightShadowImageName = QStringLiteral("image_shadow_right_subcolumn");

    explicit JurvanSegmentedView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The width a title needs in the segments' font, rounded up. A null item is measured with
    // the title measured last.
    static qreal widthOfItem(const JurvanSegmentedItem *item);
    // Starts reading the edge shadows on a worker, for a launch about to build the view.
    static void prefetchShadows();

    const QList<std::shared_ptr<JurvanSegmentedItem>> &items() const { return m_items; }
    // Reloads the row, applies a scroll asked for before, shows the right shadow when the row
    // overflows, and lays out again (which selects the selected segment again).
    void setItems(const QList<std::shared_ptr<JurvanSegmentedItem>> &items);
    // By the program: the delegate is not told. The row does not scroll to the segment; while
    // the segment is out of sight the bar stays where it is.
    void selectItemAtIndexPath(const pf::IndexPath &indexPath);
    pf::IndexPath selectedIndexPath() const { return m_selectedIndexPath; }
    // Puts the rectangle's left edge at the row's left edge; applied again after the next
    // setItems, then forgotten.
    void scrollRectToVisible(const QRectF &rect, bool animated);
    std::optional<QRectF> performedScrollRect() const { return m_performedScrollRect; }

    QRectF selectedIndicatorFrameForItem(const pf::View *itemView) const;
    void moveSelectedIndicatorToItem(const pf::View *itemView, bool animated);

    JurvanSegmentedViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanSegmentedViewDelegate *delegate) { m_delegate = delegate; }
    bool enableMovingAnimation() const { return m_enableMovingAnimation; }
    void setEnableMovingAnimation(bool enable) { m_enableMovingAnimation = enable; }
    QMarginsF contentInset() const;
    void setContentInset(const QMarginsF &inset);
    bool clipsContent() const;
    void setClipsContent(bool clips);
    bool shouldShade() const { return m_shouldShade; }
    // Shows or hides both shadows at once, whatever the offset.
    void setShouldShade(bool shade);
    bool isSelectedIndicatorHidden() const;
    void setSelectedIndicatorHidden(bool hidden);

    JurvanSimpleScrollView *scrollView() const { return m_scrollView; }
    pf::View *selectedIndicator() const { return m_selectedIndicator; }
    pf::View *separator() const { return m_separator; }
    pf::ImageView *leftShadowImageView() const { return m_leftShadowImageView; }
    pf::ImageView *rightShadowImageView() const { return m_rightShadowImageView; }

    // The scroller's data source and delegate.
    int numberOfItemsInJurvanSimpleScrollView(JurvanSimpleScrollView *scrollView) override;
    pf::View *jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                               const pf::IndexPath &indexPath) override;
    std::optional<qreal> jurvanSimpleScrollViewWidthForItemAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                                       const pf::IndexPath &indexPath) override;
    void jurvanSimpleScrollViewDidSelectItemAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                        const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;

protected:
    void layoutSubviews() override;
    // A new segment view; subclasses with a segment look of their own make theirs.
    virtual JurvanSegmentedItemView *newItemView() const;

private:
    // A recycled segment view, or a new one.
    JurvanSegmentedItemView *dequeueItemView();
    JurvanSegmentedItemView *visibleItemView(const pf::IndexPath &indexPath) const;
    std::shared_ptr<JurvanSegmentedItem> itemAt(const pf::IndexPath &indexPath) const;
    pf::ImageView *newShadow(const QRectF &frame, const QString &imageName, Autoresizing margin);

    QList<std::shared_ptr<JurvanSegmentedItem>> m_items;
    bool m_enableMovingAnimation = true;
    pf::IndexPath m_selectedIndexPath{0, 0};
    pf::DelegatePointer<JurvanSegmentedViewDelegate> m_delegate;
    bool m_shouldShade = true;
    std::optional<QRectF> m_performedScrollRect;
    JurvanSimpleScrollView *m_scrollView;
    pf::View *m_selectedIndicator;
    pf::View *m_separator;
    pf::ImageView *m_leftShadowImageView;
    pf::ImageView *m_rightShadowImageView;
};
