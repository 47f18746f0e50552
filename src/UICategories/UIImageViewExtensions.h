#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Images/Image.h"

#include <QString>

namespace pf {
class ImageView;
} // namespace pf

// Filling an image view from whatever a screen holds for a picture: an image, a server image id,
// or a record (a server image or a draft's picture). The placeholder shows at once and stays
// for anything else. Sizes are the points the view shows the picture at; the server is asked
// for that size in whole points.
class UIImageViewExtensions
{
public:
    // The resource shown while a picture loads when the caller gives none.
    static inline const QString PlaceholderImageName = QStringLiteral("image_placeholder");

    UIImageViewExtensions() = delete;

    static void setImage(pf::ImageView *imageView, const pf::Image &image, qreal width, qreal height,
                         const pf::Image &placeholder);
    static void setImage(pf::ImageView *imageView, const QString &imageId, qreal width, qreal height,
                         const pf::Image &placeholder);
    static void setImage(pf::ImageView *imageView, const pf::CodingPtr &record, qreal width, qreal height,
                         const pf::Image &placeholder);

    // The same with the default placeholder.
    static void setImage(pf::ImageView *imageView, const pf::Image &image, qreal width, qreal height);
    static void setImage(pf::ImageView *imageView, const QString &imageId, qreal width, qreal height);
    static void setImage(pf::ImageView *imageView, const pf::CodingPtr &record, qreal width, qreal height);

    static pf::Image defaultPlaceholder();
};
