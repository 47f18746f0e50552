#pragma once

#include <QWebEngineUrlRequestInterceptor>

#include <functional>

namespace pf {

class WebRequestHeaders;
class WebScriptBridge;

// Sees every request of one page before it leaves (on the GUI thread): a script-bridge call
// made as a sub-request (an image, fetch, XHR) is blocked and handed on; every other request
// gets the headers its rules give it.
class WebRequestInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    using BridgeRequest = std::function<void(const QUrl &)>;

    WebRequestInterceptor(const WebRequestHeaders &headers, const WebScriptBridge &bridge,
                          BridgeRequest onBridgeRequest, QObject *parent = nullptr);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    const WebRequestHeaders &m_headers;
    const WebScriptBridge &m_bridge;
    BridgeRequest m_onBridgeRequest;
};

} // namespace pf
