#pragma once

class ProductStarRatingView;

// Hears the rating a user chose on the review's stars.
class ProductStarRatingViewDelegate
{
public:
    virtual ~ProductStarRatingViewDelegate() = default;
    virtual void starRatingViewRatingDidChange(ProductStarRatingView *view) { (void)view; }
};
