#pragma once

#include "Core/Model/JurvanClip.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

namespace screenregistration {

// A column board screen: made for its column (WithClip: the record is the JurvanClip), or plain,
// when the column comes later through its "clip" property or as the tab column. The screen
// answers setClip().
template <class Screen>
std::unique_ptr<Screen> makeColumnScreen(const ScreenRequest &request)
{
    if (request.initializer != ScreenRequest::Initializer::WithClip)
        return makePlain<Screen>(request);
    auto screen = std::make_unique<Screen>();
    screen->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
    screen->setClip(std::dynamic_pointer_cast<JurvanClip>(request.record));
    return screen;
}

} // namespace screenregistration

// Registers a column board screen by its class name, made plain or for its column (WithClip).
#define JV_REGISTER_COLUMN_SCREEN(ClassName) JV_REGISTER_SCREEN_WITH_(ClassName, makeColumnScreen)
