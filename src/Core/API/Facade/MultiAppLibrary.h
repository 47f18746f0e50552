#pragma once

#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"

// The multi-app container's own call, through the container's client (MultiAppAPIClient).
class MultiAppLibrary
{
public:
    MultiAppLibrary() = delete;

    // The platform's apps grouped by region.
    static WelmRequestOperation::Ptr getAppListWithCompletionBlock(WelmHTTPRequestOperationManager::CompletionBlock completion);
};
