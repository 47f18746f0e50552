/*
 * Sets up the shared picture grid for reviews, with their limit and album picking.
 */
#include "ViewControllers/OrderReview/PlacedOrderReviewPictures.h"

PlacedOrderReviewPictures::PlacedOrderReviewPictures(pf::ViewController *screen, std::function<void()> changed)
    : FormPictureGrid(screen, kMaxCount, Picking::Album, {}, std::move(changed))
{
}
