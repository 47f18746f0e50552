#include "PlatformWeb/WebRequestHeaders.h"

#include "PlatformWeb/WebHost.h"

#include <QUrl>

#include <algorithm>

namespace pf {

namespace {

void put(WebHeaderList &list, const QByteArray &name, const QByteArray &value)
{
    for (auto &header : list) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    list.append({name, value});
}

// The value under the name; null when the list has no such header.
QByteArray valueOf(const WebHeaderList &list, const QByteArray &name)
{
    for (const auto &header : list) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second.isNull() ? QByteArray("") : header.second;
    }
    return {};
}

} // namespace

WebRequestHeaders::Predicate WebRequestHeaders::everyHost()
{
    return [](const QUrl &) { return true; };
}

WebRequestHeaders::Predicate WebRequestHeaders::onlyHost(const QString &hostAndPort)
{
    return [hostAndPort](const QUrl &url) { return WebHost::contains(hostAndPort, url); };
}

void WebRequestHeaders::add(Predicate appliesTo, Source headers)
{
    m_rules.append({std::move(appliesTo), std::move(headers)});
}

void WebRequestHeaders::clear()
{
    m_rules.clear();
}

WebHeaderList WebRequestHeaders::headersFor(const QUrl &url) const
{
    WebHeaderList sent;
    QList<QByteArray> withheld;
    for (const Rule &rule : m_rules) {
        const bool applies = rule.appliesTo(url);
        for (const auto &[name, value] : rule.headers()) {
            if (applies)
                put(sent, name, value);
            else
                withheld.append(name);
        }
    }
    for (const QByteArray &name : std::as_const(withheld)) {
        if (valueOf(sent, name).isNull())
            sent.append({name, QByteArray()});
    }
    return sent;
}

bool WebRequestHeaders::leaksOnRedirect(const QUrl &from, const QUrl &to) const
{
    const WebHeaderList before = headersFor(from);
    const WebHeaderList after = headersFor(to);
    return std::any_of(after.cbegin(), after.cend(), [&](const auto &header) {
        return header.second.isEmpty() && !valueOf(before, header.first).isEmpty();
    });
}

} // namespace pf
