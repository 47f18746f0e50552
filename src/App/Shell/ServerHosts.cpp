#include "App/Shell/ServerHosts.h"

#include "Core/API/Community/JurvanSDLibraryMapLocation.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Vendors/Alipay/AlipayAPI.h"
#include "Vendors/Alipay/AlipayStandIn.h"
#include "Vendors/MapService/MapTileLayer.h"
#include "Vendors/MapService/MapWebServiceCoordinateConverter.h"

namespace {

void payThroughCashierOf(const QUrl &server)
{
    auto payment = std::make_shared<AlipayStandIn>();
    payment->setCashier(server);
    payment->setPayer(AlipayStandIn::Payer::Person);
    AlipayAPI::install(payment);
    // After the install: the stand-in it replaces takes the platform's scheme with it as it goes.
    payment->setAppInstalled(true);
}

} // namespace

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
    const QUrl server(QStringLiteral("http://%1").arg(hostAndPort));
    JurvanSDLibraryMapLocation::setCoordinateConverter(std::make_shared<MapWebServiceCoordinateConverter>(
        server,
        MapWebServiceCoordinateConverter::KeySource([] { return WelmAppInfoManager::defaultManager().amapKey(); })));
    pf::UserDefaults::standardUserDefaults().setObject(QStringLiteral("http://%1/tile/{z}/{x}/{y}").arg(hostAndPort),
                                                       MapTileLayer::TemplateKey);
    payThroughCashierOf(server);
}
