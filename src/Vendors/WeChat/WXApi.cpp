#include "Vendors/WeChat/WXApi.h"

#include "Vendors/WeChat/WXApiStandIn.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &weChatLibraryMutex()
{
    static QMutex mutex;
    return mutex;
}

std::shared_ptr<WXApiLibrary> &installedWeChatLibrary()
{
    static std::shared_ptr<WXApiLibrary> library = std::make_shared<WXApiStandIn>();
    return library;
}

} // namespace

bool WXApi::registerApp(const QString &appKey)
{
    return library()->registerApp(appKey);
}

bool WXApi::isWXAppInstalled()
{
    return library()->isWXAppInstalled();
}

bool WXApi::isWXAppSupportApi()
{
    return library()->isWXAppSupportApi();
}

bool WXApi::sendReq(const WXBaseReq &request)
{
    return library()->sendReq(request);
}

bool WXApi::handleOpenURL(const QUrl &url, WXApiDelegate *delegate)
{
    return library()->handleOpenURL(url, delegate);
}

std::shared_ptr<WXApiLibrary> WXApi::library()
{
    QMutexLocker lock(&weChatLibraryMutex());
    return installedWeChatLibrary();
}

void WXApi::install(std::shared_ptr<WXApiLibrary> library)
{
    QMutexLocker lock(&weChatLibraryMutex());
    installedWeChatLibrary() = library ? std::move(library) : std::make_shared<WXApiStandIn>();
}
