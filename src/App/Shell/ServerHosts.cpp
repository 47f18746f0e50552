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

// A launch against the server the stored hosts already name writes nothing: the write waits
// for the disk on the GUI thread, before the first frame.
void pointHostsAt(const QString &hostAndPort)
{
    WelmAppHostInfo &hosts = WelmAppHostInfo::info();
    const QString hostsDocument = QStringLiteral("http://%1/hosts").arg(hostAndPort);
    if (hosts.mainHost() == hostAndPort && hosts.backupHost() == hostAndPort && hosts.imageHost() == hostAndPort
        && hosts.qnImageUploadHost() == hostAndPort && hosts.dmURL() == hostsDocument)
        return;
    hosts.setMainHost(hostAndPort);
    hosts.setBackupHost(hostAndPort);
    hosts.setImageHost(hostAndPort);
    hosts.setQnImageUploadHost(hostAndPort);
    hosts.setDmURL(hostsDocument);
    hosts.synchronize();
}

} // namespace

void ServerHosts::useServer(const QString &hostAndPort)
{
    pointHostsAt(hostAndPort);
    JurvanHttpClient::setHostArray({hostAndPort});
    const QUrl server(QStringLiteral("http://%1").arg(hostAndPort));
    JurvanSDLibraryMapLocation::setCoordinateConverter(std::make_shared<MapWebServiceCoordinateConverter>(
        server,
        MapWebServiceCoordinateConverter::KeySource([] { return WelmAppInfoManager::defaultManager().amapKey(); })));
    pf::UserDefaults::standardUserDefaults().setObject(QStringLiteral("http://%1/tile/{z}/{x}/{y}").arg(hostAndPort),
                                                       MapTileLayer::TemplateKey);
    payThroughCashierOf(server);
}
