/*
 * Builds three fixed image views once and refills them on each setImageIds() call, comparing the
 * new ids with those kept from the previous call to decide what to load. The tag of a view encodes
 * its place, which is how it is found again, and a tap posts that place with the row itself as the
 * notification's object.
 */
#include "ViewControllers/Article/ImageFlow/ImagesArrayCell.h"

#include "Core/Utilities/ImageURLs.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIImageViewExtensions.h"

ImagesArrayCell::ImagesArrayCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    initImageViews();
}

void ImagesArrayCell::initImageViews()
{
    for (int k = 0; k < kColumns; ++k) {
        // Left edges fall at 5, 110 and 215, so the last thumbnail ends at 315.
        auto *imageView = new pf::ImageView(QRectF(5 + 105 * k, 5, kThumbnailSize, kThumbnailSize));
        imageView->setTag(kFirstImageTag + k);
        imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
        imageView->setClipsToBounds(true);
        imageView->setImage(UIImageViewExtensions::defaultPlaceholder());
        imageView->setUserInteractionEnabled(true);
        auto *tap = new pf::TapGestureRecognizer;
        tap->addAction([this, k](pf::GestureRecognizer *) { imageViewTapped(k); });
        imageView->addGestureRecognizer(tap);
        contentView()->addSubview(imageView);
    }
}

pf::ImageView *ImagesArrayCell::imageViewAt(int position) const
{
    return qobject_cast<pf::ImageView *>(const_cast<ImagesArrayCell *>(this)->viewWithTag(kFirstImageTag + position));
}

void ImagesArrayCell::setImageIds(const QStringList &imageIds)
{
    for (int k = 0; k < kColumns; ++k) {
        pf::ImageView *imageView = imageViewAt(k);
        if (k >= imageIds.size()) {
            // A reused row may still be loading a picture here; without the cancel it could arrive
            // after the placeholder is set.
            imageView->cancelImageLoad();
            imageView->setImage(UIImageViewExtensions::defaultPlaceholder());
            imageView->setHidden(true);
            continue;
        }
        imageView->setHidden(false);
        // A place hidden last time lies past the end of m_imageIds, so it loads again even if its
        // earlier id returns, as its picture was replaced by the placeholder.
        if (k < m_imageIds.size() && m_imageIds.at(k) == imageIds.at(k))
            continue;
        pf::RemoteImageSlot::Request request;
        request.url = ImageURLs::imageURLWithImageId(imageIds.at(k), qint32(kThumbnailSize), qint32(kThumbnailSize));
        request.placeholder = UIImageViewExtensions::defaultPlaceholder();
        request.options = pf::ImageLoader::Option::RetryFailed;
        imageView->loadImage(request);
    }
    // Stored only after the loop, which needs the previous ids for its comparison.
    m_imageIds = imageIds;
}

void ImagesArrayCell::imageViewTapped(int position)
{
    pf::NotificationCenter::defaultCenter().post(kImagesArrayCellImageSelectedNotification,
                                                 QVariant::fromValue<QObject *>(this),
                                                 {{QStringLiteral("index"), position}});
}
