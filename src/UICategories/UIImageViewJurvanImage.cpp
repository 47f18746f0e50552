/*
 * Requests a server image by its id, sized from the view's bounds at the time of the call.
 */
#include "UICategories/UIImageViewJurvanImage.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"

void UIImageViewJurvanImage::setJurvanImage(pf::ImageView &view, const std::shared_ptr<JurvanImage> &image,
                                            const pf::Image &placeholder)
{
    // Returning here also skips the placeholder, so the previous picture stays visible.
    if (!image || image->imageId.isEmpty())
        return;
    const QSizeF size = view.bounds().size();
    pf::RemoteImageSlot::Request request;
    // Fractions are dropped: 120.7 points ask for 120.
    request.url = ImageURLs::imageURLWithImageId(image->imageId, qint32(size.width()), qint32(size.height()));
    request.placeholder = placeholder;
    request.options = pf::ImageLoader::Option::RetryFailed;
    view.loadImage(request);
}
