#include "ViewControllers/Registration/PhoneBindingCouponViewController.h"

#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(PhoneBindingCouponViewController)

PhoneBindingCouponViewController::PhoneBindingCouponViewController(QObject *parent) : PhoneBindingViewController(parent)
{
    setPhoneInputHeaderText(QStringLiteral("使用优惠券功能，需要绑定您的手机号"));
    setSmsFlowType(3);
}
