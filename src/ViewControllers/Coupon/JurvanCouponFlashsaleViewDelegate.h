#pragma once

#include <QSizeF>

class JurvanCouponFlashsaleView;

// What the flash-sale row tells its form; every call is optional.
class JurvanCouponFlashsaleViewDelegate
{
public:
    virtual ~JurvanCouponFlashsaleViewDelegate() = default;

    // Before the row takes a new size, so that the form can move what lies below.
    virtual void flashsaleViewWillChangeSize(JurvanCouponFlashsaleView *view, const QSizeF &size)
    {
        (void)view;
        (void)size;
    }
    // After the merchant turned the switch.
    virtual void flashsaleViewSwitcherValueChanged(JurvanCouponFlashsaleView *view) { (void)view; }
    virtual void flashsaleViewTimeButtonTapped(JurvanCouponFlashsaleView *view) { (void)view; }
};
