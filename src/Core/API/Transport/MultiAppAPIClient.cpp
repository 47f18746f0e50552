#include "Core/API/Transport/MultiAppAPIClient.h"

#include "Core/API/Transport/WelmPlatformClientDefaults.h"
#include "Core/Config/ContainerAppSettings.h"

MultiAppAPIClient::MultiAppAPIClient(const QUrl &baseURL) : WelmPlatformAPIClient(baseURL)
{
    WelmPlatformClientDefaults::setHeaderUnlessEmpty(*this, QStringLiteral("app"),
                                                     ContainerAppSettings::containerAppId());
}

MultiAppAPIClient &MultiAppAPIClient::sharedClient()
{
    return sharedInstance<MultiAppAPIClient>();
}

void MultiAppAPIClient::setAPIHost(const QString &host)
{
    sharedClient().moveToHost(host);
}
