#pragma once

#include "Platform/Foundation/Error.h"
#include "PlatformWeb/WebNavigation.h"

namespace pf {

class WebView;

// What a web view asks and tells its owner. Every navigation of an allowed scheme (http, https,
// the app's scheme) is put to webViewShouldStartLoad before anything loads, the app's own
// loads too; the answer must come at once, and the view must not be deleted while answering
// (deleteLater is fine). The reports arrive on a later turn of the event loop, in order.
class WebViewDelegate
{
public:
    virtual ~WebViewDelegate() = default;

    virtual bool webViewShouldStartLoad(WebView *webView, const WebNavigation &navigation)
    {
        Q_UNUSED(webView);
        Q_UNUSED(navigation);
        return true;
    }
    virtual void webViewDidStartLoad(WebView *webView) { Q_UNUSED(webView); }
    virtual void webViewDidFinishLoad(WebView *webView) { Q_UNUSED(webView); }
    // Errors of the domain WebError::Domain.
    virtual void webViewDidFailLoad(WebView *webView, const Error &error)
    {
        Q_UNUSED(webView);
        Q_UNUSED(error);
    }
    // The document's height in points changed (late pictures, a font change); in the fitted
    // mode the view has taken that height already.
    virtual void webViewContentHeightDidChange(WebView *webView, qreal height)
    {
        Q_UNUSED(webView);
        Q_UNUSED(height);
    }
};

} // namespace pf
