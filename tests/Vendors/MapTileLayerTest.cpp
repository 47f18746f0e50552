/*
 * Checks how the map's ground is covered with tile pictures, first as arithmetic and then on
 * screen. The static functions are tried alone: addresses from a template, the slots that cover a
 * region, and the round distance of the scale bar. The on-screen tests store a template in the
 * user defaults, show a map and wait until its tile layer has loaded what it needs or given up. A
 * decode observer and the local server's request list show where the work was done.
 */
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/ViewRenderer.h"
#include "Platform/UI/Window.h"
#include "Vendors/MapService/MAMapView.h"
#include "Vendors/MapService/MapBackgroundPainter.h"
#include "Vendors/MapService/MapScaleBar.h"
#include "Vendors/MapService/MapTileLayer.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QSizeF kLayerSize(320, 504);

MapRegion regionAt(double latitude, double longitude, double level)
{
    MapRegion region;
    region.center = MapPoint{latitude, longitude};
    region.zoomLevel = level;
    return region;
}

struct TileURLCase
{
    const char *urlTemplate;
    const char *expected; // "" for no tile server
};

TEST(MapTileLayerTest, TheTemplateNamesTheTileOrNoTileServerAtAll)
{
    const MapTileKey key{16, 54634, 26901};
    // The placeholders may come in any order and a query is kept. A missing {y}, a scheme other
    // than http or https, no scheme, or no template at all each mean that there is no tile server.
    const TileURLCase cases[] = {
        {"http://127.0.0.1:8080/tile/{z}/{x}/{y}", "http://127.0.0.1:8080/tile/16/54634/26901"},
        {"https://tiles.example.org/{z}/{y}/{x}.png?style=7", "https://tiles.example.org/16/26901/54634.png?style=7"},
        {"http://127.0.0.1:8080/tile/{z}/{x}", ""},
        {"ftp://127.0.0.1/{z}/{x}/{y}", ""},
        {"file:///tmp/{z}/{x}/{y}.png", ""},
        {"{z}/{x}/{y}", ""},
        {"", ""},
    };
    for (const TileURLCase &c : cases) {
        SCOPED_TRACE(c.urlTemplate);
        EXPECT_EQ(MapTileLayer::tileURL(QString::fromLatin1(c.urlTemplate), key).toString(), QString::fromLatin1(c.expected));
        // An empty expected address stands for no server, so both functions have to agree on what
        // a usable template is.
        EXPECT_EQ(MapTileLayer(QString::fromLatin1(c.urlTemplate)).hasTileServer(), *c.expected != '\0');
    }
}

