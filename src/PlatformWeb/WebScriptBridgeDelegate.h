#pragma once

#include <QString>
#include <QStringList>

namespace pf {

class WebView;

// Receives the calls a page's script makes through the script bridge (WebScriptBridge
// describes the convention), on the GUI thread, on a later turn of the event loop. Only these
// calls reach the app from a page.
class WebScriptBridgeDelegate
{
public:
    virtual ~WebScriptBridgeDelegate() = default;

    virtual void webViewInvokeScriptMethod(WebView *webView, const QString &method, const QStringList &params) = 0;
};

} // namespace pf
