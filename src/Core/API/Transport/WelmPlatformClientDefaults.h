#pragma once

#include "Core/API/Transport/WelmAPIResponseSerializer.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class WelmClientContext;
class WelmHTTPRequestOperationManager;

// What every client of the platform's API has in common, whatever role it speaks for: the
// response check and the header set sent with each request.
class WelmPlatformClientDefaults
{
public:
    WelmPlatformClientDefaults() = delete;

    // Fragments allowed; the VIP header watched.
    static std::shared_ptr<WelmAPIResponseSerializer> responseSerializer();
    // "Accept", "UA", "Accept-Encoding" and "bundleVersion", fixed for the process.
    static void setHeaders(WelmHTTPRequestOperationManager &client);
    // "device" and "Ver", read with each request as "token" is: a client made before the build's
    // values were set, or kept while the data folder holding the device's id changed, never
    // sends a stale one.
    static QList<QPair<QString, QString>> requestHeaders(const WelmClientContext &context);
    // "portal", read with each request as well.
    static QPair<QString, QString> portalHeader(const WelmClientContext &context);
    // A text header that is sent only when it has a value: absent, never empty.
    static void setHeaderUnlessEmpty(WelmHTTPRequestOperationManager &client, const QString &field,
                                     const QString &value);
};
