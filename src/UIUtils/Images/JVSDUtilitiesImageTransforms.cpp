/*
 * Redraws images into new bitmaps: photos upright and within a size limit, avatars clipped to an
 * ellipse, and widgets as pictures. The photo methods work out an upright target size and pass it
 * to drawnUpright, which draws the image into a context at scale 1. The size has to be upright
 * before that call, so sizes taken from the stored bitmap have their sides swapped for sideways
 * orientations.
 */
#include "UIUtils/Images/JVSDUtilitiesImageTransforms.h"

#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewRenderer.h"
#include "Core/Utilities/ImageContext.h"

#include <QPainterPath>

#include <cmath>

namespace {

// For these orientations the stored width is the upright height and the other way round.
bool isSideways(pf::Image::Orientation orientation)
{
    using O = pf::Image::Orientation;
    return orientation == O::Left || orientation == O::Right || orientation == O::LeftMirrored
        || orientation == O::RightMirrored;
}

// The stored bitmap's pixel size limited to 640 on its longer side.
QSizeF limitedStoredSize(const QImage &bitmap)
{
    const float width = float(bitmap.width());
    const float height = float(bitmap.height());
    if (width <= JVSDUtilitiesImageTransforms::MaxPhotoSide && height <= JVSDUtilitiesImageTransforms::MaxPhotoSide)
        return QSizeF(width, height);
    // The longer side becomes 640 and the other follows the ratio: 4000 by 3000 gives 640 by 480,
    // and 3000 by 4000 gives 480 by 640. A square takes the second branch and comes out as 640 by
    // 640.
    const float ratio = width / height;
    const float side = float(JVSDUtilitiesImageTransforms::MaxPhotoSide);
    if (ratio > 1)
        return QSizeF(side, std::round(side / ratio));
    return QSizeF(std::round(side * ratio), side);
}

// Upright into a new bitmap of the size at scale 1.
pf::Image drawnUpright(const pf::Image &image, const QSizeF &uprightSize)
{
    ImageContext context(uprightSize, false, 1.0);
    image.draw(context.painter(), QRectF(QPointF(0, 0), uprightSize));
    return context.takeImage();
}

} // namespace

pf::Image JVSDUtilitiesImageTransforms::scaleAndRotateImage(const pf::Image &image)
{
    if (image.isNull())
        return {};
    const QSizeF stored = limitedStoredSize(image.bitmap());
    // The limit is worked out on the stored pixels and the sides swapped afterwards: a sideways
    // photo stored as 4000 by 3000 is limited to 640 by 480 and drawn as 480 by 640.
    return drawnUpright(image, isSideways(image.orientation()) ? stored.transposed() : stored);
}

pf::Image JVSDUtilitiesImageTransforms::imageWithFixedOrientation(const pf::Image &image)
{
    // Returned as it is, so an upright image keeps its own scale rather than getting scale 1.
    if (image.isNull() || image.orientation() == pf::Image::Orientation::Up)
        return image;
    const QSizeF size = image.size();
    return drawnUpright(image, QSizeF(std::floor(size.width()), std::floor(size.height())));
}

pf::Image JVSDUtilitiesImageTransforms::imageWithFixedOrientation(const pf::Image &image, qreal maxWidth)
{
    if (image.isNull())
        return {};
    if (image.orientation() == pf::Image::Orientation::Up)
        return pf::Image(UtilHelper::fitImageToMaxWidth(maxWidth, image.bitmap()), image.scale());
    const QSizeF size = image.size();
    // The size is the upright one, so a sideways image has its stored width in the height. With an
    // upright size of 300 by 400 and maxWidth 200, the stored width is 400, the factor 0.5 and the
    // result 150 by 200. The factor never exceeds 1, so nothing is enlarged.
    const qreal storedWidth = isSideways(image.orientation()) ? size.height() : size.width();
    const qreal factor = maxWidth < storedWidth ? maxWidth / storedWidth : 1.0;
    return drawnUpright(image, QSizeF(std::floor(size.width() * factor), std::floor(size.height() * factor)));
}

pf::Image JVSDUtilitiesImageTransforms::circleImageWithImage(const pf::Image &image, qreal fitToMaxWidth)
{
    const QSizeF size = image.size();
    // The width is the divisor for the height below, so it must be above 0.
    if (image.isNull() || size.width() <= 0)
        return {};
    const qreal width = fitToMaxWidth > 0 ? fitToMaxWidth : size.width();
    // An image of 200 by 100 fitted to 50 gets bounds of 50 by 25; the ellipse is a circle only
    // for a square image.
    const QRectF bounds(0, 0, width, size.height() * width / size.width());
    ImageContext context(bounds.size(), false);
    QPainterPath ellipse;
    ellipse.addEllipse(bounds);
    // Must be set before drawing, as a clip affects only what is painted after it.
    context.painter().setClipPath(ellipse);
    image.draw(context.painter(), bounds);
    return context.takeImage();
}

pf::Image JVSDUtilitiesImageTransforms::imageForView(QWidget *view)
{
    if (!view)
        return {};
    return pf::Image(pf::ViewRenderer::render(view), pf::Screen::main().scale());
}
