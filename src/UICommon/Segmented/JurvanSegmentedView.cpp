#include "UICommon/Segmented/JurvanSegmentedView.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/ViewAnimation.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "UICommon/Segmented/JurvanSegmentedGeometry.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "UICommon/Segmented/JurvanSegmentedItemView.h"
#include "UICommon/Selectors/ScrollSelectorGeometry.h"

namespace {

constexpr qreal kShadowWidth = 9;
constexpr qreal kShadowHeight = 39.5;

} // namespace

JurvanSegmentedView::JurvanSegmentedView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_scrollView(new JurvanSimpleScrollView(bounds(), this)),
      m_selectedIndicator(new pf::View(m_scrollView)), m_separator(new pf::View(this))
{
    setBackgroundColor(QColor::fromRgbF(1, 1, 1, 0.95));
    m_scrollView->setBackgroundColor(Qt::transparent);
    m_scrollView->setDataSource(this);
    m_scrollView->setDelegate(this);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setScrollsToTop(false);
    m_selectedIndicator->setBackgroundColor(skinColor(SkinPalette::d));
    m_separator->setBackgroundColor(skinColor(SkinPalette::k));
    const qreal width = bounds().width();
    m_leftShadowImageView = newShadow(QRectF(10, 0, kShadowWidth, kShadowHeight), LeftShadowImageName,
                                      FlexibleRightMargin);
    m_rightShadowImageView = newShadow(QRectF(width - 19, 0, kShadowWidth, kShadowHeight), RightShadowImageName,
                                       FlexibleLeftMargin);
}

void JurvanSegmentedView::prefetchShadows()
{
    UIImageThemes::prefetchImageNamed(LeftShadowImageName);
    UIImageThemes::prefetchImageNamed(RightShadowImageName);
}

pf::ImageView *JurvanSegmentedView::newShadow(const QRectF &frame, const QString &imageName, Autoresizing margin)
{
    auto *shadow = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(imageName), this);
    shadow->setFrame(frame);
    shadow->setAutoresizingMask(FlexibleHeight | margin);
    return shadow;
}

qreal JurvanSegmentedView::widthOfItem(const JurvanSegmentedItem *item)
{
    // The title last measured stands for an item that has none, as the measuring label kept it.
    static QString measuredTitle;
    if (item)
        measuredTitle = item->title;
    const pf::TextLayout line(measuredTitle, {pf::Font::system(14), 1, pf::LineBreakMode::TruncateTail}, 0);
    return PointRounding::up(line.size().width());
}

void JurvanSegmentedView::setItems(const QList<std::shared_ptr<JurvanSegmentedItem>> &items)
{
    m_items = items;
    m_scrollView->reloadData();
    if (const std::optional<QRectF> rect = m_performedScrollRect) {
        scrollRectToVisible(*rect, false);
        m_performedScrollRect.reset();
    }
    if (m_shouldShade) {
        m_leftShadowImageView->setHidden(true);
        m_rightShadowImageView->setHidden(
            ScrollSelectorGeometry::rightShadowHidden(0, m_scrollView->contentSize().width(), m_scrollView->bounds().width()));
    } else {
        m_leftShadowImageView->setHidden(true);
        m_rightShadowImageView->setHidden(true);
    }
    setNeedsLayout();
}

JurvanSegmentedItemView *JurvanSegmentedView::visibleItemView(const pf::IndexPath &indexPath) const
{
    return qobject_cast<JurvanSegmentedItemView *>(m_scrollView->itemForIndexPath(indexPath));
}

std::shared_ptr<JurvanSegmentedItem> JurvanSegmentedView::itemAt(const pf::IndexPath &indexPath) const
{
    const int row = indexPath.row();
    return indexPath.section() == 0 && row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr;
}

void JurvanSegmentedView::selectItemAtIndexPath(const pf::IndexPath &indexPath)
{
    if (JurvanSegmentedItemView *previous = visibleItemView(m_selectedIndexPath))
        previous->setSelected(false, m_enableMovingAnimation);
    m_selectedIndexPath = indexPath;
    if (JurvanSegmentedItemView *current = visibleItemView(indexPath)) {
        current->setSelected(true, m_enableMovingAnimation);
        moveSelectedIndicatorToItem(current, m_enableMovingAnimation);
    }
}

void JurvanSegmentedView::scrollRectToVisible(const QRectF &rect, bool animated)
{
    m_performedScrollRect = rect;
    m_scrollView->setContentOffset(QPointF(rect.x() - m_scrollView->contentInset().left(), rect.y()), animated);
}

