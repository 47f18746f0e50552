#include "App/Shell/ServerHosts.h"

#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"

void ServerHosts::useServer(const QString &hostAndPort)
{
    WelmAppHostInfo &hosts = WelmAppHostInfo::info();
    hosts.setMainHost(hostAndPort);
    hosts.setBackupHost(hostAndPort);
    hosts.setImageHost(hostAndPort);
    hosts.setQnImageUploadHost(hostAndPort);
    hosts.setDmURL(QStringLiteral("http://%1/hosts").arg(hostAndPort));
    hosts.synchronize();
    JurvanHttpClient::setHostArray({hostAndPort});
}
