#pragma once

#include "Core/Model/OrderActor.h"

#include <functional>
#include <memory>

class ProductInfo;

// The target of one row's review button in the buyer's list: it knows its product, so a tap
// reaches the screen with the product it was drawn for, never one found again by position.
class PlacedOrderReviewRowActor : public OrderActor
{
public:
    using Handler = std::function<void(const std::shared_ptr<ProductInfo> &productInfo)>;

    PlacedOrderReviewRowActor(std::shared_ptr<ProductInfo> productInfo, Handler requestReview, Handler checkReview);

    void requestReviewButtonTapped(const OrderActionItem &sender) override;
    void checkReviewButtonTapped(const OrderActionItem &sender) override;

private:
    std::shared_ptr<ProductInfo> m_productInfo;
    Handler m_requestReview;
    Handler m_checkReview;
};
