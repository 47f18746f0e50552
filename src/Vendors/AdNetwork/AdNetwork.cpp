#include "Vendors/AdNetwork/AdNetwork.h"

#include "Vendors/AdNetwork/AdNetworkStandIn.h"

namespace {

std::shared_ptr<AdNetworkLibrary> &installed()
{
    static std::shared_ptr<AdNetworkLibrary> library = std::make_shared<AdNetworkStandIn>();
    return library;
}

} // namespace

std::shared_ptr<AdNetworkLibrary> AdNetwork::library()
{
    return installed();
}

void AdNetwork::install(std::shared_ptr<AdNetworkLibrary> library)
{
    installed() = library ? std::move(library) : std::make_shared<AdNetworkStandIn>();
}
