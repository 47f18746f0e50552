/*
 * Keeps the one installed queue in a function-local static, which starts out empty at first use,
 * so current() answers null before any install.
 */
#include "Core/Application/DraftUploadQueueHooks.h"

namespace {

std::shared_ptr<DraftUploadQueueHooks> &installedQueue()
{
    static std::shared_ptr<DraftUploadQueueHooks> queue;
    return queue;
}

} // namespace

void DraftUploadQueueHooks::install(std::shared_ptr<DraftUploadQueueHooks> queue)
{
    installedQueue() = std::move(queue);
}

std::shared_ptr<DraftUploadQueueHooks> DraftUploadQueueHooks::current()
{
    return installedQueue();
}
