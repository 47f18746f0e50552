#pragma once

#include "PlatformWeb/WebNavigation.h"
#include "PlatformWeb/WebScriptBridgeDelegate.h"
#include "PlatformWeb/WebView.h"
#include "PlatformWeb/WebViewDelegate.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace webtest {

// Writes down everything a web view asks and tells; refuses the navigations `refuses` picks.
class RecordingDelegate : public pf::WebViewDelegate, public pf::WebScriptBridgeDelegate {
public:
    bool webViewShouldStartLoad(pf::WebView *, const pf::WebNavigation &navigation) override;
    void webViewDidStartLoad(pf::WebView *) override { events.append("start"); }
    void webViewDidFinishLoad(pf::WebView *) override { events.append("finish"); }
    void webViewDidFailLoad(pf::WebView *, const pf::Error &error) override;
    void webViewContentHeightDidChange(pf::WebView *, qreal height) override { heights.append(height); }
    void webViewInvokeScriptMethod(pf::WebView *, const QString &method, const QStringList &params) override;

    // Turns the event loop until the count of finished loads reaches `count`.
    bool waitForFinishes(int count);
    int count(const QString &event) const { return int(events.count(event)); }

    std::function<bool(const pf::WebNavigation &)> refuses;
    QList<pf::WebNavigation> navigations;
    QStringList events; // "start", "finish", "fail <code>"
    QList<qreal> heights;
    QList<std::pair<QString, QStringList>> calls;
};

// Runs a script in the view's world and waits for its value.
QVariant evaluate(pf::WebView &view, const QString &script);
// Waits until the page has been drawn: the engine drops input until then, and a picture of
// the view taken earlier shows nothing of the page.
void waitForDrawing(pf::WebView &view);
// Clicks the middle of the element with the id, through the window as the user would.
void click(pf::WebView &view, const QString &elementId);

} // namespace webtest
