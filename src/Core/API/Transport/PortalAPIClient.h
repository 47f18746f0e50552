#pragma once

#include "Core/API/Transport/WelmPlatformAPIClient.h"

// The client of a portal build's own calls (its regions, start-up, version and share text):
// the platform header set with "portal" (the build's portal id, when it has one) and without
// "app", since these calls concern the portal rather than the region's app now running.
class PortalAPIClient : public WelmPlatformAPIClient
{
public:
    explicit PortalAPIClient(const QUrl &baseURL);

    static PortalAPIClient &sharedClient();
    static void setAPIHost(const QString &host);

protected:
    // The platform's per-request fields and "portal".
    QList<QPair<QString, QString>> stateHeaders() const override;
};
