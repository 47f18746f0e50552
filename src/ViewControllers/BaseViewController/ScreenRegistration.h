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

// The plain initialiser, the screen keeping its own choice of the bottom bar.
template <class Screen>
std::unique_ptr<Screen> makeBare(const ScreenRequest &request)
{
    if (request.initializer != ScreenRequest::Initializer::Plain)
        return nullptr;
    return std::make_unique<Screen>();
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

// Registers a screen class by its name in ViewControllerRegistry at start-up, made by `maker`: a
// function `std::unique_ptr<ClassName>(const ScreenRequest &)` that answers nullptr for a request
// it refuses. Put it at namespace scope in the screen's .cpp; the layers are linked whole, so the
// registration is always kept. The macros below name the common makers.
#define JV_REGISTER_SCREEN_MADE_BY(ClassName, maker)                                                \
    namespace {                                                                                     \
    [[maybe_unused]] const bool jvScreenRegistered_##ClassName = [] {                               \
        ViewControllerRegistry::registerClass(QStringLiteral(#ClassName),                           \
                                              [](const ScreenRequest &request) -> std::unique_ptr<QObject> { \
            return maker(request);                                                                  \
        });                                                                                         \
        return true;                                                                                \
    }();                                                                                            \
    }

#define JV_REGISTER_SCREEN_WITH_(ClassName, maker) \
    JV_REGISTER_SCREEN_MADE_BY(ClassName, screenregistration::maker<ClassName>)

// A screen made with its plain initialiser (a request for another initialiser makes nothing).
#define JV_REGISTER_VIEW_CONTROLLER(ClassName) JV_REGISTER_SCREEN_WITH_(ClassName, makePlain)

// The same for an article's screen, which is also made with the article (WithArticle), given to
// it through its setArticleRecord.
#define JV_REGISTER_ARTICLE_VIEW_CONTROLLER(ClassName) JV_REGISTER_SCREEN_WITH_(ClassName, makeWithArticle)

// A screen made plain that keeps its own choice of the bottom bar.
#define JV_REGISTER_BARE_VIEW_CONTROLLER(ClassName) JV_REGISTER_SCREEN_WITH_(ClassName, makeBare)
