#include "Platform/Device/MessageComposer.h"

#include "Platform/Foundation/MainQueue.h"

namespace pf {

namespace {

std::shared_ptr<MessageComposer> &installed()
{
    static std::shared_ptr<MessageComposer> composer;
    return composer;
}

} // namespace

std::shared_ptr<MessageComposer> MessageComposer::current()
{
    if (!installed())
        installed() = std::make_shared<DesktopMessageComposer>();
    return installed();
}

void MessageComposer::install(std::shared_ptr<MessageComposer> composer)
{
    installed() = std::move(composer);
}

void DesktopMessageComposer::present(const MessageComposeRequest &request, Completion completion)
{
    Q_UNUSED(request);
    if (completion)
        MainQueue::post([completion = std::move(completion)] { completion(MessageComposeResult::Failed); });
}

} // namespace pf
