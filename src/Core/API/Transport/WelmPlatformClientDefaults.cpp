/*
 * Supplies the settings platform clients share: a response serializer, headers stored on the
 * client once, and header pairs computed from the context at each call.
 */
#include "Core/API/Transport/WelmPlatformClientDefaults.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "Core/API/Transport/WelmUserAgent.h"

#include <QCoreApplication>

std::shared_ptr<WelmAPIResponseSerializer> WelmPlatformClientDefaults::responseSerializer()
{
    auto serializer = WelmAPIResponseSerializer::serializerWithReadingOptions(WelmAPIResponseSerializer::AllowFragments);
    serializer->setChecksVipHeader(true);
    return serializer;
}

void WelmPlatformClientDefaults::setHeaders(WelmHTTPRequestOperationManager &client)
{
    client.setDefaultHeader(QStringLiteral("Accept"), QStringLiteral("application/json"));
    client.setDefaultHeader(QStringLiteral("UA"), WelmUserAgent::text());
    // Naming the codings by hand turns off Qt's own decompression, so bodies arrive still coded
    // and WelmRequestOperation inflates them under its size limits.
    client.setDefaultHeader(QStringLiteral("Accept-Encoding"), QStringLiteral("gzip, deflate"));
    // Read once, here: the application version must be set before the client is made.
    client.setDefaultHeader(QStringLiteral("bundleVersion"), QCoreApplication::applicationVersion());
}

QList<QPair<QString, QString>> WelmPlatformClientDefaults::requestHeaders(const WelmClientContext &context)
{
    return {{QStringLiteral("device"), JurvanAPIUtil::defaultUniqueIdentifier()},
            {QStringLiteral("Ver"), context.buildDate()}};
}

QPair<QString, QString> WelmPlatformClientDefaults::portalHeader(const WelmClientContext &context)
{
    return {QStringLiteral("portal"), context.portalId()};
}

void WelmPlatformClientDefaults::setHeaderUnlessEmpty(WelmHTTPRequestOperationManager &client, const QString &field,
                                                      const QString &value)
{
    // An empty value goes on as a null string; the call is not skipped, so an earlier value does
    // not linger.
    client.setDefaultHeader(field, value.isEmpty() ? QString() : value);
}
