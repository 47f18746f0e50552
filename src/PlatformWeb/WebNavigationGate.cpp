#include "PlatformWeb/WebNavigationGate.h"

#include "PlatformWeb/WebResources.h"

namespace pf {

bool WebNavigationGate::allowsScheme(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String(WebResources::Scheme);
}

WebNavigationGate::Decision WebNavigationGate::decide(const QUrl &url, QWebEnginePage::NavigationType type,
                                                      bool isMainFrame, bool followsUserInput) const
{
    // Only the app can start a typed navigation; a string document arrives as one to "data:".
    const bool isStringDocument = isMainFrame && type == QWebEnginePage::NavigationTypeTyped
        && url.scheme() == QLatin1String("data");
    if (isStringDocument)
        return {Verdict::AskDelegate, {m_stringDocumentBase, WebNavigationType::Typed, true}};
    const WebNavigation navigation{url, typeOf(type, followsUserInput), isMainFrame};
    if (m_bridge.claims(url))
        return {Verdict::BridgeCall, navigation};
    if (!allowsScheme(url))
        return {Verdict::Refuse, navigation};
    return {Verdict::AskDelegate, navigation};
}

WebNavigationType WebNavigationGate::typeOf(QWebEnginePage::NavigationType type, bool followsUserInput)
{
    switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked:
        return followsUserInput ? WebNavigationType::LinkClicked : WebNavigationType::Other;
    case QWebEnginePage::NavigationTypeTyped:
        return WebNavigationType::Typed;
    case QWebEnginePage::NavigationTypeFormSubmitted:
        return WebNavigationType::FormSubmitted;
    case QWebEnginePage::NavigationTypeBackForward:
        return WebNavigationType::BackForward;
    case QWebEnginePage::NavigationTypeReload:
        return WebNavigationType::Reload;
    case QWebEnginePage::NavigationTypeRedirect:
        return WebNavigationType::Redirect;
    case QWebEnginePage::NavigationTypeOther:
        break;
    }
    return WebNavigationType::Other;
}

} // namespace pf
