#include "Core/API/WelmPlatformAPIClient.h"

#include "Core/API/JurvanAPIUtil.h"
#include "Core/API/JurvanHttpClient.h"
#include "Core/API/WelmAppHostInfo.h"
#include "Core/API/WelmClientContext.h"
#include "Core/API/WelmUserAgent.h"

#include <QCoreApplication>

WelmPlatformAPIClient::WelmPlatformAPIClient(const QUrl &baseURL) : WelmHTTPRequestOperationManager(normalizedBaseURL(baseURL))
{
    auto serializer = WelmAPIResponseSerializer::serializerWithReadingOptions(WelmAPIResponseSerializer::AllowFragments);
    serializer->setChecksVipHeader(true);
    setResponseSerializer(std::move(serializer));
    setDefaultHeader(QStringLiteral("Accept"), QStringLiteral("application/json"));
    setDefaultHeader(QStringLiteral("UA"), defaultUserAgent());
    setDefaultHeader(QStringLiteral("Accept-Encoding"), QStringLiteral("gzip, deflate"));
    setDefaultHeader(QStringLiteral("device"), JurvanAPIUtil::defaultUniqueIdentifier());
    setDefaultHeader(QStringLiteral("bundleVersion"), QCoreApplication::applicationVersion());
    setHeaderUnlessEmpty(QStringLiteral("Ver"), WelmClientContext::current()->buildDate());
}

QString WelmPlatformAPIClient::defaultUserAgent() const
{
    return WelmUserAgent::text();
}

void WelmPlatformAPIClient::refreshToken()
{
    setHeaderUnlessEmpty(QStringLiteral("token"), WelmClientContext::current()->userToken());
}

void WelmPlatformAPIClient::setHeaderUnlessEmpty(const QString &field, const QString &value)
{
    setDefaultHeader(field, value.isEmpty() ? QString() : value);
}

QUrl WelmPlatformAPIClient::mainHostBaseURL()
{
    return JurvanHttpClient::apiBaseURLForHost(WelmAppHostInfo::info().mainHost());
}
