#include "ViewControllers/Shared/FeedCommon/FeedImageLoading.h"

#include "Platform/UI/Controls/ImageView.h"
#include "UICategories/UIImageViewExtensions.h"

void FeedImageLoading::load(pf::ImageView *view, const QUrl &url, const QSizeF &displaySize, bool withPlaceholder)
{
    if (!view)
        return;
    const pf::Image placeholder = withPlaceholder ? UIImageViewExtensions::defaultPlaceholder() : pf::Image();
    if (url.isEmpty()) {
        view->setImage(placeholder);
        return;
    }
    // Set before the request so that a reused view drops its former picture at once; without a
    // placeholder the null image clears it.
    view->setImage(placeholder);
    pf::RemoteImageSlot::Request request;
    request.url = url;
    request.placeholder = placeholder;
    request.displaySize = displaySize;
    request.options = pf::ImageLoader::Option::RetryFailed;
    view->loadImage(request);
}
