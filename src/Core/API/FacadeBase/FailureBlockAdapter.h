#pragma once

#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"

// For calls that report through the plain operations' success and failure blocks: a completion
// block that hands its error to the failure block, without an operation, so the frame's
// refusal of a missing argument reaches such callers too.
class FailureBlockAdapter
{
public:
    FailureBlockAdapter() = delete;

    static WelmHTTPRequestOperationManager::CompletionBlock completionBlock(WelmRequestOperation::FailureBlock failure);
};
