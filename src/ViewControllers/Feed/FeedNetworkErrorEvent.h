#pragma once

#include <QMap>
#include <QString>

namespace pf {
class Error;
} // namespace pf

// The analytics event "network_error" of a failed first feed page: the HTTP status ("0" without
// a response), the failing URL and the first IPv4 address its host resolves to. The address is
// resolved, and the event sent, on a worker; nothing of the screen is touched there.
class FeedNetworkErrorEvent
{
public:
    FeedNetworkErrorEvent() = delete;

    // The attributes known without resolving: "statusCode" and, when the error names one, "url".
    static QMap<QString, QString> attributes(const pf::Error &error);
    static void send(const pf::Error &error);
};
