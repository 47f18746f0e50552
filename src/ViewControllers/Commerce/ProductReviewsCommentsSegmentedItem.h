#pragma once

#include "UICommon/Segmented/JurvanSegmentedItem.h"

#include <QtGlobal>

// A tab of the reviews and messages panel: which records it shows (ProductReviewsCommentsRules::Type).
class ProductReviewsCommentsSegmentedItem : public JurvanSegmentedItem
{
public:
    qint32 type = 0;
};
