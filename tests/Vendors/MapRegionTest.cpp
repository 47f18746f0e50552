/*
 * Checks the arithmetic that ties coordinates, world points and view points together, with no view
 * on screen. Regions are plain values here: fitting, moving and zooming each return a new region,
 * which the tests measure by projecting coordinates back into a 320 x 504 view. Comparisons allow
 * a small tolerance where projections are involved, since they round.
 */
#include "Vendors/MapService/MapRegion.h"

#include <gtest/gtest.h>

#include <QRectF>

#include <cmath>

namespace {

const QSizeF kMapSize(320, 504);
// Left, top, right and bottom: what remains of the map for coordinates is x from 30 to 290 and y
// from 56 to 474.
const QMarginsF kPadding(30, 56, 30, 30);

TEST(MapRegionTest, CoordinatesComeBackFromTheirWorldPoints)
{
    for (const MapPoint point : {MapPoint{0, 0}, MapPoint{30.25, 120.15}, MapPoint{-33.86, 151.21}, MapPoint{64.1, -21.9}}) {
        const MapPoint back = MapRegion::coordinateOfWorldPoint(MapRegion::worldPoint(point));
        EXPECT_NEAR(back.latitude, point.latitude, 1e-9);
        EXPECT_NEAR(back.longitude, point.longitude, 1e-9);
    }
    // The world is a square of 256 units with its origin at the top left, so the date line is at x
    // = 0 and the equator halfway down, at 128.
    EXPECT_EQ(MapRegion::worldPoint(MapPoint{0, -180}), QPointF(0, 128));
}

TEST(MapRegionTest, TheCentreCoordinateLiesInTheMiddleOfTheView)
{
    MapRegion region;
    region.center = MapPoint{30.25, 120.15};
    region.zoomLevel = 16;
    EXPECT_EQ(region.pointInView(region.center, kMapSize), QPointF(160, 252));
    // One level closer doubles every distance from the middle.
    const MapPoint east{30.25, 120.152};
    const qreal far = region.pointInView(east, kMapSize).x() - 160;
    region.zoomLevel = 17;
    EXPECT_NEAR(region.pointInView(east, kMapSize).x() - 160, 2 * far, 1e-6);
}

struct FitCase
{
    const char *name;
    QList<MapPoint> coordinates;
    double expectedLevel; // negative: fitted between the minimum and the maximum
};

class MapRegionFitTest : public ::testing::TestWithParam<FitCase>
{
};

// The fitted region shows every coordinate inside the padded area, and is as close as it can
// be: one tenth of a level closer, a coordinate falls outside.
TEST_P(MapRegionFitTest, ShowsEveryCoordinateInsideThePaddingAsClosely)
{
    const FitCase &c = GetParam();
    MapRegion start;
    start.center = MapPoint{0, 0};
    start.zoomLevel = 5;
    // The last argument caps the zoom. The starting level of 5 must not hold the result back.
    const MapRegion fitted = start.fitting(c.coordinates, kMapSize, kPadding, 17);
    const QRectF inner = QRectF(QPointF(0, 0), kMapSize).marginsRemoved(kPadding).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    for (const MapPoint &coordinate : c.coordinates)
        EXPECT_TRUE(inner.contains(fitted.pointInView(coordinate, kMapSize)));
    // A single point has no extent and would fit at any level, so the cap alone decides and the
    // result is exactly 17.
    if (c.expectedLevel >= 0) {
        EXPECT_DOUBLE_EQ(fitted.zoomLevel, c.expectedLevel);
        return;
    }
    MapRegion closer = fitted;
    closer.zoomLevel += 0.1;
    bool outside = false;
    // One coordinate outside is enough: for two points on the same meridian, only the height
    // limits the zoom.
    for (const MapPoint &coordinate : c.coordinates)
        outside = outside || !inner.contains(closer.pointInView(coordinate, kMapSize));
    EXPECT_TRUE(outside);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapRegionFitTest,
    ::testing::Values(FitCase{"OnePointAtTheClosestLevel", {MapPoint{30.25, 120.15}}, 17},
                      FitCase{"TwoPointsNearby", {MapPoint{30.25, 120.15}, MapPoint{30.262, 120.171}}, -1},
                      FitCase{"NorthSouth", {MapPoint{30.2, 120.15}, MapPoint{30.3, 120.15}}, -1},
                      FitCase{"ThreeAcrossAProvince", {MapPoint{30.25, 120.15}, MapPoint{29.0, 121.5}, MapPoint{31.0, 119.5}}, -1}),
    [](const ::testing::TestParamInfo<FitCase> &testInfo) { return std::string(testInfo.param.name); });

TEST(MapRegionTest, NoCoordinatesKeepTheRegion)
{
    MapRegion region;
    region.center = MapPoint{30.25, 120.15};
    region.zoomLevel = 12;
    // With nothing to fit, the level stays at 12 instead of jumping to the cap of 17.
    const MapRegion fitted = region.fitting({}, kMapSize, kPadding, 17);
    EXPECT_EQ(fitted.center, region.center);
    EXPECT_EQ(fitted.zoomLevel, 12);
}

TEST(MapRegionTest, TheGroundFollowsTheFingersAndZoomKeepsThePointUnderThem)
{
    MapRegion region;
    region.center = MapPoint{30.25, 120.15};
    region.zoomLevel = 16;
    // The third point is the middle of the view and the fourth its corner. Levels go up to 25 to
    // try the limit, which is why the result is compared with the clamped level and not with the
    // one asked for.
    const struct {
        QPointF point;
        double level;
    } cases[] = {{QPointF(40, 60), 17.5}, {QPointF(300, 480), 12}, {QPointF(160, 252), 16.3}, {QPointF(0, 0), 25}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        // Both the move and the zoom start from the original region, so this one coordinate serves
        // both checks. After the move, ground seen at (40, 60) must appear at (65, 20).
        const MapPoint under = region.coordinateAtPoint(c.point, kMapSize);
        const MapRegion moved = region.movedBy(QPointF(25, -40));
        const QPointF after = moved.pointInView(under, kMapSize);
        EXPECT_NEAR(after.x(), c.point.x() + 25, 1e-6);
        EXPECT_NEAR(after.y(), c.point.y() - 40, 1e-6);
        const MapRegion zoomed = region.zoomedAround(c.point, kMapSize, c.level);
        EXPECT_EQ(zoomed.zoomLevel, MapRegion::clampedZoomLevel(c.level));
        const QPointF stays = zoomed.pointInView(under, kMapSize);
        EXPECT_NEAR(stays.x(), c.point.x(), 1e-6);
        EXPECT_NEAR(stays.y(), c.point.y(), 1e-6);
    }
}

} // namespace
