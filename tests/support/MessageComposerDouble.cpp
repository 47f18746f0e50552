#include "support/MessageComposerDouble.h"

#include "Platform/Foundation/MainQueue.h"

void MessageComposerDouble::present(const pf::MessageComposeRequest &request, Completion completion)
{
    presented.append(request);
    pf::MainQueue::post([completion = std::move(completion), result = answer] {
        if (completion)
            completion(result);
    });
}
