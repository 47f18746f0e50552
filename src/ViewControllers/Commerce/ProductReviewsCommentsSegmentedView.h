#pragma once

#include "UICommon/Segmented/JurvanSegmentedView.h"

// The two tabs of the reviews and messages panel, each a ProductReviewsCommentsSegmentedItemView.
class ProductReviewsCommentsSegmentedView : public JurvanSegmentedView
{
    Q_OBJECT

public:
    using JurvanSegmentedView::JurvanSegmentedView;

protected:
    JurvanSegmentedItemView *newItemView() const override;
};
