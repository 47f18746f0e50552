#pragma once

// Push and launch requests for the user's home: show the new messages, or the user's coupons.
// A screen whose view is not loaded yet remembers the request and carries it out once loaded.
class PushToUserHome
{
public:
    virtual ~PushToUserHome() = default;
    virtual void pushToUserHome() = 0;
    virtual void showCouponsList() = 0;
};
