#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where the parts of the square crop screen lie and what the square shows, without widgets.
class AvatarCropGeometry
{
public:
    static constexpr qreal kToolbarHeight = 44;
    // The avatar is 320 x 320 points at scale 2, whatever the side of the square on screen.
    static constexpr qreal kAvatarSide = 320;
    static constexpr qreal kAvatarScale = 2;

    struct Bands
    {
        QRectF topShadow;
        QRectF square;
        QRectF bottomShadow;
        QRectF toolbar;
    };

    AvatarCropGeometry() = delete;

    // The toolbar takes the bottom; of the rest, W wide, the middle W x W is the square and the
    // shadows share what is left.
    static Bands bands(const QSizeF &viewSize);
    // The photo at the minimum zoom: its shorter side fills the square. A photo without height
    // counts as square.
    static QSizeF fittedSize(const QSizeF &photoSize, qreal side);
    static QPointF centredOffset(const QSizeF &contentSize, const QSizeF &squareSize);
    // The part of the photo (in its pixels) under a square of `side` points, for the photo shown
    // at `contentSize` and scrolled to `offset`.
    static QRectF sourceRect(const QSize &photoPixels, const QSizeF &contentSize, const QPointF &offset, qreal side);
    // What the square shows, scaled to the avatar; black where the photo does not reach.
    static QImage avatar(const QImage &photo, const QSizeF &contentSize, const QPointF &offset, qreal side);
};
