#include "PlatformWeb/WebView.h"

#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Screen.h"
#include "PlatformWeb/WebError.h"
#include "PlatformWeb/WebInputWatcher.h"
#include "PlatformWeb/WebPage.h"
#include "PlatformWeb/WebProfile.h"
#include "PlatformWeb/WebRequestInterceptor.h"
#include "PlatformWeb/WebResources.h"
#include "PlatformWeb/WebScriptBridgeDelegate.h"
#include "PlatformWeb/WebViewDelegate.h"

#include <QTimerEvent>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// The engine's limit on an address, which a string document travels in.
constexpr qsizetype largestDocumentAddress = 2 * 1024 * 1024;

// The document's own height: the root element's box, which (with a doctype) does not stretch
// to the view as the engine's contents size does; and whether the document has drawn its first
// frame (its second animation frame has run).
const char *const documentHeightScript =
    "(function () { var root = document.documentElement;"
    " return { height: root ? Math.ceil(root.getBoundingClientRect().height) : 0,"
    " drawn: window.pfFirstFrameDrawn === true }; })()";

const char *const firstFrameScript =
    "requestAnimationFrame(function () { requestAnimationFrame(function () {"
    " window.pfFirstFrameDrawn = true; }); });";

// How often a fitted view asks whether its document has drawn its first frame, and for how long:
// a page the engine does not draw (hidden, throttled) grows all the same.
constexpr int firstFramePollMs = 16;
constexpr int firstFramePolls = 30;

WebLoadReporter::Outcome outcomeOf(QWebEngineLoadingInfo::LoadStatus status)
{
    switch (status) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        return WebLoadReporter::Outcome::Succeeded;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        return WebLoadReporter::Outcome::Stopped;
    default:
        return WebLoadReporter::Outcome::Failed;
    }
}

} // namespace

WebView::WebView(QWidget *parent)
    : View(parent), m_reporter([this](const WebLoadReporter::Report &r) { report(r); })
{
    setUp();
}

WebView::WebView(const QRectF &frame, QWidget *parent)
    : View(frame, parent), m_reporter([this](const WebLoadReporter::Report &r) { report(r); })
{
    setUp();
}

WebView::~WebView()
{
    // The page goes with the engine's view, before the interceptor it uses.
    delete m_engineView;
}

void WebView::setUp()
{
    m_engineView = new QWebEngineView(this);
    m_engineView->setContextMenuPolicy(Qt::NoContextMenu);
    m_page = new WebPage(
        WebProfile::shared().engineProfile(),
        [this](const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
            return decideNavigation(url, type, isMainFrame);
        },
        m_engineView);
    m_interceptor = new WebRequestInterceptor(
        m_headers, m_gate.bridge(), [this](const QUrl &url) { deliverScriptCall(url); }, this);
    m_page->setUrlRequestInterceptor(m_interceptor);
    m_engineView->setPage(m_page);
    m_input = new WebInputWatcher(m_engineView, this);
    connect(m_page, &QWebEnginePage::loadingChanged, this, &WebView::loadingChanged);
    connect(m_page, &QWebEnginePage::contentsSizeChanged, this, &WebView::contentsSizeChanged);
    m_engineView->show();
    setNeedsLayout();
}

void WebView::load(const QUrl &url)
{
    if (!url.isValid() || !WebNavigationGate::allowsScheme(url)) {
        m_reporter.schemeRefused(url);
        return;
    }
    m_page->load(url);
}

void WebView::loadHtml(const QString &html, const QUrl &baseUrl)
{
    const QUrl base = baseUrl.isEmpty() ? WebResources::url(QString()) : baseUrl;
    if (!WebNavigationGate::allowsScheme(base)) {
        m_reporter.schemeRefused(base);
        return;
    }
    if (!fitsStringDocument(html)) {
        report({false, false, WebError::make(WebError::DocumentTooLarge)});
        return;
    }
    m_gate.setStringDocumentBase(base);
    m_page->setHtml(html, base);
}

bool WebView::fitsStringDocument(const QString &html)
{
    const QByteArray address = "data:text/html;charset=UTF-8," + html.toUtf8().toPercentEncoding();
    return address.size() <= largestDocumentAddress;
}

