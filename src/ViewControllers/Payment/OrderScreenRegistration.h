#pragma once

#include "ViewControllers/BaseViewController/ScreenRegistration.h"

namespace screenregistration {

// An order's screen: made plain, or for the order of the request's argument (WithOrderId), given
// through its setOrderId.
template <class Screen>
std::unique_ptr<Screen> makeWithOrderId(const ScreenRequest &request)
{
    if (request.initializer != ScreenRequest::Initializer::WithOrderId)
        return makePlain<Screen>(request);
    auto screen = std::make_unique<Screen>();
    screen->setOrderId(request.argument);
    screen->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
    return screen;
}

} // namespace screenregistration

// Registers an order's screen by class name, made plain or for an order id (WithOrderId).
#define JV_REGISTER_ORDER_VIEW_CONTROLLER(ClassName) JV_REGISTER_SCREEN_WITH_(ClassName, makeWithOrderId)
