#pragma once

#include "Platform/UI/CollectionViewFlowLayout.h"

// The layout of the user home's commerce grid: rows of three scrolling down, each entry a 40 × 56
// icon and caption centred at x 49, 160 and 271, 10 below the row's top, rows 76 apart.
class JurvanUserHomeShopItemViewLayout : public pf::CollectionViewFlowLayout
{
public:
    JurvanUserHomeShopItemViewLayout();
};
