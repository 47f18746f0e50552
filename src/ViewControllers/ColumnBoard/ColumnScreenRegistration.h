#pragma once

#include "Core/Model/Context/ScreenRequest.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanClip.h"

#include <QString>

#include <memory>

// Registers a column board screen by its class name: made for its column (WithClip: the record
// is the JurvanClip), or plain, when the column comes later through its "clip" property or as
// the tab column. The screen answers setClip(). Call it once at start-up, from the screen's .cpp.
template <class Screen>
bool registerColumnScreen(const QString &className)
{
    ViewControllerRegistry::registerClass(className, [](const ScreenRequest &request) -> std::unique_ptr<QObject> {
        using Init = ScreenRequest::Initializer;
        if (request.initializer != Init::Plain && request.initializer != Init::WithClip)
            return nullptr;
        auto screen = std::make_unique<Screen>();
        screen->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
        if (request.initializer == Init::WithClip)
            screen->setClip(std::dynamic_pointer_cast<JurvanClip>(request.record));
        return screen;
    });
    return true;
}
