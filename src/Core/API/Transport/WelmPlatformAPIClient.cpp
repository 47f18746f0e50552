/*
 * Sets up a platform client's fixed headers and response check once, in the constructor, while
 * stateHeaders() builds "token", "device" and "Ver" anew at each call, so a changed token needs no
 * new client.
 */
#include "Core/API/Transport/WelmPlatformAPIClient.h"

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

QList<QPair<QString, QString>> WelmPlatformAPIClient::stateHeaders() const
{
    // One context serves the whole list, so the token and the build date agree.
    const auto context = WelmClientContext::current();
    return QList<QPair<QString, QString>>{{QStringLiteral("token"), context->userToken()}}
           + WelmPlatformClientDefaults::requestHeaders(*context);
}
