#pragma once

#include "PlatformWeb/WebScriptCall.h"

#include <QString>

#include <optional>

class QUrl;

namespace pf {

// The calling convention of the script bridge. A page calls the app by requesting
//
//     http(s)://<main host>/jsapi/<method>?p=<first parameter>&p=<second parameter>…
//
// as a navigation (location.href, a link, an iframe) or a sub-request (an image, fetch, XHR).
// The method is the rest of the path (letters, digits and "_"); the parameters are the "p"
// query items in order, each percent-encoded as encodeURIComponent does; other query items
// are ignored. Such requests never load: the web view refuses them and hands the call to its
// bridge delegate. A request under the prefix that is not a well-formed call is refused too
// and reaches no one.
class WebScriptBridge
{
public:
    static inline const QString PathPrefix = QStringLiteral("/jsapi/");
    static inline const QString ParameterName = QStringLiteral("p");

    // The platform's main host as the host table names it ("name" or "name:port"); empty (the
    // default) makes no request a bridge call.
    const QString &mainHost() const { return m_mainHost; }
    void setMainHost(const QString &hostAndPort) { m_mainHost = hostAndPort; }

    // Whether the request belongs to the bridge (and so must not load).
    bool claims(const QUrl &url) const;
    // The call a claimed request makes; nothing for a malformed one or one not claimed.
    std::optional<WebScriptCall> callFor(const QUrl &url) const;

private:
    QString m_mainHost;
};

} // namespace pf
