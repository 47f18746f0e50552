/*
 * Breaks each section's items into lines and stacks the lines in the scroll direction, one section
 * after another. For each section prepareLayout() fetches the spacing and every size first, then
 * takes as many items as fit, spaces and centres them, and moves a running position past the line.
 * The work is done in along and across coordinates, and Oriented turns the results back into x and
 * y when a frame or the content size is made.
 */
#include "Platform/UI/CollectionViewFlowLayout.h"

#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewFlowLayoutDelegate.h"

namespace pf {

namespace {

// The layout in terms of the direction lines fill ("along") and the scroll direction
// ("across"), so one algorithm serves both orientations.
struct Oriented {
    // True when content scrolls down: along is then x and across is y. For a size of 100 by 40
    // along() gives 100, or 40 when this is false.
    bool vertical;
    qreal along(const QSizeF &s) const { return vertical ? s.width() : s.height(); }
    qreal across(const QSizeF &s) const { return vertical ? s.height() : s.width(); }
    qreal leadAlong(const QMarginsF &m) const { return vertical ? m.left() : m.top(); }
    qreal trailAlong(const QMarginsF &m) const { return vertical ? m.right() : m.bottom(); }
    qreal leadAcross(const QMarginsF &m) const { return vertical ? m.top() : m.left(); }
    qreal trailAcross(const QMarginsF &m) const { return vertical ? m.bottom() : m.right(); }
    QRectF rect(qreal alongPos, qreal acrossPos, const QSizeF &size) const
    {
        return vertical ? QRectF(QPointF(alongPos, acrossPos), size) : QRectF(QPointF(acrossPos, alongPos), size);
    }
    QSizeF size(qreal alongExtent, qreal acrossExtent) const
    {
        return vertical ? QSizeF(alongExtent, acrossExtent) : QSizeF(acrossExtent, alongExtent);
    }
};

} // namespace

CollectionViewFlowLayout::Metrics CollectionViewFlowLayout::metricsFor(int section)
{
    if (!m_delegate)
        return {m_sectionInset, m_lineSpacing, m_interitemSpacing};
    CollectionView *view = collectionView();
    return {m_delegate->collectionViewLayoutInsetForSectionAtIndex(view, this, section),
            m_delegate->collectionViewLayoutMinimumLineSpacingForSectionAtIndex(view, this, section),
            m_delegate->collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(view, this, section)};
}

QSizeF CollectionViewFlowLayout::sizeFor(const IndexPath &indexPath)
{
    const QSizeF size = m_delegate
        ? m_delegate->collectionViewLayoutSizeForItemAtIndexPath(collectionView(), this, indexPath)
        : m_itemSize;
    // Raises negative sides to 0, so -5 by 40 becomes 0 by 40 and no item's size moves the line
    // backwards.
    return size.expandedTo(QSizeF(0, 0));
}

void CollectionViewFlowLayout::prepareLayout()
{
    CollectionView *view = collectionView();
    const Oriented o {m_direction == ScrollDirection::Vertical};
    const qreal lineLength = o.along(view->bounds().size());
    std::vector<std::vector<QRectF>> frames(size_t(view->numberOfSections()));
    qreal position = 0;
    for (int s = 0; s < view->numberOfSections(); ++s) {
        const Metrics metrics = metricsFor(s);
        const qreal lead = o.leadAlong(metrics.inset);
        const qreal available = lineLength - lead - o.trailAlong(metrics.inset);
        position += o.leadAcross(metrics.inset);
        std::vector<QRectF> &section = frames[size_t(s)];
        const int count = view->numberOfItemsInSection(s);
        std::vector<QSizeF> sizes;
        for (int i = 0; i < count; ++i)
            sizes.push_back(sizeFor(IndexPath(s, i)));

        int first = 0;
        while (first < count) {
            // Gather the items of one line.
            int last = first;
            // The first item is taken without a fit test, so one longer than the line gets a line
            // to itself and the loop still advances.
            qreal used = o.along(sizes[size_t(first)]);
            while (last + 1 < count && used + metrics.itemSpacing + o.along(sizes[size_t(last + 1)]) <= available) {
                ++last;
                used += metrics.itemSpacing + o.along(sizes[size_t(last)]);
            }
            const int n = last - first + 1;
            const bool lastLine = last == count - 1;
            // Spare length is shared among the gaps: three items of 90 with spacing 10 use 290 of
            // 300, so each gap becomes 10 + 10 / 2 = 15. The n > 1 test also prevents division by
            // zero.
            const qreal gap = (n > 1 && !lastLine) ? metrics.itemSpacing + (available - used) / (n - 1)
                                                   : metrics.itemSpacing;
            qreal thickness = 0;
            for (int i = first; i <= last; ++i)
                thickness = qMax(thickness, o.across(sizes[size_t(i)]));
            qreal along = lead;
            for (int i = first; i <= last; ++i) {
                const QSizeF size = sizes[size_t(i)];
                section.push_back(o.rect(along, position + (thickness - o.across(size)) / 2, size));
                along += o.along(size) + gap;
            }
            // Line spacing goes between lines only, so a section ends at its last line plus the
            // trailing inset.
            position += thickness + (lastLine ? 0 : metrics.lineSpacing);
            first = last + 1;
        }
        position += o.trailAcross(metrics.inset);
    }
    setLayout(std::move(frames), o.size(lineLength, position));
}

} // namespace pf
