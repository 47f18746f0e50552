#include "Platform/Device/MessageComposer.h"

#include "Platform/Foundation/MainQueue.h"

namespace pf {

namespace {

std::shared_ptr<MessageComposer> &installedComposer()
{
    static std::shared_ptr<MessageComposer> composer;
    return composer;
}

} // namespace

std::shared_ptr<MessageComposer> MessageComposer::current()
{
    if (!installedComposer())
        installedComposer() = std::make_shared<DesktopMessageComposer>();
    return installedComposer();
}

void MessageComposer::install(std::shared_ptr<MessageComposer> composer)
{
    installedComposer() = std::move(composer);
}

void DesktopMessageComposer::present(const MessageComposeRequest &request, Completion completion)
{
    Q_UNUSED(request);
    if (completion)
        MainQueue::post([completion = std::move(completion)] { completion(MessageComposeResult::Failed); });
}

} // namespace pf
