#pragma once

#include "Platform/UI/CollectionViewFlowLayout.h"

// The picked-images grid's layout: 60-point squares, 12 points apart in a row, rows 10 apart.
class JurvanImagesCollectionViewLayout : public pf::CollectionViewFlowLayout
{
public:
    static constexpr qreal kItemDimension = 60;
    static constexpr qreal kInteritemSpacing = 12;
    static constexpr qreal kLineSpacing = 10;

    JurvanImagesCollectionViewLayout();
};
