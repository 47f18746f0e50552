#include "sample/ReplyHold.h"

#include "sample/HeldReplies.h"

namespace sample {

ReplyHold::ReplyHold(const SampleServer &server, const QString &path) : server_(&server), path_(path)
{
    HeldReplies::shared().hold(server_, path_);
}

ReplyHold::~ReplyHold()
{
    release();
}

void ReplyHold::release()
{
    HeldReplies::shared().release(server_, path_);
}

} // namespace sample
