#include "Core/Config/JurvanAppDelegateServices.h"

#include "Core/Config/DefaultAppDelegateServices.h"

namespace {

std::shared_ptr<JurvanAppDelegateServices> &installedServices()
{
    static std::shared_ptr<JurvanAppDelegateServices> services = std::make_shared<DefaultAppDelegateServices>();
    return services;
}

} // namespace

void JurvanAppDelegateServices::install(std::shared_ptr<JurvanAppDelegateServices> services)
{
    installedServices() = services ? std::move(services) : std::make_shared<DefaultAppDelegateServices>();
}

std::shared_ptr<JurvanAppDelegateServices> JurvanAppDelegateServices::current()
{
    return installedServices();
}