void WebView::reload()
{
    m_page->triggerAction(QWebEnginePage::Reload);
}

void WebView::stop()
{
    m_page->triggerAction(QWebEnginePage::Stop);
}

QUrl WebView::url() const
{
    return m_page->url();
}

QString WebView::title() const
{
    return m_page->title();
}

void WebView::addUserScript(const QString &source, ScriptInjection injection)
{
    QWebEngineScript script;
    script.setSourceCode(source);
    script.setInjectionPoint(injection == ScriptInjection::AtDocumentStart ? QWebEngineScript::DocumentCreation
                                                                            : QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    m_page->scripts().insert(script);
}

void WebView::runJavaScript(const QString &source, QObject *context, ScriptCompletion completion)
{
    runScript(source, context, [this, completion = std::move(completion)](const QVariant &result) {
        if (completion)
            completion(result);
        // A script may have changed the document's height (a font swap).
        if (m_fitsContentHeight)
            measureDocument();
    });
}

void WebView::setFitsContentHeight(bool fits)
{
    if (m_fitsContentHeight == fits)
        return;
    m_fitsContentHeight = fits;
    if (fits && !m_firstFrameWatched) {
        addUserScript(QString::fromLatin1(firstFrameScript), ScriptInjection::AtDocumentStart);
        m_firstFrameWatched = true;
    }
    m_page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, !fits);
    m_input->setPassesWheel(fits);
    if (!fits)
        setContentHeight(m_page->contentsSize().height());
    else if (!m_page->url().isEmpty())
        measureDocument();
}

void WebView::layoutSubviews()
{
    m_engineView->setGeometry(QRectF(pointToWidget(bounds().topLeft()), bounds().size()).toRect());
}

bool WebView::decideNavigation(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame)
{
    // Only a navigation the page starts may take the user's last input as its cause.
    const bool pageLinkClick = type == QWebEnginePage::NavigationTypeLinkClicked;
    const auto decision = m_gate.decide(url, type, isMainFrame, pageLinkClick && m_input->takeUserActivation());
    bool accepted = false;
    switch (decision.verdict) {
    case WebNavigationGate::Verdict::BridgeCall:
        deliverScriptCall(url);
        break;
    case WebNavigationGate::Verdict::Refuse:
        // The engine reports the refused load; the reporter turns it into one failure.
        return false;
    case WebNavigationGate::Verdict::AskDelegate:
        accepted = askDelegate(decision, type);
        break;
    }
    // A refused redirect ends the load that had started, which is reported as failed.
    if (!accepted && isMainFrame && type != QWebEnginePage::NavigationTypeRedirect)
        m_reporter.navigationDeclined(decision.navigation.url);
    return accepted;
}

bool WebView::askDelegate(const WebNavigationGate::Decision &decision, QWebEnginePage::NavigationType type)
{
    const WebNavigation &navigation = decision.navigation;
    if (m_renewal == Renewal::AwaitingStart && navigation.isMainFrame && navigation.url == m_renewedUrl)
        return true; // decided as the redirect it renews
    if (m_delegate && !m_delegate->webViewShouldStartLoad(this, navigation))
        return false;
    if (!navigation.isMainFrame)
        return true;
    if (type == QWebEnginePage::NavigationTypeRedirect && renewsRedirect(navigation.url))
        return false;
    m_mainFrameUrl = navigation.url;
    return true;
}

// A main-frame redirect that would carry a header value on to where its rule withholds it is
// loaded afresh. The engine gives no such hold on the redirects of frames and sub-requests.
bool WebView::renewsRedirect(const QUrl &url)
{
    if (!m_headers.leaksOnRedirect(m_mainFrameUrl, url))
        return false;
    m_renewedUrl = url;
    m_renewal = Renewal::AwaitingEnd;
    return true;
}

void WebView::deliverScriptCall(const QUrl &url)
{
    const std::optional<WebScriptCall> call = m_gate.bridge().callFor(url);
    if (!call)
        return;
    MainQueue::post(this, [this, call = *call] {
        if (m_bridgeDelegate)
            m_bridgeDelegate->webViewInvokeScriptMethod(this, call.method, call.params);
    });
}

