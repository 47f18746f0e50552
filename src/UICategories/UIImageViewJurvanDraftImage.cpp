/*
 * Picks the source of a draft's picture: the copy on the device wins, and the server is asked only
 * when there is no such copy but there is an id.
 */
#include "UICategories/UIImageViewJurvanDraftImage.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"

void UIImageViewJurvanDraftImage::setImageWithDraftImage(pf::ImageView &view,
                                                         const std::shared_ptr<JurvanDraftImage> &draftImage,
                                                         const pf::Image &placeholder)
{
    if (!draftImage)
        return;
    const QImage onDevice = draftImage->showImage();
    if (!onDevice.isNull() || draftImage->imageId.isEmpty()) {
        view.setImage(onDevice);
        return;
    }
    pf::RemoteImageSlot::Request request;
    // The width is read from the bounds at this moment, so the view should be laid out before the
    // call.
    request.url = ImageURLs::imageURLWithImageId(draftImage->imageId, qint32(view.bounds().width()), 0);
    request.placeholder = placeholder;
    request.options = pf::ImageLoader::Option::RetryFailed;
    view.loadImage(request);
}
