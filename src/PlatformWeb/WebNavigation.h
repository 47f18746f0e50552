#pragma once

#include <QUrl>

namespace pf {

// How a navigation came about.
enum class WebNavigationType {
    LinkClicked,   // the user touched, clicked or keyed a link (or the page navigated right after)
    FormSubmitted,
    BackForward,
    Reload,
    Redirect,      // the server redirected a navigation
    Typed,         // the app's own load: load(), loadHtml()
    Other,         // a script navigated on its own, or anything else
};

// A navigation the web view's delegate decides: where to, how it came about, and whether it
// replaces the page (the main frame) or a frame inside it.
struct WebNavigation {
    QUrl url;
    WebNavigationType type = WebNavigationType::Other;
    bool isMainFrame = true;
};

} // namespace pf
