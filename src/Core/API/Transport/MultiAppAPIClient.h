#pragma once

#include "Core/API/Transport/WelmPlatformAPIClient.h"

// The client of a multi-app container's own calls (the list of the platform's apps): the
// platform header set with "app" fixed at creation to the container's own application id
// (ContainerAppSettings), so it stays the container's after the user has chosen another app.
class MultiAppAPIClient : public WelmPlatformAPIClient
{
public:
    explicit MultiAppAPIClient(const QUrl &baseURL);

    static MultiAppAPIClient &sharedClient();
    static void setAPIHost(const QString &host);
};
