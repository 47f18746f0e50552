#include "Core/API/FacadeBase/FailureBlockAdapter.h"

WelmHTTPRequestOperationManager::CompletionBlock
FailureBlockAdapter::completionBlock(WelmRequestOperation::FailureBlock failure)
{
    return [failure = std::move(failure)](const QJsonValue &, const std::optional<pf::Error> &error) {
        if (failure && error)
            failure(nullptr, *error);
    };
}
