#pragma once

#include "Platform/UI/IndexPath.h"

namespace pf {

class CollectionView;
class CollectionViewCell;

// Supplies a collection view's items. Cells come from dequeueReusableCell(identifier) or are made
// new; the collection view takes them over.
class CollectionViewDataSource
{
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfSectionsInCollectionView(CollectionView *collectionView)
    {
        (void)collectionView;
        return 1;
    }
    virtual int collectionViewNumberOfItemsInSection(CollectionView *collectionView, int section) = 0;
    virtual CollectionViewCell *collectionViewCellForItemAtIndexPath(CollectionView *collectionView,
                                                                     const IndexPath &indexPath) = 0;
};

} // namespace pf