QRectF JurvanSegmentedView::selectedIndicatorFrameForItem(const pf::View *itemView) const
{
    if (!itemView)
        return m_selectedIndicator->frame();
    return JurvanSegmentedGeometry::indicatorFrame(itemView->frame(), itemView->sizeThatFits(QSizeF(0, 0)).width(),
                                                   m_scrollView->bounds().height());
}

void JurvanSegmentedView::moveSelectedIndicatorToItem(const pf::View *itemView, bool animated)
{
    const QRectF frame = selectedIndicatorFrameForItem(itemView);
    if (animated)
        pf::ViewAnimation::animate(IndicatorSeconds, [this, frame] { m_selectedIndicator->setFrame(frame); });
    else
        m_selectedIndicator->setFrame(frame);
}

QMarginsF JurvanSegmentedView::contentInset() const
{
    return m_scrollView->contentInset();
}

void JurvanSegmentedView::setContentInset(const QMarginsF &inset)
{
    m_scrollView->setContentInset(inset);
}

bool JurvanSegmentedView::clipsContent() const
{
    return m_scrollView->clipsToBounds();
}

void JurvanSegmentedView::setClipsContent(bool clips)
{
    m_scrollView->setClipsToBounds(clips);
}

void JurvanSegmentedView::setShouldShade(bool shade)
{
    if (shade == m_shouldShade)
        return;
    m_shouldShade = shade;
    m_leftShadowImageView->setHidden(!shade);
    m_rightShadowImageView->setHidden(!shade);
}

bool JurvanSegmentedView::isSelectedIndicatorHidden() const
{
    return m_selectedIndicator->isHidden();
}

void JurvanSegmentedView::setSelectedIndicatorHidden(bool hidden)
{
    m_selectedIndicator->setHidden(hidden);
}

void JurvanSegmentedView::layoutSubviews()
{
    m_scrollView->setFrame(JurvanSegmentedGeometry::scrollerFrame(bounds().size(), m_shouldShade));
    const QRectF separator(0, bounds().height() - 0.5, bounds().width(), 0.5);
    if (m_separator->frame() != separator)
        m_separator->setFrame(separator);
    if (m_selectedIndexPath.isValid())
        selectItemAtIndexPath(m_selectedIndexPath);
}

JurvanSegmentedItemView *JurvanSegmentedView::dequeueItemView()
{
    if (auto *recycled = qobject_cast<JurvanSegmentedItemView *>(m_scrollView->dequeueReusableItem()))
        return recycled;
    return newItemView();
}

JurvanSegmentedItemView *JurvanSegmentedView::newItemView() const
{
    return new JurvanSegmentedItemView;
}

int JurvanSegmentedView::numberOfItemsInJurvanSimpleScrollView(JurvanSimpleScrollView *)
{
    return int(m_items.size());
}

pf::View *JurvanSegmentedView::jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *,
                                                                                const pf::IndexPath &indexPath)
{
    JurvanSegmentedItemView *itemView = dequeueItemView();
    itemView->setSelected(indexPath == m_selectedIndexPath, false);
    itemView->setItem(itemAt(indexPath));
    itemView->badgeLabel()->setTextColor(backgroundColor());
    return itemView;
}

std::optional<qreal> JurvanSegmentedView::jurvanSimpleScrollViewWidthForItemAtIndexPath(JurvanSimpleScrollView *,
                                                                                         const pf::IndexPath &indexPath)
{
    const std::shared_ptr<JurvanSegmentedItem> item = itemAt(indexPath);
    return item ? item->width : 0;
}

void JurvanSegmentedView::jurvanSimpleScrollViewDidSelectItemAtIndexPath(JurvanSimpleScrollView *,
                                                                         const pf::IndexPath &indexPath)
{
    if (indexPath == m_selectedIndexPath)
        return;
    if (JurvanSegmentedViewDelegate *segmentedDelegate = m_delegate.get())
        segmentedDelegate->segmentedViewWillSelectItemAtIndexPath(this, indexPath);
    selectItemAtIndexPath(indexPath);
    if (JurvanSegmentedViewDelegate *segmentedDelegate = m_delegate.get())
        segmentedDelegate->segmentedViewDidSelectItemAtIndexPath(this, indexPath);
}

void JurvanSegmentedView::scrollViewDidScroll(pf::ScrollView *)
{
    const qreal offset = m_scrollView->contentOffset().x();
    m_leftShadowImageView->setHidden(!m_shouldShade || ScrollSelectorGeometry::leftShadowHidden(offset));
    m_rightShadowImageView->setHidden(!m_shouldShade
                                      || ScrollSelectorGeometry::rightShadowHidden(
                                          offset, m_scrollView->contentSize().width(), m_scrollView->bounds().width()));
}
