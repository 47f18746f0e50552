/*
 * Computes a waterfall in one pass over the sections, tracking for each column the y where its
 * next item goes. The view supplies its width and item counts, and the delegate the heights.
 * setLayout() takes the finished frames, so a changed column count, spacing or inset shows only
 * after the next prepare.
 */
#include "Platform/UI/CollectionViewColumnLayout.h"

#include "Platform/UI/CollectionView.h"

#include <algorithm>

namespace pf {

qreal CollectionViewColumnLayout::columnWidth() const
{
    const CollectionView *view = collectionView();
    const qreal width = view ? view->bounds().width() : 0;
    // With a width of 320, no insets and two columns 10 apart, each column is (320 - 10) / 2 = 155
    // wide.
    const qreal usable = width - m_sectionInset.left() - m_sectionInset.right()
        - m_columnSpacing * (m_columnCount - 1);
    return qMax<qreal>(0, usable / m_columnCount);
}

void CollectionViewColumnLayout::prepareLayout()
{
    CollectionView *view = collectionView();
    const qreal width = columnWidth();
    std::vector<std::vector<QRectF>> frames(size_t(view->numberOfSections()));
    qreal top = 0;
    for (int s = 0; s < view->numberOfSections(); ++s) {
        top += m_sectionInset.top();
        std::vector<qreal> feet(size_t(m_columnCount), top);
        const int count = view->numberOfItemsInSection(s);
        for (int i = 0; i < count; ++i) {
            // On a tie min_element gives the first, so equal columns fill from the left.
            const auto shortest = std::min_element(feet.begin(), feet.end());
            const int column = int(shortest - feet.begin());
            const qreal height = m_delegate
                ? qMax<qreal>(0, m_delegate->collectionViewLayoutHeightForItemAtIndexPath(view, this, IndexPath(s, i), width))
                : width;
            const qreal x = m_sectionInset.left() + column * (width + m_columnSpacing);
            frames[size_t(s)].push_back(QRectF(x, *shortest, width, height));
            *shortest += height + m_itemSpacing;
        }
        const qreal longest = *std::max_element(feet.begin(), feet.end());
        // Each used column's foot includes the spacing after its last item, which is taken off
        // before the bottom inset; an empty section has none to take off.
        top = (count > 0 ? longest - m_itemSpacing : top) + m_sectionInset.bottom();
    }
    setLayout(std::move(frames), QSizeF(view->bounds().width(), top));
}

} // namespace pf