// Every point of the view lies in exactly one slot, and each slot is the tile whose world square
// is drawn there.
TEST(MapTileLayerTest, TheSlotsTileTheViewWithTheTilesOfTheNearestLevel)
{
    const struct {
        const char *name;
        MapRegion region;
        int expectedZ;
    } cases[] = {
        {"street", regionAt(30.25, 120.15, 16), 16},
        {"between levels", regionAt(30.25, 120.15, 15.6), 16},
        {"across the date line", regionAt(0, 179.999, 12), 12},
        {"the whole world", regionAt(0, 0, 1), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<MapTileLayer::Slot> cover = MapTileLayer::slotsFor(c.region, kLayerSize);
        ASSERT_FALSE(cover.isEmpty());
        // Tiles are stretched or shrunk to the real zoom: level 15.6 uses tiles of level 16 at 2
        // to the power -0.4, about 76 percent of their side.
        const double side = MapTileLayer::kTileSize * std::exp2(c.region.zoomLevel - c.expectedZ);
        const int count = 1 << c.expectedZ;
        for (const MapTileLayer::Slot &slot : cover) {
            EXPECT_EQ(slot.key.z, c.expectedZ);
            EXPECT_NEAR(slot.rect.width(), side, 1e-9);
            EXPECT_TRUE(slot.key.x >= 0 && slot.key.x < count && slot.key.y >= 0 && slot.key.y < count);
            // The coordinate at the slot's middle falls inside that tile's square.
            const MapPoint middle = c.region.coordinateAtPoint(slot.rect.center(), kLayerSize);
            // Turns world units into tile numbers. At level 16, longitude 120.15 lies at 213.44 of
            // 256 units, times 65536 / 256 gives 54640.6, so it belongs to column 54640.
            const QPointF world = MapRegion::worldPoint(middle) * count / 256.0;
            // The remainder brings columns beyond the date line back to the start: at level 12,
            // column 4096 is column 0.
            EXPECT_EQ(int(std::floor(world.x())) % count, slot.key.x);
            EXPECT_EQ(int(std::floor(world.y())), slot.key.y);
        }
        for (const QPointF &probe : {QPointF(0.5, 0.5), QPointF(160, 252), QPointF(319.5, 503.5)}) {
            if (c.expectedZ == 1 && probe != QPointF(160, 252))
                continue; // the world at level 1 is smaller than the view
            int holders = 0;
            for (const MapTileLayer::Slot &slot : cover) {
                const QRectF &r = slot.rect; // half-open, so that a shared edge has one owner
                // Each comparison adds 0 or 1, so a gap in the cover leaves 0 and an overlap gives
                // 2 or more.
                holders += probe.x() >= r.left() && probe.x() < r.right() && probe.y() >= r.top() && probe.y() < r.bottom();
            }
            EXPECT_EQ(holders, 1) << probe.x() << "," << probe.y();
        }
    }
    // At level 12 the centre falls at 4095.99 of 4096 columns, so almost everything to its right
    // has already wrapped around.
    const QList<MapTileLayer::Slot> wrapped = MapTileLayer::slotsFor(regionAt(0, 179.999, 12), kLayerSize);
    EXPECT_TRUE(std::any_of(wrapped.cbegin(), wrapped.cend(), [](const MapTileLayer::Slot &slot) { return slot.key.x == 0; }))
        << "the columns east of the date line are the world's first";
}

TEST(MapScaleBarTest, ShowsARoundDistanceNoLongerThanItsBar)
{
    const struct {
        MapRegion region;
        const char *text;
    } cases[] = {{regionAt(30.25, 120.15, 16), "100米"}, {regionAt(30.25, 120.15, 10), "10公里"},
                 {regionAt(0, 0, 19), "20米"}, {regionAt(60, 10, 3), "500公里"}};
    for (const auto &c : cases) {
        const double metres = MapScaleBar::roundDistance(c.region);
        EXPECT_EQ(MapScaleBar::distanceText(metres), QString::fromUtf8(c.text));
        EXPECT_LE(metres / MapScaleBar::metresPerPoint(c.region), MapScaleBar::kLongestBar);
        // Round figures run 1, 2, 5, 10, so the widest step is 2.5 times, from 2 to 5. If 2.5
        // times the distance still fitted the bar, a larger round figure should have been chosen.
        EXPECT_GT(2.5 * metres / MapScaleBar::metresPerPoint(c.region), MapScaleBar::kLongestBar);
    }
}

// A map in a window, its tiles from the sample server's tile route, watching where pictures are
// decoded.
class MapTilesOnScreenTest : public ::testing::Test
{
protected:
    MapTilesOnScreenTest()
    {
        // Installed before any map exists, so no decode is missed. It may be called on several
        // threads, hence the lock; the flag it stores is true for a decode on the GUI thread.
        pf::ImageDecoder::setObserver([this](const QSize &, const QSize &decoded) {
            QMutexLocker lock(&m_mutex);
            m_decodes.append({QThread::currentThread() == qApp->thread(), decoded});
        });
    }
    // The observer refers to this object and its mutex, so it has to be gone before the members
    // are destroyed.
    ~MapTilesOnScreenTest() override
    {
        pf::ImageDecoder::setObserver({});
        pf::UserDefaults::standardUserDefaults().removeObjectForKey(MapTileLayer::TemplateKey);
    }

    // The template is stored before the map is made, so the new map's tile layer finds it there. A
    // second call replaces the window's root controller and works with a new map.
    MAMapView *showMap(const QString &urlTemplate)
    {
        pf::UserDefaults::standardUserDefaults().setObject(urlTemplate, MapTileLayer::TemplateKey);
        auto *root = new pf::ViewController;
        m_window.setRootViewController(root);
        auto *map = new MAMapView(QRectF(0, 64, 320, 504));
        root->view()->addSubview(map);
        map->setRegion(regionAt(30.25, 120.15, 16), false);
        uitest::show(m_window);
        map->layoutIfNeeded();
        return map;
    }
    QImage rendered(MAMapView *map)
    {
        QImage image(map->bounds().size().toSize(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        map->render(&painter);
        return image;
    }

    // Declared before the window and so destroyed after it: the server is still there while the
    // map is taken down.
    LocalServer server;
    pf::Window m_window;
    QMutex m_mutex;
    QList<QPair<bool, QSize>> m_decodes;
};

TEST_F(MapTilesOnScreenTest, TilesArriveDecodedOffTheGuiThreadAndCoverTheGround)
{
    MAMapView *map = showMap(QStringLiteral("http://127.0.0.1:%1/tile/{z}/{x}/{y}").arg(server.port()));
    // Worked out with the same slot function and the map's own region, so the wait ends when each
    // slot has its tile.
    const int needed = int(MapTileLayer::slotsFor(map->region(), map->bounds().size()).size());
    ASSERT_TRUE(waitUntil([map, needed] { return map->tileLayer()->loadedTileCount() == needed; }));
    {
        // A decode may still be reported from another thread, so the list is read under the lock,
        // which is released at the end of this block.
        QMutexLocker lock(&m_mutex);
        ASSERT_GE(m_decodes.size(), needed);
        for (const auto &[onGuiThread, decoded] : m_decodes) {
            EXPECT_FALSE(onGuiThread);
            EXPECT_EQ(decoded, QSize(512, 512));
        }
    }
    // The tiles, not the map's own ground, are what shows.
    QImage ground(map->bounds().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&ground);
    MapBackgroundPainter::paint(painter, map->bounds().size(), map->region());
    EXPECT_NE(rendered(map), ground);
}

TEST_F(MapTilesOnScreenTest, WithoutATileServerTheGroundShowsAndNothingIsFetched)
{
    const int before = int(server.requests().all().size());
    // The first template is empty. The second is well formed but points to a port other than the
    // sample server's, where no tile is expected, so loading has to end with nothing loaded.
    for (const QString &urlTemplate : {QString(), QStringLiteral("http://127.0.0.1:1/tile/{z}/{x}/{y}")}) {
        MAMapView *map = showMap(urlTemplate);
        // Lets loading begin first; otherwise a count of 0 could simply mean that nothing had
        // started yet.
        uitest::settle();
        ASSERT_TRUE(waitUntil([map] { return map->tileLayer()->loadingTileCount() == 0; }));
        EXPECT_EQ(map->tileLayer()->loadedTileCount(), 0);
        EXPECT_FALSE(rendered(map).isNull());
    }
    EXPECT_EQ(int(server.requests().all().size()), before);
}

} // namespace
