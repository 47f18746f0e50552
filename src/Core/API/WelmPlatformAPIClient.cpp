/*
 * Sets up a request manager for the platform API: the base URL is normalized on its way to the
 * base class, then the response serializer and the default headers are put in place. The user
 * agent, the token and the main host are looked up when asked for.
 */
#include "Core/API/WelmPlatformAPIClient.h"

#include "Core/API/JurvanHttpClient.h"
#include "Core/API/WelmAppHostInfo.h"
#include "Core/API/WelmClientContext.h"
#include "Core/API/WelmPlatformClientDefaults.h"
#include "Core/API/WelmUserAgent.h"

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
    // The token is read from the context current at this moment, so a token that changes later
    // needs another call to reach the header.
    WelmPlatformClientDefaults::setHeaderUnlessEmpty(*this, QStringLiteral("token"),
                                                     WelmClientContext::current()->userToken());
}

QUrl WelmPlatformAPIClient::mainHostBaseURL()
{
    return JurvanHttpClient::apiBaseURLForHost(WelmAppHostInfo::info().mainHost());
}
