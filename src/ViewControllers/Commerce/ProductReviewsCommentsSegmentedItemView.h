#pragma once

#include "UICommon/Segmented/JurvanSegmentedItemView.h"

// A tab of the reviews and messages panel: the title always in skin "a"; white when selected,
// light grey when not, the change faded over 0.3 s when animated.
class ProductReviewsCommentsSegmentedItemView : public JurvanSegmentedItemView
{
    Q_OBJECT

public:
    static inline const QColor UnselectedColor{238, 238, 238};

    using JurvanSegmentedItemView::JurvanSegmentedItemView;

    void setSelected(bool selected, bool animated) override;
};
