#pragma once

#include "PlatformWeb/WebNavigation.h"
#include "PlatformWeb/WebScriptBridge.h"

#include <QWebEnginePage>

namespace pf {

// Sorts every navigation the engine asks about before anything loads: a script-bridge call is
// taken out, a scheme other than http, https and the app's own is refused, and the rest go to
// the delegate with how they came about. The engine calls any navigation a script starts a
// link click; it counts as one here only when it follows the user's input on the view.
class WebNavigationGate
{
public:
    enum class Verdict { Refuse, BridgeCall, AskDelegate };
    struct Decision {
        Verdict verdict;
        WebNavigation navigation;
    };

    static bool allowsScheme(const QUrl &url);

    WebScriptBridge &bridge() { return m_bridge; }
    const WebScriptBridge &bridge() const { return m_bridge; }
    // The base address of the string document the app loads next: the engine asks about it
    // as a "data:" address, which the delegate is told as this one.
    const QUrl &stringDocumentBase() const { return m_stringDocumentBase; }
    void setStringDocumentBase(const QUrl &baseUrl) { m_stringDocumentBase = baseUrl; }

    Decision decide(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame,
                    bool followsUserInput) const;

private:
    static WebNavigationType typeOf(QWebEnginePage::NavigationType type, bool followsUserInput);

    WebScriptBridge m_bridge;
    QUrl m_stringDocumentBase;
};

} // namespace pf
