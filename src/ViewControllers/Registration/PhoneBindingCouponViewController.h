#pragma once

#include "ViewControllers/Registration/PhoneBindingViewController.h"

// The binding form shown before a coupon can be claimed by a user without a bound phone.
class PhoneBindingCouponViewController : public PhoneBindingViewController
{
    Q_OBJECT

public:
    explicit PhoneBindingCouponViewController(QObject *parent = nullptr);
};
