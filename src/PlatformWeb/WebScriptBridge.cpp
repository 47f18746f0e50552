#include "PlatformWeb/WebScriptBridge.h"

#include "PlatformWeb/WebHost.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace pf {

bool WebScriptBridge::claims(const QUrl &url) const
{
    // The encoded path, so that "%2Fjsapi%2F" or dot segments cannot pass for the prefix or hide it.
    return WebHost::contains(m_mainHost, url)
        && url.path(QUrl::FullyEncoded).startsWith(PathPrefix);
}

std::optional<WebScriptCall> WebScriptBridge::callFor(const QUrl &url) const
{
    if (!claims(url))
        return std::nullopt;
    static const QRegularExpression methodName(QStringLiteral("^[A-Za-z0-9_]+$"));
    const QString method = url.path(QUrl::FullyEncoded).mid(PathPrefix.size());
    if (!methodName.match(method).hasMatch())
        return std::nullopt;
    WebScriptCall call{method, {}};
    // Items split on the encoded text, then decoded once each: "+" stays a plus, as
    // encodeURIComponent leaves a space as "%20".
    for (const QString &item : url.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        const QString name = QUrl::fromPercentEncoding(item.left(equals).toUtf8());
        if (equals >= 0 && name == ParameterName)
            call.params.append(QUrl::fromPercentEncoding(item.mid(equals + 1).toUtf8()));
    }
    return call;
}

} // namespace pf
