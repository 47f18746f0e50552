#pragma once

#include <QtGlobal>

// The states of an order as the server numbers them (JurvanOrder::status). Any other number is
// a state the client shows nothing particular for.
enum class OrderStatus : qint32 {
    Deleted = -1,
    Unconfirmed = 0,
    BuyerConfirmed = 1,
    PaymentUnfinished = 2, // the buyer may continue the online payment
    PaidOnline = 3,
    SellerConfirmed = 10,
    Completed = 11,
    AwaitingReview = 14, // the buyer of an online order may review it
    Reviewed = 15,
    RefundRequested = 20, // the seller refuses or makes the refund
    Complainable = 22,    // the buyer may complain
    Cancellable = 10003,  // the seller may close it, the buyer cancel it
};
