#include "Core/API/Transport/PortalAPIClient.h"

#include "Core/API/Transport/WelmPlatformClientDefaults.h"
#include "Core/API/Transport/WelmClientContext.h"

PortalAPIClient::PortalAPIClient(const QUrl &baseURL) : WelmPlatformAPIClient(baseURL) {}

QList<QPair<QString, QString>> PortalAPIClient::stateHeaders() const
{
    return WelmPlatformAPIClient::stateHeaders()
           << WelmPlatformClientDefaults::portalHeader(*WelmClientContext::current());
}

PortalAPIClient &PortalAPIClient::sharedClient()
{
    return sharedInstance<PortalAPIClient>();
}

void PortalAPIClient::setAPIHost(const QString &host)
{
    sharedClient().moveToHost(host);
}
