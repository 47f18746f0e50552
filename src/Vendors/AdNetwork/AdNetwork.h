#pragma once

#include "Vendors/AdNetwork/AdNetworkLibrary.h"

#include <memory>

// The process-wide ad network library. Until the application installs an adapter of the real
// library, our stand-in (AdNetworkStandIn) answers. GUI thread.
class AdNetwork
{
public:
    AdNetwork() = delete;

    static std::shared_ptr<AdNetworkLibrary> library();
    // Null puts a fresh stand-in back.
    static void install(std::shared_ptr<AdNetworkLibrary> library);
};
