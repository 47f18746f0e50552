#pragma once

#include "Core/API/Transport/WelmAPIResponseSerializer.h"

#include <QString>

#include <memory>

class WelmHTTPRequestOperationManager;

// What every client of the platform's API has in common, whatever role it speaks for: the
// response check and the header set sent with each request.
class WelmPlatformClientDefaults
{
public:
    WelmPlatformClientDefaults() = delete;

    // Fragments allowed; the VIP header watched.
    static std::shared_ptr<WelmAPIResponseSerializer> responseSerializer();
    // "Accept", "UA", "Accept-Encoding", "device", "bundleVersion" and, when known, "Ver".
    static void setHeaders(WelmHTTPRequestOperationManager &client);
    // A text header that is sent only when it has a value: absent, never empty.
    static void setHeaderUnlessEmpty(WelmHTTPRequestOperationManager &client, const QString &field,
                                     const QString &value);
};
