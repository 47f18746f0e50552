#pragma once

#include "Core/API/Drafts/DraftPostNotifications.h"

#include <memory>

// What the application delegate asks of the background upload queue of drafts, which lives
// with the editors: start it at launch, pause and resume it with the application, archive it at
// the end and around an application switch, empty it for another application, and whether it
// holds drafts (the launch then says so). The queue installs itself here when it is made; until
// one is installed there is no queue, and the delegate's calls do nothing. GUI thread.
class DraftUploadQueueHooks
{
public:
    virtual ~DraftUploadQueueHooks() = default;

    virtual void start() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void archive() = 0;
    virtual void reset() = 0;
    virtual bool hasDrafts() const = 0;

    // Null takes the queue away.
    static void install(std::shared_ptr<DraftUploadQueueHooks> queue);
    // Null while no queue is installed.
    static std::shared_ptr<DraftUploadQueueHooks> current();
};
