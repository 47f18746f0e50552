/*
 * Carries a row's product from the tap to the handler given for that button.
 */
#include "ViewControllers/OrderReview/PlacedOrderReviewRowActor.h"

// Both handlers are called without a check, so neither may be empty when its button can be tapped.
PlacedOrderReviewRowActor::PlacedOrderReviewRowActor(std::shared_ptr<ProductInfo> productInfo, Handler requestReview,
                                                     Handler checkReview)
    : m_productInfo(std::move(productInfo)), m_requestReview(std::move(requestReview)),
      m_checkReview(std::move(checkReview))
{
}

void PlacedOrderReviewRowActor::requestReviewButtonTapped(const OrderActionItem &)
{
    m_requestReview(m_productInfo);
}

void PlacedOrderReviewRowActor::checkReviewButtonTapped(const OrderActionItem &)
{
    m_checkReview(m_productInfo);
}
