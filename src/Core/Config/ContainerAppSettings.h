#pragma once

#include <QString>

// The application id of a multi-app container itself, as opposed to the id of the app it runs at
// the moment. The container's delegate sets it at launch, before the container's own client is
// first used (that client reads it once); any thread may read it.
class ContainerAppSettings
{
public:
    ContainerAppSettings() = delete;

    static QString containerAppId();
    static void setContainerAppId(const QString &appId);
};
