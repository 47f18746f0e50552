/*
 * Reduces the different things a screen may hold for a picture to one update of an image view. The
 * record overload goes by runtime type: a server image is forwarded to the id overload and a draft
 * to UIImageViewJurvanDraftImage. The overloads without a placeholder add defaultPlaceholder and
 * forward to their counterparts, so the behaviour lives in the first three.
 */
#include "UICategories/UIImageViewExtensions.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "UICategories/UIImageViewJurvanDraftImage.h"

void UIImageViewExtensions::setImage(pf::ImageView *imageView, const pf::Image &image, qreal width, qreal height,
                                     const pf::Image &placeholder)
{
    // An image already in hand is not requested from the server, so the sizes play no part.
    Q_UNUSED(width);
    Q_UNUSED(height);
    if (!imageView)
        return;
    imageView->setImage(image.isNull() ? placeholder : image);
}

void UIImageViewExtensions::setImage(pf::ImageView *imageView, const QString &imageId, qreal width, qreal height,
                                     const pf::Image &placeholder)
{
    if (!imageView)
        return;
    // Replaces the previous picture before the new request is issued.
    imageView->setImage(placeholder);
    pf::RemoteImageSlot::Request request;
    // The casts drop fractions, so a width of 99.8 asks for 99.
    request.url = ImageURLs::imageURLWithImageId(imageId, qint32(width), qint32(height));
    request.placeholder = placeholder;
    request.options = pf::ImageLoader::Option::RetryFailed;
    imageView->loadImage(request);
}

void UIImageViewExtensions::setImage(pf::ImageView *imageView, const pf::CodingPtr &record, qreal width,
                                     qreal height, const pf::Image &placeholder)
{
    if (!imageView)
        return;
    // A null record fails both casts and ends with just the placeholder shown.
    if (const auto serverImage = std::dynamic_pointer_cast<JurvanImage>(record)) {
        setImage(imageView, serverImage->imageId, width, height, placeholder);
        return;
    }
    // The draft helper may still replace this: a draft with neither a picture on the device nor an
    // id sets a null image over it.
    imageView->setImage(placeholder);
    if (const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(record))
        UIImageViewJurvanDraftImage::setImageWithDraftImage(*imageView, draftImage, placeholder);
}

void UIImageViewExtensions::setImage(pf::ImageView *imageView, const pf::Image &image, qreal width, qreal height)
{
    setImage(imageView, image, width, height, defaultPlaceholder());
}

void UIImageViewExtensions::setImage(pf::ImageView *imageView, const QString &imageId, qreal width, qreal height)
{
    setImage(imageView, imageId, width, height, defaultPlaceholder());
}

void UIImageViewExtensions::setImage(pf::ImageView *imageView, const pf::CodingPtr &record, qreal width,
                                     qreal height)
{
    setImage(imageView, record, width, height, defaultPlaceholder());
}

pf::Image UIImageViewExtensions::defaultPlaceholder()
{
    return pf::ImageCatalog::shared().named(PlaceholderImageName).resizableWithCapInsets(QMarginsF());
}
