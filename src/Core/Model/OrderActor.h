#pragma once

class OrderActionItem;

// The screen or cell that shows an order's action buttons and carries the actions out. Each
// button calls one of these with itself as the sender; a side that never offers an action
// need not answer it.
class OrderActor
{
public:
    virtual ~OrderActor() = default;

    virtual void closeButtonTapped(const OrderActionItem &) {}
    virtual void confirmButtonTapped(const OrderActionItem &) {}
    // The buyer cancels; on the seller's side, the refund to the buyer.
    virtual void cancelButtonTapped(const OrderActionItem &) {}
    virtual void checkReviewButtonTapped(const OrderActionItem &) {}
    virtual void refuseButtonTapped(const OrderActionItem &) {}
    virtual void refundButtonTapped(const OrderActionItem &) {}
    virtual void shareButtonTapped(const OrderActionItem &) {}
    virtual void confirmPayButtonTapped(const OrderActionItem &) {}
    virtual void revertButtonTapped(const OrderActionItem &) {}
    virtual void finishButtonTapped(const OrderActionItem &) {}
    virtual void continueButtonTapped(const OrderActionItem &) {}
    virtual void requestReviewButtonTapped(const OrderActionItem &) {}
    virtual void complainButtonTapped(const OrderActionItem &) {}
    // The buyer deletes the review of an order's product.
    virtual void deleteButtonTapped(const OrderActionItem &) {}
};
