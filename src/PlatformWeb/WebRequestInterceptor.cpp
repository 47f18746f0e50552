#include "PlatformWeb/WebRequestInterceptor.h"

#include "PlatformWeb/WebRequestHeaders.h"
#include "PlatformWeb/WebScriptBridge.h"

#include <QWebEngineUrlRequestInfo>

namespace pf {

WebRequestInterceptor::WebRequestInterceptor(const WebRequestHeaders &headers, const WebScriptBridge &bridge,
                                             BridgeRequest onBridgeRequest, QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent), m_headers(headers), m_bridge(bridge),
      m_onBridgeRequest(std::move(onBridgeRequest))
{
}

void WebRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    if (m_bridge.claims(url)) {
        info.block(true);
        m_onBridgeRequest(url);
        return;
    }
    for (const auto &[name, value] : m_headers.headersFor(url))
        info.setHttpHeader(name, value);
}

} // namespace pf
