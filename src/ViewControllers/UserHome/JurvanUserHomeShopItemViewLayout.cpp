#include "ViewControllers/UserHome/JurvanUserHomeShopItemViewLayout.h"

#include "ViewControllers/UserHome/JurvanUserHomeShopItemViewCell.h"

namespace {

// The cells are wider and start higher than the entries, so that the caption and the badge over
// the icon's corner lie inside them (a child never draws outside its parent): 90 x 65 cells, 4
// from the sides with 21 between them, 1 below the row's top, 10 above the next row.
const QSizeF kShopItemSize(90, 56 + JurvanUserHomeShopItemViewCell::kBadgeOverhang);
const QMarginsF kShopItemSectionInset(4, 10 - JurvanUserHomeShopItemViewCell::kBadgeOverhang, 4, 10);
constexpr qreal kShopItemSpacing = 21;

} // namespace

JurvanUserHomeShopItemViewLayout::JurvanUserHomeShopItemViewLayout()
{
    setScrollDirection(ScrollDirection::Vertical);
    setItemSize(kShopItemSize);
    setSectionInset(kShopItemSectionInset);
    setMinimumInteritemSpacing(kShopItemSpacing);
    setMinimumLineSpacing(kShopItemSpacing);
}
