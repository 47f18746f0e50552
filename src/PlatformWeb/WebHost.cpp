#include "PlatformWeb/WebHost.h"

#include <QUrl>

namespace pf {

namespace {

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("http"))
        return 80;
    if (scheme == QLatin1String("https"))
        return 443;
    return -1;
}

} // namespace

bool WebHost::contains(const QString &hostAndPort, const QUrl &url)
{
    const int schemePort = defaultPort(url.scheme());
    if (schemePort < 0 || hostAndPort.isEmpty() || !url.isValid())
        return false;
    const QUrl host(QStringLiteral("http://") + hostAndPort);
    if (!host.isValid() || host.host().isEmpty() || !host.userInfo().isEmpty() || host.path().size() > 0)
        return false;
    return url.host().compare(host.host(), Qt::CaseInsensitive) == 0
        && url.port(schemePort) == host.port(schemePort);
}

} // namespace pf
