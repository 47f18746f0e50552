#include "Platform/UI/Images/RemoteImageSlot.h"

#include "Platform/UI/Screen.h"

namespace pf {

void RemoteImageSlot::load(const Request &request, const QSizeF &viewSize, Show show)
{
    cancel();
    m_url = request.url;
    const ImageDecoder::Target target{request.displaySize.isEmpty() ? viewSize : request.displaySize,
                                      Screen::main().scale(), request.fit};
    ImageLoader *loader = ImageLoader::shared();
    const Image cached = loader->cachedImage(request.url, target);
    show(cached.isNull() ? request.placeholder : cached);
    // Shown already, so nothing is loading. A completion still hears of it a turn later, as every
    // completion does: a caller that waits after the call must not have missed it.
    if (!cached.isNull()) {
        if (request.completion)
            m_memoryAnswer = loader->answerLater({cached, {}, ImageLoadResult::Source::Memory}, request.completion);
        return;
    }
    // No address and no one waiting for the outcome: the placeholder is all there is to show, and
    // a load would only queue a failure (rows of people without a picture, reused as they scroll).
    if (request.url.isEmpty() && !request.completion)
        return;
    m_operation = loader->load(request.url, target, request.options,
                               [show = std::move(show), completion = request.completion](const ImageLoadResult &result) {
                                   if (result.succeeded())
                                       show(result.image);
                                   if (completion)
                                       completion(result);
                               });
}

void RemoteImageSlot::cancel()
{
    m_operation.cancel();
    m_operation = {};
    m_memoryAnswer.cancel();
    m_memoryAnswer = {};
}

} // namespace pf
