/*
 * Supplies the tab strip's item views, which gives each tab this panel's own selection colours.
 */
#include "ViewControllers/Commerce/ProductReviewsCommentsSegmentedView.h"

#include "ViewControllers/Commerce/ProductReviewsCommentsSegmentedItemView.h"

JurvanSegmentedItemView *ProductReviewsCommentsSegmentedView::newItemView() const
{
    return new ProductReviewsCommentsSegmentedItemView;
}
