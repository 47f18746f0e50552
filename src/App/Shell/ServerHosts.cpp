#include "App/Shell/ServerHosts.h"

#include "Core/API/Community/JurvanSDLibraryMapLocation.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Vendors/MapService/MapTileLayer.h"
#include "Vendors/MapService/MapWebServiceCoordinateConverter.h"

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
    JurvanSDLibraryMapLocation::setCoordinateConverter(std::make_shared<MapWebServiceCoordinateConverter>(
        QUrl(QStringLiteral("http://%1").arg(hostAndPort)),
        MapWebServiceCoordinateConverter::KeySource([] { return WelmAppInfoManager::defaultManager().amapKey(); })));
    pf::UserDefaults::standardUserDefaults().setObject(QStringLiteral("http://%1/tile/{z}/{x}/{y}").arg(hostAndPort),
                                                       MapTileLayer::TemplateKey);
}
