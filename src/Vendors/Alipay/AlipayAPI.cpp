#include "Vendors/Alipay/AlipayAPI.h"

#include "Platform/UI/Controls/UrlOpener.h"
#include "Vendors/Alipay/AlipayStandIn.h"

namespace {

std::shared_ptr<AlipayLibrary> &installedAlipayLibrary()
{
    static std::shared_ptr<AlipayLibrary> library = std::make_shared<AlipayStandIn>();
    return library;
}

} // namespace

bool AlipayAPI::isAlipayInstalled()
{
    return pf::UrlOpener::shared().canOpenUrl(QUrl(QStringLiteral("alipay://")));
}

std::shared_ptr<AlipayLibrary> AlipayAPI::library()
{
    return installedAlipayLibrary();
}

void AlipayAPI::install(std::shared_ptr<AlipayLibrary> library)
{
    installedAlipayLibrary() = library ? std::move(library) : std::make_shared<AlipayStandIn>();
}
