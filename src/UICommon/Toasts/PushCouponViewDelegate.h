#pragma once

// Told about the two buttons of a pushed-coupon card; both calls are optional.
class PushCouponViewDelegate
{
public:
    virtual ~PushCouponViewDelegate() = default;

    virtual void detailButtonClick() {}
    virtual void xButtonClick() {}
};
