/*
 * Lays out a data source's views side by side in a scroll view. reloadData asks for the columns,
 * scales them, tags them with their index and makes itself the delegate of those that are picture
 * cells. A tap then travels from the cell to selectionCellViewTouched, which passes the tag on to
 * the strip's own delegate. setScrollToIndex works from the column frames, so it needs a
 * reloadData first.
 */
#include "ViewControllers/Shared/Share/ImageSelectionView/JVSDImageSelectionView.h"

#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ViewAnimation.h"

#include <QtGlobal>

JVSDImageSelectionView::JVSDImageSelectionView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_containerView(new pf::View(bounds())),
      m_scrollView(new pf::ScrollView(QRectF(5, 5, bounds().width() - 10, kStripHeight)))
{
    m_containerView->setBackgroundColor(Qt::transparent);
    m_containerView->setClipsToBounds(false);
    addSubview(m_containerView);

    m_scrollView->setBackgroundColor(Qt::transparent);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    // Without clipping, columns scrolled past the strip's edges stay visible in the 5-point margin
    // and beyond.
    m_scrollView->setClipsToBounds(false);
    m_containerView->addSubview(m_scrollView);
}

QPointF JVSDImageSelectionView::contentOffset() const
{
    return m_scrollView->contentOffset();
}

QSizeF JVSDImageSelectionView::contentSize() const
{
    return m_scrollView->contentSize();
}

void JVSDImageSelectionView::setContentOffset(const QPointF &offset, bool animated)
{
    m_scrollView->setContentOffset(offset, animated);
}

QSizeF JVSDImageSelectionView::adjustCellSize(const QSizeF &size) const
{
    const qreal height = m_scrollView->bounds().height();
    // A view without height has no ratio to keep; it gets zero width instead of a division by
    // zero.
    if (size.height() <= 0)
        return QSizeF(0, height);
    // With a strip 140 high, a 400 by 200 view becomes 280 by 140.
    return QSizeF(size.width() / size.height() * height, height);
}

void JVSDImageSelectionView::reloadData()
{
    for (const QPointer<pf::View> &column : std::as_const(m_columns)) {
        if (column) {
            column->removeFromSuperview();
            // Deletion is deferred so that a reload started by a column's own tap does not destroy
            // that column while its event is still being handled.
            column->deleteLater();
        }
    }
    m_columns.clear();
    m_scrollView->setContentSize(QSizeF());

    const int count = m_dataSource ? m_dataSource->numberOfViewsInSelectionView(this) : 0;
    qreal x = 0;
    for (int index = 0; index < count; ++index) {
        pf::View *column = m_dataSource->selectionViewViewForColumnAtIndex(this, index);
        if (!column)
            continue;
        // The data source has to give the view a size beforehand, as its bounds supply the ratio.
        column->setFrame(QRectF(QPointF(x, 0), adjustCellSize(column->bounds().size())));
        column->setTag(index);
        // Other kinds of view are shown too, but their taps are not reported through this class.
        if (auto *cell = qobject_cast<JVSDImageSelectionCellView *>(column))
            cell->setDelegate(this);
        m_scrollView->addSubview(column);
        m_columns << column;
        // The gap goes between columns and not after the last: three columns 100 wide end at 320.
        x += column->frame().width() + (index + 1 < count ? kColumnGap : 0);
    }

    const qreal height = m_scrollView->bounds().height();
    m_scrollView->setContentSize(QSizeF(x, height));
    if (x < m_scrollView->frame().width()) {
        QRectF frame = m_scrollView->frame();
        frame.setWidth(x);
        m_scrollView->setFrame(frame);
    }
}

qreal JVSDImageSelectionView::maximumOffset() const
{
    // Zero or negative when the content fits the strip.
    return m_scrollView->contentSize().width() - m_scrollView->bounds().width();
}

void JVSDImageSelectionView::setScrollToIndex(int index, bool animated)
{
    if (index < 0 || index >= m_columns.size())
        return;
    qreal target = 0;
    for (int i = 0; i < index; ++i) {
        if (m_columns.at(i))
            target += m_columns.at(i)->frame().width() + kColumnGap;
    }
    // Five columns 100 wide make 540 points of content, so a strip 310 wide can scroll to 230.
    // Index 2 lies at 220 and is scrolled to directly; index 3 lies at 330 and takes the glide
    // below.
    if (target < maximumOffset()) {
        m_scrollView->setContentOffset(QPointF(target, 0), animated);
        return;
    }
    // The offset is first set past the end without animation, whatever the caller asked for, and
    // after a short delay glides back to the end, from 330 to 230 in the example.
    m_scrollView->setContentOffset(QPointF(target, 0), false);
    QPointer<pf::ScrollView> scroller(m_scrollView);
    // Content narrower than the strip would give a negative end, so it is held at 0.
    const QPointF end(qMax<qreal>(0, maximumOffset()), 0);
    pf::ViewAnimation::animate(kGlideSeconds, kGlideDelaySeconds, {}, [scroller, end] {
        if (scroller)
            scroller->setContentOffset(end);
    });
}

void JVSDImageSelectionView::selectionCellViewTouched(JVSDImageSelectionCellView *cell)
{
    if (JVSDImageSelectionViewDelegate *listener = delegate())
        listener->selectionViewDidSelectView(this, cell, cell->tag());
}
