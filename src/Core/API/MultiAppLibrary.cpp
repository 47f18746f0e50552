#include "Core/API/MultiAppLibrary.h"

#include "Core/API/MultiAppAPIClient.h"

WelmRequestOperation::Ptr MultiAppLibrary::getAppListWithCompletionBlock(
    WelmHTTPRequestOperationManager::CompletionBlock completion)
{
    return MultiAppAPIClient::sharedClient().GETOperationOfPath(QStringLiteral("portal/appRegions"), {},
                                                                std::move(completion));
}
