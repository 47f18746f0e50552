/*
 * Gives a collection view's client empty hooks for selection and cell display, on top of the
 * scroll view's own delegate, so one object can serve both. The bodies only mark their parameters
 * as used, so a subclass overrides just the events it wants. Each hook declared here receives the
 * collection view, which lets one delegate serve several.
 */
#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/ScrollViewDelegate.h"

namespace pf {

class CollectionView;
class CollectionViewCell;

// Selection and display of a collection view's items; every call is optional.
class CollectionViewDelegate : public ScrollViewDelegate
{
public:
    virtual void collectionViewDidSelectItemAtIndexPath(CollectionView *collectionView, const IndexPath &indexPath)
    {
        (void)collectionView;
        (void)indexPath;
    }
    virtual void collectionViewDidDeselectItemAtIndexPath(CollectionView *collectionView,
                                                          const IndexPath &indexPath)
    {
        (void)collectionView;
        (void)indexPath;
    }
    virtual void collectionViewWillDisplayCell(CollectionView *collectionView, CollectionViewCell *cell,
                                               const IndexPath &indexPath)
    {
        (void)collectionView;
        (void)cell;
        (void)indexPath;
    }
    virtual void collectionViewDidEndDisplayingCell(CollectionView *collectionView, CollectionViewCell *cell,
                                                    const IndexPath &indexPath)
    {
        (void)collectionView;
        (void)cell;
        (void)indexPath;
    }
};

} // namespace pf
