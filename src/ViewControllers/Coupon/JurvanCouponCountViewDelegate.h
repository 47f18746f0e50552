#pragma once

class JurvanCouponCountView;

// Hears the claim bar's button; the bar itself never claims or navigates.
class JurvanCouponCountViewDelegate
{
public:
    virtual ~JurvanCouponCountViewDelegate() = default;
    virtual void couponCountViewTappedButton(JurvanCouponCountView *view) { (void)view; }
};
