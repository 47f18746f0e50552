/*
 * Computes the crop screen's layout and cuts out the avatar. The view size gives the square, the
 * square's side gives the photo's size at minimum zoom, and the current content size and offset
 * lead back to the photo's pixels. Lengths are in points except in sourceRect's result and inside
 * avatar, which work in pixels.
 */
#include "ViewControllers/Shared/AvatarCrop/AvatarCropGeometry.h"

#include <QPainter>

#include <algorithm>

AvatarCropGeometry::Bands AvatarCropGeometry::bands(const QSizeF &viewSize)
{
    const qreal width = viewSize.width();
    const qreal height = std::max<qreal>(0, viewSize.height() - kToolbarHeight);
    // A view of 320 x 480 leaves 436 above the toolbar: the side is 320 and each band 58. A view
    // of 600 x 344 leaves 300, so the side is 300, the bands vanish and the square starts at x =
    // 150.
    const qreal side = std::min(width, height);
    const qreal band = (height - side) / 2;
    Bands result;
    result.topShadow = QRectF(0, 0, width, band);
    result.square = QRectF(0, band, side, side);
    result.square.moveLeft((width - side) / 2);
    result.bottomShadow = QRectF(0, band + side, width, band);
    result.toolbar = QRectF(0, height, width, kToolbarHeight);
    return result;
}

QSizeF AvatarCropGeometry::fittedSize(const QSizeF &photoSize, qreal side)
{
    const qreal aspect = photoSize.height() > 0 && photoSize.width() > 0 ? photoSize.width() / photoSize.height() : 1;
    // For a side of 320, an 800 x 600 photo becomes about 426.67 x 320 and a 600 x 800 one 320 x
    // 426.67, so neither leaves a gap in the square.
    return aspect < 1 ? QSizeF(side, side / aspect) : QSizeF(side * aspect, side);
}

QPointF AvatarCropGeometry::centredOffset(const QSizeF &contentSize, const QSizeF &squareSize)
{
    return QPointF(contentSize.width() - squareSize.width(), contentSize.height() - squareSize.height()) / 2;
}

QRectF AvatarCropGeometry::sourceRect(const QSize &photoPixels, const QSizeF &contentSize, const QPointF &offset,
                                      qreal side)
{
    if (contentSize.width() <= 0 || photoPixels.isEmpty())
        return {};
    // One factor serves both axes because the content keeps the photo's aspect. With 800 x 600
    // pixels shown at 426.67 x 320 it is 1.875, so offset (53.33, 0) and side 320 give the 600 x
    // 600 pixels from (100, 0).
    const qreal pixelsPerPoint = photoPixels.width() / contentSize.width();
    return QRectF(offset * pixelsPerPoint, QSizeF(side, side) * pixelsPerPoint);
}

QImage AvatarCropGeometry::avatar(const QImage &photo, const QSizeF &contentSize, const QPointF &offset, qreal side)
{
    const int pixels = int(kAvatarSide * kAvatarScale);
    QImage result(pixels, pixels, QImage::Format_RGB32);
    result.fill(Qt::black);
    const QRectF source = sourceRect(photo.size(), contentSize, offset, side);
    // Only the part on the photo is drawn, to its place in the avatar.
    const QRectF shown = source.intersected(QRectF(photo.rect()));
    if (!shown.isEmpty()) {
        // A source 600 pixels wide is enlarged by 640 / 600. Any part beyond the photo shifts the
        // target rectangle instead of stretching the picture.
        const qreal toAvatar = pixels / source.width();
        QPainter painter(&result);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF((shown.topLeft() - source.topLeft()) * toAvatar, shown.size() * toAvatar), photo, shown);
    }
    // Set after painting, since a painter would otherwise scale its coordinates by this ratio.
    result.setDevicePixelRatio(kAvatarScale);
    return result;
}
