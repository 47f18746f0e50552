#pragma once

#include "Core/Model/Context/ViewControllerRegistry.h"

#include <memory>

// Registers a screen class by its name in ViewControllerRegistry at start-up, made with its plain
// initialiser (a request for another initialiser makes nothing). Put it at namespace scope in the
// screen's .cpp; the layers are linked whole, so the registration is always kept.
#define JV_REGISTER_VIEW_CONTROLLER(ClassName)                                                      \
    namespace {                                                                                     \
    [[maybe_unused]] const bool jvScreenRegistered_##ClassName = [] {                               \
        ViewControllerRegistry::registerClass(QStringLiteral(#ClassName),                           \
                                              [](const ScreenRequest &request) -> std::unique_ptr<QObject> { \
            if (request.initializer != ScreenRequest::Initializer::Plain)                           \
                return nullptr;                                                                     \
            auto screen = std::make_unique<ClassName>();                                            \
            screen->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);                  \
            return screen;                                                                          \
        });                                                                                         \
        return true;                                                                                \
    }();                                                                                            \
    }
