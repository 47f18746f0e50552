#include "App/Shell/ServerHosts.h"

#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Vendors/MapService/MapTileLayer.h"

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
    pf::UserDefaults::standardUserDefaults().setObject(QStringLiteral("http://%1/tile/{z}/{x}/{y}").arg(hostAndPort),
                                                       MapTileLayer::TemplateKey);
}
