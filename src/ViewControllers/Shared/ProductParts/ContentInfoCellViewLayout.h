#pragma once

#include "Platform/UI/CollectionViewFlowLayout.h"

// The thumbnail strip of a content block: one row of 50-point squares, 5 points apart,
// scrolling sideways.
class ContentInfoCellViewLayout : public pf::CollectionViewFlowLayout
{
public:
    static constexpr qreal kThumbnailSide = 50;
    static constexpr qreal kThumbnailGap = 5;

    ContentInfoCellViewLayout();
};
