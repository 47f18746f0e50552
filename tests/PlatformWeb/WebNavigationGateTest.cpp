#include "PlatformWeb/WebNavigationGate.h"

#include <gtest/gtest.h>

using namespace pf;

namespace {

using Verdict = WebNavigationGate::Verdict;
using Engine = QWebEnginePage;

struct GateCase {
    const char *url;
    Engine::NavigationType engineType;
    bool isMainFrame;
    bool followsUserInput;
    Verdict verdict;
    WebNavigationType type;
    const char *toldUrl; // what the delegate is told, when it differs
};

TEST(WebNavigationGateTest, SortsNavigationsBeforeAnythingLoads)
{
    WebNavigationGate gate;
    gate.bridge().setMainHost(QStringLiteral("127.0.0.1:41001"));
    gate.setStringDocumentBase(QUrl("http://127.0.0.1:41001/article/"));
    const GateCase cases[] = {
        {"http://127.0.0.1:41001/a.html", Engine::NavigationTypeLinkClicked, true, true, Verdict::AskDelegate,
         WebNavigationType::LinkClicked, nullptr},
        // The engine calls a script's navigation a link click too.
        {"http://127.0.0.1:41001/a.html", Engine::NavigationTypeLinkClicked, true, false, Verdict::AskDelegate,
         WebNavigationType::Other, nullptr},
        {"https://cdn.example/frame.html", Engine::NavigationTypeLinkClicked, false, false, Verdict::AskDelegate,
         WebNavigationType::Other, nullptr},
        {"http://other.example/b", Engine::NavigationTypeRedirect, true, false, Verdict::AskDelegate,
         WebNavigationType::Redirect, nullptr},
        {"http://127.0.0.1:41001/a.html", Engine::NavigationTypeTyped, true, false, Verdict::AskDelegate,
         WebNavigationType::Typed, nullptr},
        {"http://127.0.0.1:41001/f", Engine::NavigationTypeFormSubmitted, true, false, Verdict::AskDelegate,
         WebNavigationType::FormSubmitted, nullptr},
        {"http://127.0.0.1:41001/a.html", Engine::NavigationTypeReload, true, false, Verdict::AskDelegate,
         WebNavigationType::Reload, nullptr},
        {"http://127.0.0.1:41001/a.html", Engine::NavigationTypeBackForward, true, false, Verdict::AskDelegate,
         WebNavigationType::BackForward, nullptr},
        {"portal://local/article.css", Engine::NavigationTypeOther, false, false, Verdict::AskDelegate,
         WebNavigationType::Other, nullptr},
        // The app's string document is told as its base address.
        {"data:text/html;charset=UTF-8,%3Cp%3E", Engine::NavigationTypeTyped, true, false, Verdict::AskDelegate,
         WebNavigationType::Typed, "http://127.0.0.1:41001/article/"},
        // A page's own "data:" navigation is no string document of the app's.
        {"data:text/html,%3Cp%3E", Engine::NavigationTypeLinkClicked, true, true, Verdict::Refuse,
         WebNavigationType::LinkClicked, nullptr},
        {"data:text/html,%3Cp%3E", Engine::NavigationTypeTyped, false, false, Verdict::Refuse,
         WebNavigationType::Typed, nullptr},
        {"qrc:/notice.txt", Engine::NavigationTypeLinkClicked, true, true, Verdict::Refuse,
         WebNavigationType::LinkClicked, nullptr},
        {"file:///etc/hostname", Engine::NavigationTypeLinkClicked, true, true, Verdict::Refuse,
         WebNavigationType::LinkClicked, nullptr},
        {"about:blank", Engine::NavigationTypeOther, false, false, Verdict::Refuse, WebNavigationType::Other, nullptr},
        {"http://127.0.0.1:41001/jsapi/share?p=a", Engine::NavigationTypeLinkClicked, true, true,
         Verdict::BridgeCall, WebNavigationType::LinkClicked, nullptr},
        {"http://127.0.0.1:41001/jsapi/share?p=a", Engine::NavigationTypeOther, false, false, Verdict::BridgeCall,
         WebNavigationType::Other, nullptr},
    };
    for (const GateCase &c : cases) {
        const QUrl url(QString::fromUtf8(c.url));
        const auto decision = gate.decide(url, c.engineType, c.isMainFrame, c.followsUserInput);
        EXPECT_EQ(decision.verdict, c.verdict) << c.url;
        EXPECT_EQ(decision.navigation.type, c.type) << c.url;
        EXPECT_EQ(decision.navigation.url, c.toldUrl ? QUrl(c.toldUrl) : url) << c.url;
        EXPECT_EQ(decision.navigation.isMainFrame, c.isMainFrame) << c.url;
    }
}

} // namespace
