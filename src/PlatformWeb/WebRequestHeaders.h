#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <functional>

class QUrl;

namespace pf {

using WebHeaderList = QList<QPair<QByteArray, QByteArray>>;

// The headers a web view adds to its requests, by rule: each rule's headers go on every
// request whose address its predicate accepts. The values are asked for at each request, so a
// token that changes is sent as it is now.
//
// On a request a rule does not accept, its headers are sent empty. The engine keeps a request's
// headers when the server redirects it and takes no change on the later hops, so a web view
// loads a main-frame redirect that would carry a value on (leaksOnRedirect) afresh.
class WebRequestHeaders
{
public:
    using Predicate = std::function<bool(const QUrl &)>;
    using Source = std::function<WebHeaderList()>;

    static Predicate everyHost();
    // Only http(s) requests to that host, as the host table names it ("name" or "name:port").
    static Predicate onlyHost(const QString &hostAndPort);

    void add(Predicate appliesTo, Source headers);
    void clear();

    // What to set on a request to the address: the accepted rules' headers (a later rule wins
    // on a shared name), then every other rule's names with empty values.
    WebHeaderList headersFor(const QUrl &url) const;
    // Whether a header that goes with a value to `from` goes empty to `to`.
    bool leaksOnRedirect(const QUrl &from, const QUrl &to) const;

private:
    struct Rule {
        Predicate appliesTo;
        Source headers;
    };
    QList<Rule> m_rules;
};

} // namespace pf
