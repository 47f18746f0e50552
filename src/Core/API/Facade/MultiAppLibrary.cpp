#include "Core/API/Facade/MultiAppLibrary.h"

#include "Core/API/Transport/MultiAppAPIClient.h"

WelmRequestOperation::Ptr MultiAppLibrary::getAppListWithCompletionBlock(
    WelmHTTPRequestOperationManager::CompletionBlock completion)
{
    return MultiAppAPIClient::sharedClient().GETOperationOfPath(QStringLiteral("portal/appRegions"), {},
                                                                std::move(completion));
}
