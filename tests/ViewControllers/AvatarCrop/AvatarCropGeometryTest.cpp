// Where the crop square lies, how the photo is fitted under it, and which part of the photo the
// avatar is made of, whatever the square's side.
#include "ViewControllers/Shared/AvatarCrop/AvatarCropGeometry.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

namespace {

TEST(AvatarCropGeometryTest, BandsShareWhatTheSquareLeaves)
{
    struct Case
    {
        QSizeF view;
        QRectF top, square, bottom, toolbar;
    };
    const Case cases[] = {
        {{320, 548}, {0, 0, 320, 92}, {0, 92, 320, 320}, {0, 412, 320, 92}, {0, 504, 320, 44}},
        {{375, 647}, {0, 0, 375, 114}, {0, 114, 375, 375}, {0, 489, 375, 114}, {0, 603, 375, 44}},
        // A window lower than wide: the square is centred across and no band is left.
        {{600, 344}, {0, 0, 600, 0}, {150, 0, 300, 300}, {0, 300, 600, 0}, {0, 300, 600, 44}},
    };
    for (const Case &c : cases) {
        const auto bands = AvatarCropGeometry::bands(c.view);
        EXPECT_EQ(bands.topShadow, c.top) << c.view.width();
        EXPECT_EQ(bands.square, c.square) << c.view.width();
        EXPECT_EQ(bands.bottomShadow, c.bottom) << c.view.width();
        EXPECT_EQ(bands.toolbar, c.toolbar) << c.view.width();
    }
}

TEST(AvatarCropGeometryTest, TheShorterSideFillsTheSquare)
{
    struct Case
    {
        QSizeF photo;
        QSizeF fitted;
    };
    const Case cases[] = {
        {{300, 600}, {320, 640}},  // portrait: moves vertically
        {{1200, 800}, {480, 320}}, // landscape: moves horizontally
        {{500, 500}, {320, 320}},  // square: fits exactly
        {{400, 0}, {320, 320}},    // no height: laid out as square
        {{0, 0}, {320, 320}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AvatarCropGeometry::fittedSize(c.photo, 320), c.fitted) << c.photo.width() << "x" << c.photo.height();
    EXPECT_EQ(AvatarCropGeometry::centredOffset({480, 320}, {320, 320}), QPointF(80, 0));
    EXPECT_EQ(AvatarCropGeometry::centredOffset({640, 960}, {320, 320}), QPointF(160, 320));
}

// Left fifth red, right fifth blue, green between: the centre square is all green.
QImage threeBands()
{
    QImage photo(1200, 800, QImage::Format_RGB32);
    photo.fill(Qt::green);
    QPainter painter(&photo);
    painter.fillRect(0, 0, 200, 800, Qt::red);
    painter.fillRect(1000, 0, 200, 800, Qt::blue);
    return photo;
}

// The avatar is the square the user framed whatever its side on screen, at the minimum zoom and
// zoomed in, always 320 x 320 points at scale 2.
TEST(AvatarCropGeometryTest, TheAvatarIsTheFramedSquareAtEverySide)
{
    const QImage photo = threeBands();
    for (const qreal side : {320.0, 375.0, 414.0, 500.0, 768.0}) {
        const QSizeF fitted = AvatarCropGeometry::fittedSize(photo.size(), side);
        const QPointF centre = AvatarCropGeometry::centredOffset(fitted, {side, side});
        EXPECT_EQ(AvatarCropGeometry::sourceRect(photo.size(), fitted, centre, side), QRectF(200, 0, 800, 800)) << side;

        const QSizeF zoomed = fitted * 2;
        const QPointF zoomedCentre = AvatarCropGeometry::centredOffset(zoomed, {side, side});
        EXPECT_EQ(AvatarCropGeometry::sourceRect(photo.size(), zoomed, zoomedCentre, side), QRectF(400, 200, 400, 400))
            << side;

        const QImage avatar = AvatarCropGeometry::avatar(photo, fitted, centre, side);
        EXPECT_EQ(avatar.size(), QSize(640, 640)) << side;
        EXPECT_EQ(avatar.devicePixelRatio(), 2) << side;
        for (const QPoint corner : {QPoint(1, 1), QPoint(638, 1), QPoint(1, 638), QPoint(638, 638)})
            EXPECT_EQ(QColor(avatar.pixel(corner)), QColor(Qt::green)) << side << " at " << corner.x() << "," << corner.y();

        // Moved to the photo's left edge, the red band fills the left quarter of the avatar.
        const QImage left = AvatarCropGeometry::avatar(photo, fitted, {0, 0}, side);
        EXPECT_EQ(QColor(left.pixel(150, 320)), QColor(Qt::red)) << side;
        EXPECT_EQ(QColor(left.pixel(170, 320)), QColor(Qt::green)) << side;
    }
}

TEST(AvatarCropGeometryTest, WhereThePhotoDoesNotReachTheAvatarIsBlack)
{
    const QImage photo = threeBands();
    // Pulled past the top edge (the rubber band) by a quarter of the square.
    const QImage pulled = AvatarCropGeometry::avatar(photo, {480, 320}, {80, -80}, 320);
    EXPECT_EQ(QColor(pulled.pixel(320, 100)), QColor(Qt::black));
    EXPECT_EQ(QColor(pulled.pixel(320, 200)), QColor(Qt::green));
    const QImage none = AvatarCropGeometry::avatar(QImage(), {320, 320}, {0, 0}, 320);
    EXPECT_EQ(none.size(), QSize(640, 640));
    EXPECT_EQ(QColor(none.pixel(320, 320)), QColor(Qt::black));
}

} // namespace
