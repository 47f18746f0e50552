/*
 * Spaces the grid so that four items fit 320 points: 4 × 45 + 3 × 25 + 2 × 32 = 319.
 */
#include "ViewControllers/CommercialStreet/StreetColumnCollectionViewLayout.h"

StreetColumnCollectionViewLayout::StreetColumnCollectionViewLayout()
{
    setScrollDirection(ScrollDirection::Vertical);
    setItemSize(ItemSize);
    setMinimumInteritemSpacing(25);
    setMinimumLineSpacing(15);
    // (left, top, right, bottom)
    setSectionInset(QMarginsF(32, 15, 32, 15));
}
