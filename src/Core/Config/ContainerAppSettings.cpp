#include "Core/Config/ContainerAppSettings.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &mutex()
{
    static QMutex shared;
    return shared;
}

QString &storedId()
{
    static QString shared;
    return shared;
}

} // namespace

QString ContainerAppSettings::containerAppId()
{
    QMutexLocker lock(&mutex());
    return storedId();
}

void ContainerAppSettings::setContainerAppId(const QString &appId)
{
    QMutexLocker lock(&mutex());
    storedId() = appId;
}
