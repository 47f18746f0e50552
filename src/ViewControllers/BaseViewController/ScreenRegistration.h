#pragma once

#include "Core/Model/Context/ViewControllerRegistry.h"

#include <memory>

namespace screenregistration {

template <class Screen>
std::unique_ptr<Screen> makePlain(const ScreenRequest &request)
{
    if (request.initializer != ScreenRequest::Initializer::Plain)
        return nullptr;
    auto screen = std::make_unique<Screen>();
    screen->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
    return screen;
}

// "init then setArticle": the request's record is the article.
template <class Screen>
std::unique_ptr<Screen> makeWithArticle(const ScreenRequest &request)
{
    if (request.initializer != ScreenRequest::Initializer::WithArticle)
        return makePlain<Screen>(request);
    auto screen = std::make_unique<Screen>();
    screen->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
    screen->setArticleRecord(request.record);
    return screen;
}

} // namespace screenregistration

#define JV_REGISTER_SCREEN_WITH_(ClassName, maker)                                                  \
    namespace {                                                                                     \
    [[maybe_unused]] const bool jvScreenRegistered_##ClassName = [] {                               \
        ViewControllerRegistry::registerClass(QStringLiteral(#ClassName),                           \
                                              [](const ScreenRequest &request) -> std::unique_ptr<QObject> { \
            return screenregistration::maker<ClassName>(request);                                   \
        });                                                                                         \
        return true;                                                                                \
    }();                                                                                            \
    }

// Registers a screen class by its name in ViewControllerRegistry at start-up, made with its plain
// initialiser (a request for another initialiser makes nothing). Put it at namespace scope in the
// screen's .cpp; the layers are linked whole, so the registration is always kept.
#define JV_REGISTER_VIEW_CONTROLLER(ClassName) JV_REGISTER_SCREEN_WITH_(ClassName, makePlain)

// The same for an article's screen, which is also made with the article (WithArticle), given to
// it through its setArticleRecord.
#define JV_REGISTER_ARTICLE_VIEW_CONTROLLER(ClassName) JV_REGISTER_SCREEN_WITH_(ClassName, makeWithArticle)
