#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "PlatformWeb/WebLoadReporter.h"
#include "PlatformWeb/WebNavigationGate.h"
#include "PlatformWeb/WebRequestHeaders.h"
#include "PlatformWeb/WebScriptBridgeDelegate.h"
#include "PlatformWeb/WebViewDelegate.h"

#include <QBasicTimer>

#include <functional>

class QWebEngineLoadingInfo;
class QWebEngineView;

namespace pf {

class WebInputWatcher;
class WebPage;
class WebRequestInterceptor;

// A web page in the view tree, on the engine, in the app's profile (WebProfile). Our code
// decides every navigation: only http, https and the app's scheme load, script-bridge calls
// never load and reach the bridge delegate, everything else is put to the delegate
// (WebViewDelegate). Requests carry the headers of requestHeaders(). The view's scripts
// (addUserScript, runJavaScript) run in the app's own script world: they share the page's
// document but not its script variables, and the page cannot reach them.
//
// In the fitted mode the view is as tall as its document, shows no scroll bars, and passes
// the wheel to the scroll views around it; it measures the document again when the engine's
// contents size changes, when a load finishes and after each of its scripts ran, so that it
// follows late pictures and font changes. String documents want a doctype there: in quirks
// mode a body is never shorter than the view.
//
// Transforms and alpha of views do not apply to the page, which the engine draws itself.
class WebView : public View
{
    Q_OBJECT

public:
    enum class ScriptInjection { AtDocumentStart, AtDocumentEnd };
    using ScriptCompletion = std::function<void(const QVariant &result)>;

    explicit WebView(QWidget *parent = nullptr);
    explicit WebView(const QRectF &frame, QWidget *parent = nullptr);
    ~WebView() override;

    WebViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(WebViewDelegate *delegate) { m_delegate = delegate; }
    WebScriptBridgeDelegate *scriptBridgeDelegate() const { return m_bridgeDelegate.get(); }
    void setScriptBridgeDelegate(WebScriptBridgeDelegate *delegate) { m_bridgeDelegate = delegate; }
    // The platform's main host ("name" or "name:port") whose "/jsapi/" requests are bridge
    // calls; empty (the default): no request is.
    QString scriptBridgeHost() const { return m_gate.bridge().mainHost(); }
    void setScriptBridgeHost(const QString &hostAndPort) { m_gate.bridge().setMainHost(hostAndPort); }
    WebRequestHeaders &requestHeaders() { return m_headers; }

    // A scheme that may not load (or an invalid address) fails once, on a later turn.
    void load(const QUrl &url);
    // Relative references resolve against the base address, which is also the document's
    // origin; with no base the document is at the app's scheme (WebResources::url("")). A
    // document above the engine's 2 MB fails once.
    void loadHtml(const QString &html, const QUrl &baseUrl = {});
    // Whether loadHtml takes the document (it is within the engine's 2 MB as an address).
    static bool fitsStringDocument(const QString &html);
    void reload();
    void stop();
    bool isLoading() const { return m_loading; }
    QUrl url() const;
    QString title() const;

    // Runs in every later document of the main frame.
    void addUserScript(const QString &source, ScriptInjection injection = ScriptInjection::AtDocumentEnd);
    // The completion gets the script's value (numbers, texts, lists, maps; invalid for none)
    // on a later turn, unless the context is gone by then.
    void runJavaScript(const QString &source, QObject *context, ScriptCompletion completion = {});

    // In points; the engine's contents size, or in the fitted mode the document's own height.
    qreal contentHeight() const { return m_contentHeight; }
    bool fitsContentHeight() const { return m_fitsContentHeight; }
    void setFitsContentHeight(bool fits);

protected:
    void layoutSubviews() override;
    void timerEvent(QTimerEvent *event) override;

private:
    void setUp();
    bool decideNavigation(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame);
    bool askDelegate(const WebNavigationGate::Decision &decision, QWebEnginePage::NavigationType type);
    bool renewsRedirect(const QUrl &url);
    void deliverScriptCall(const QUrl &url);
    void loadingChanged(const QWebEngineLoadingInfo &info);
    void report(const WebLoadReporter::Report &report);
    void contentsSizeChanged(const QSizeF &size);
    void measureDocument();
    bool waitsForFirstFrame(qreal height, bool drawn) const;
    void measureAfterFirstFrame();
    void setContentHeight(qreal height);
    void runScript(const QString &source, QObject *context, ScriptCompletion completion);

    QWebEngineView *m_engineView = nullptr;
    WebPage *m_page = nullptr;
    WebRequestInterceptor *m_interceptor = nullptr;
    WebInputWatcher *m_input = nullptr;
    WebNavigationGate m_gate;
    WebRequestHeaders m_headers;
    WebLoadReporter m_reporter;
    DelegatePointer<WebViewDelegate> m_delegate;
    DelegatePointer<WebScriptBridgeDelegate> m_bridgeDelegate;
    // A main-frame redirect loaded afresh, so that it carries no header value on: refused, then
    // loaded once the engine has ended the refused load; the delegate hears of one load.
    enum class Renewal { None, AwaitingEnd, AwaitingStart };
    Renewal m_renewal = Renewal::None;
    QUrl m_renewedUrl;
    QUrl m_mainFrameUrl; // where the main frame's last navigation went
    qreal m_contentHeight = 0;
    bool m_fitsContentHeight = false;
    bool m_firstFrameWatched = false;
    QBasicTimer m_firstFramePoll;
    int m_firstFramePolls = 0;
    bool m_loading = false;
};

} // namespace pf
