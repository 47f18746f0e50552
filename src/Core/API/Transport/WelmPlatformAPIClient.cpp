#include "Core/API/Transport/WelmPlatformAPIClient.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Hosts/WelmAppHostInfo.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/API/Transport/WelmPlatformClientDefaults.h"
#include "Core/API/Transport/WelmUserAgent.h"

WelmPlatformAPIClient::WelmPlatformAPIClient(const QUrl &baseURL) : WelmHTTPRequestOperationManager(normalizedBaseURL(baseURL))
{
    setResponseSerializer(WelmPlatformClientDefaults::responseSerializer());
    WelmPlatformClientDefaults::setHeaders(*this);
}

QString WelmPlatformAPIClient::defaultUserAgent() const
{
    return WelmUserAgent::text();
}

void WelmPlatformAPIClient::refreshToken()
{
    WelmPlatformClientDefaults::setHeaderUnlessEmpty(*this, QStringLiteral("token"),
                                                     WelmClientContext::current()->userToken());
}

QUrl WelmPlatformAPIClient::mainHostBaseURL()
{
    return JurvanHttpClient::apiBaseURLForHost(WelmAppHostInfo::info().mainHost());
}
