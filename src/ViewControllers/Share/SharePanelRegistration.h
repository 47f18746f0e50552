#pragma once

#include "Core/Model/Context/ViewControllerRegistry.h"

#include <memory>

// Registers a share panel class by its name in ViewControllerRegistry at start-up, so that pages
// show it through SharePanelByName without including it. Put it at namespace scope in the
// panel's .cpp.
#define JV_REGISTER_SHARE_PANEL(ClassName)                                                          \
    namespace {                                                                                     \
    [[maybe_unused]] const bool jvSharePanelRegistered_##ClassName = [] {                           \
        ViewControllerRegistry::registerClass(QStringLiteral(#ClassName),                           \
                                              [](const ScreenRequest &request) -> std::unique_ptr<QObject> { \
            if (request.initializer != ScreenRequest::Initializer::Plain)                           \
                return nullptr;                                                                     \
            return std::make_unique<ClassName>();                                                   \
        });                                                                                         \
        return true;                                                                                \
    }();                                                                                            \
    }
