#pragma once

#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"

// The thin base of the coupon-number screens: the back arrow, no right button, and no bottom
// bar while pushed.
class JurvanCouponInputBaseViewController : public JurvanScrollViewController
{
    Q_OBJECT

public:
    explicit JurvanCouponInputBaseViewController(QObject *parent = nullptr);

protected:
    void loadNavigationRightButton() override {}
};
