#pragma once

#include "Core/Model/JurvanCoupon.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

namespace screenregistration {

// "initWithCoupon:": the request's record is the coupon; a plain request makes the screen empty.
template <class Screen>
std::unique_ptr<Screen> makeWithCoupon(const ScreenRequest &request)
{
    if (request.initializer != ScreenRequest::Initializer::WithCoupon)
        return makePlain<Screen>(request);
    auto screen = std::make_unique<Screen>(std::dynamic_pointer_cast<JurvanCoupon>(request.record));
    screen->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
    return screen;
}

} // namespace screenregistration

// Registers a coupon screen by class name, made plain or with its coupon (WithCoupon).
#define JV_REGISTER_COUPON_VIEW_CONTROLLER(ClassName) JV_REGISTER_SCREEN_WITH_(ClassName, makeWithCoupon)
