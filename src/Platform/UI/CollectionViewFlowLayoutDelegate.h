/*
 * Lets a client vary a flow layout's item sizes, insets and spacing without subclassing it. Each
 * default reads the matching property of the layout passed in, so a delegate that overrides
 * nothing gives the same result as no delegate, and overriding one method leaves the rest on the
 * layout's values.
 */
#pragma once

#include "Platform/UI/CollectionViewFlowLayout.h"

namespace pf {

class CollectionView;

// Per-item sizes and per-section spacing of a flow layout; the defaults are the layout's own.
class CollectionViewFlowLayoutDelegate
{
public:
    virtual ~CollectionViewFlowLayoutDelegate() = default;

    // Called once per item in each prepare; the layout raises negative sides to 0.
    virtual QSizeF collectionViewLayoutSizeForItemAtIndexPath(CollectionView *collectionView,
                                                              CollectionViewFlowLayout *layout,
                                                              const IndexPath &indexPath)
    {
        (void)collectionView;
        (void)indexPath;
        return layout->itemSize();
    }
    // In a vertical layout left and right shorten the lines, while top and bottom pad the section;
    // in a horizontal layout the pairs swap roles.
    virtual QMarginsF collectionViewLayoutInsetForSectionAtIndex(CollectionView *collectionView,
                                                                 CollectionViewFlowLayout *layout, int section)
    {
        (void)collectionView;
        (void)section;
        return layout->sectionInset();
    }
    virtual qreal collectionViewLayoutMinimumLineSpacingForSectionAtIndex(CollectionView *collectionView,
                                                                         CollectionViewFlowLayout *layout,
                                                                         int section)
    {
        (void)collectionView;
        (void)section;
        return layout->minimumLineSpacing();
    }
    // A minimum because full lines widen it to reach both edges; the fit test and a section's last
    // line use it as given.
    virtual qreal collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(CollectionView *collectionView,
                                                                              CollectionViewFlowLayout *layout,
                                                                              int section)
    {
        (void)collectionView;
        (void)section;
        return layout->minimumInteritemSpacing();
    }
};

} // namespace pf