void WebView::loadingChanged(const QWebEngineLoadingInfo &info)
{
    // The engine starts a string document at its "data:" address; pages cannot go there.
    const bool isStringDocument = info.url().scheme() == QLatin1String("data");
    const QUrl url = isStringDocument ? m_gate.stringDocumentBase() : info.url();
    const bool started = info.status() == QWebEngineLoadingInfo::LoadStartedStatus;
    if (m_renewal == Renewal::AwaitingEnd && !started) {
        m_renewal = Renewal::AwaitingStart;
        m_page->load(m_renewedUrl);
        return;
    }
    if (m_renewal == Renewal::AwaitingStart && started) {
        m_renewal = Renewal::None;
        return;
    }
    if (started) {
        m_loading = true;
        m_firstFramePolls = 0;
        m_reporter.loadStarted(url);
        return;
    }
    m_loading = false;
    m_reporter.loadEnded(url, outcomeOf(info.status()), info.errorString());
    if (m_fitsContentHeight && info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
        measureDocument();
}

void WebView::report(const WebLoadReporter::Report &report)
{
    MainQueue::post(this, [this, report] {
        if (!m_delegate)
            return;
        if (report.started)
            m_delegate->webViewDidStartLoad(this);
        else if (report.succeeded)
            m_delegate->webViewDidFinishLoad(this);
        else
            m_delegate->webViewDidFailLoad(this, report.error);
    });
}

void WebView::contentsSizeChanged(const QSizeF &size)
{
    if (m_fitsContentHeight)
        measureDocument();
    else
        setContentHeight(size.height());
}

void WebView::measureDocument()
{
    runScript(QString::fromLatin1(documentHeightScript), this, [this](const QVariant &answer) {
        const QVariantMap measured = answer.toMap();
        if (!m_fitsContentHeight || !measured.value(QStringLiteral("height")).canConvert<double>())
            return;
        const qreal height = measured.value(QStringLiteral("height")).toDouble();
        if (!waitsForFirstFrame(height, measured.value(QStringLiteral("drawn")).toBool())) {
            setContentHeight(height);
            return;
        }
        setContentHeight(Screen::main().bounds().height());
        measureAfterFirstFrame();
    });
}

// The engine draws a fitted view whole, so growing it to a long document before its first frame
// makes the reader wait for every screen of it: until that frame is out the view is at most a
// screen tall, all a reader can see of it, and then it grows to the document.
bool WebView::waitsForFirstFrame(qreal height, bool drawn) const
{
    return !drawn && height > Screen::main().bounds().height() && isVisible()
        && m_firstFramePolls < firstFramePolls;
}

void WebView::measureAfterFirstFrame()
{
    if (m_firstFramePoll.isActive())
        return;
    ++m_firstFramePolls;
    m_firstFramePoll.start(firstFramePollMs, this);
}

void WebView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_firstFramePoll.timerId()) {
        View::timerEvent(event);
        return;
    }
    m_firstFramePoll.stop();
    if (m_fitsContentHeight)
        measureDocument();
}

void WebView::setContentHeight(qreal height)
{
    height = std::ceil(height);
    // Never flat: the engine draws nothing into an empty view, and would report no growth.
    const qreal fitted = std::max<qreal>(height, 1);
    if (m_fitsContentHeight && frame().height() != fitted)
        setFrame(QRectF(frame().topLeft(), QSizeF(frame().width(), fitted)));
    if (height == m_contentHeight)
        return;
    m_contentHeight = height;
    MainQueue::post(this, [this, height] {
        if (m_delegate)
            m_delegate->webViewContentHeightDidChange(this, height);
    });
}

void WebView::runScript(const QString &source, QObject *context, ScriptCompletion completion)
{
    // The engine may answer while it tears the page down; the answer waits for a later turn
    // and is dropped when the view or the caller is gone.
    QPointer<WebView> self(this);
    ContextGuard guard(context);
    m_page->runJavaScript(source, QWebEngineScript::ApplicationWorld,
                          [self, guard, completion = std::move(completion)](const QVariant &result) {
                              if (!completion || !self)
                                  return;
                              MainQueue::post(self.data(), [guard, completion, result] {
                                  if (!guard.isGone())
                                      completion(result);
                              });
                          });
}

} // namespace pf
