#include "UICategories/UIImageViewJurvanDraftImage.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"

void UIImageViewJurvanDraftImage::setImageWithDraftImage(pf::ImageView *imageView,
                                                         const std::shared_ptr<JurvanDraftImage> &draftImage)
{
    if (!imageView || !draftImage)
        return;
    const QImage local = draftImage->showImage();
    if (!local.isNull() || draftImage->imageId.isEmpty()) {
        imageView->setImage(local);
        return;
    }
    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithImageId(draftImage->imageId, qint32(imageView->bounds().width()), 0);
    request.placeholder = imageView->image();
    request.options = pf::ImageLoader::Option::RetryFailed;
    imageView->loadImage(request);
}
