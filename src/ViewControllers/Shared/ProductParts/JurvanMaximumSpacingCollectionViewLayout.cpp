/*
 * Packs items into left-aligned rows, section under section, and hands the frames and the content
 * size to the base layout. prepareLayout collects the item counts and the width inside the view's
 * content inset; pack does the arithmetic and asks sizeOfItem and insetOf for its measures, which
 * come from the delegate if there is one. pack writes to no member, so it can also be asked for a
 * height outside a layout pass.
 */
#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionViewLayout.h"

#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewFlowLayoutDelegate.h"

#include <algorithm>

JurvanMaximumSpacingCollectionViewLayout::JurvanMaximumSpacingCollectionViewLayout()
{
    // The packing reads only the maximum spacings; these minimums of the base start at the same 5
    // points.
    setMinimumInteritemSpacing(DefaultSpacing);
    setMinimumLineSpacing(DefaultSpacing);
}

QSizeF JurvanMaximumSpacingCollectionViewLayout::sizeOfItem(pf::CollectionView *collectionView,
                                                          const pf::IndexPath &indexPath)
{
    const QSizeF size = delegate() ? delegate()->collectionViewLayoutSizeForItemAtIndexPath(collectionView, this, indexPath)
                                   : pf::CollectionViewFlowLayout::itemSize();
    // A negative width or height becomes 0, so an item cannot pull the next one back over itself.
    return size.expandedTo(QSizeF(0, 0));
}

QMarginsF JurvanMaximumSpacingCollectionViewLayout::insetOf(pf::CollectionView *collectionView, int section)
{
    return delegate() ? delegate()->collectionViewLayoutInsetForSectionAtIndex(collectionView, this, section)
                      : sectionInset();
}

JurvanMaximumSpacingCollectionViewLayout::Packing
JurvanMaximumSpacingCollectionViewLayout::pack(pf::CollectionView *collectionView, const QList<int> &itemCounts,
                                               qreal width)
{
    Packing packing;
    for (int s = 0; s < itemCounts.size(); ++s) {
        // An empty section still gets its entry, so that frames stays indexed by section, but adds
        // no inset or height.
        std::vector<QRectF> &frames = packing.frames.emplace_back();
        if (itemCounts.at(s) <= 0)
            continue;
        const QMarginsF inset = insetOf(collectionView, s);
        const qreal available = width - inset.left() - inset.right();
        qreal rowTop = packing.height + inset.top();
        qreal rowHeight = 0;
        qreal x = 0;
        for (int i = 0; i < itemCounts.at(s); ++i) {
            const QSizeF size = sizeOfItem(collectionView, pf::IndexPath(s, i));
            // The first item of a row stays even if it is too wide, or an empty row would come
            // before it. With 100 available, spacing 5 and widths 40, 50 and 20, the second item
            // ends at 95 and fits; the third would start at 100 and end at 120, so it wraps.
            if (x > 0 && x + size.width() > available) {
                rowTop += rowHeight + m_lineSpacing;
                rowHeight = 0;
                x = 0;
            }
            frames.push_back(QRectF(QPointF(inset.left() + x, rowTop), size));
            x += size.width() + m_interitemSpacing;
            rowHeight = std::max(rowHeight, size.height());
            packing.widestRow = std::max(packing.widestRow, inset.left() + x + inset.right());
        }
        // The next section starts from this height, below this one's bottom inset.
        packing.height = rowTop + rowHeight + inset.bottom();
    }
    return packing;
}

void JurvanMaximumSpacingCollectionViewLayout::prepareLayout()
{
    pf::CollectionView *view = collectionView();
    QList<int> counts;
    for (int s = 0; s < view->numberOfSections(); ++s)
        counts.append(view->numberOfItemsInSection(s));
    const QMarginsF viewInset = view->contentInset();
    const qreal width = view->bounds().width() - viewInset.left() - viewInset.right();
    Packing packing = pack(view, counts, width);
    setLayout(std::move(packing.frames), QSizeF(width, packing.height));
}
