// The map view panned across a street map of 500 provider pins, offscreen at 320 × 568 and scale
// 2, its tiles from the local sample server's tile route (fetched and decoded before timing, as a
// first pass over the whole way): each frame moves the region and draws the map with its tiles and
// pins; beside a bare QWidget that paints the same tiles and the same pin picture at the same
// points with QPainter, the two sides' turns interleaved (runPairedScrollFrames). Median frame
// over the bare widget's, and the share of tiles decoded on the GUI
// thread.

#include "Core/Config/WelmAppHostInfo.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Vendors/MapService/MAMapView.h"
#include "Vendors/MapService/MAPointAnnotation.h"
#include "Vendors/MapService/MapTileLayer.h"
#include "ViewControllers/Shared/Map/MapPinView.h"
#include "sample/PictureGenerator.h"
#include "AppResources.h"
#include "BenchResult.h"
#include "BenchSamplePortal.h"
#include "PairedFrameReport.h"
#include "ScrollFrames.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QRandomGenerator>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr QSize kViewport(320, 568);
constexpr qreal kScale = 2;
constexpr int kMarkers = 500;
// One round pans east by five screens, eight points a frame.
constexpr qreal kStep = 8;
constexpr qreal kPanLength = 5 * 320;

FrameTimes mapTimes;
FrameTimes bareTimes;

MapRegion startRegion()
{
    MapRegion region;
    region.center = MapPoint{30.25, 120.15};
    region.zoomLevel = 16;
    return region;
}

MapRegion regionAt(qreal offset)
{
    return startRegion().movedBy(QPointF(-offset, 0));
}

// 500 places spread over the ground the pan crosses, the same every run.
QList<MapPoint> markerPlaces()
{
    QRandomGenerator random(20261214);
    const MapRegion start = startRegion();
    QList<MapPoint> places;
    for (int i = 0; i < kMarkers; ++i) {
        const QPointF point(random.bounded(kPanLength + 400) - 40, 20 + random.bounded(548.0));
        places.append(start.coordinateAtPoint(point, QSizeF(kViewport)));
    }
    return places;
}

// The map's owner: red pins, as on the provider maps.
class PinOwner : public MAMapViewDelegate
{
public:
    MAAnnotationView *mapViewViewForAnnotation(MAMapView *mapView, const MAAnnotationPtr &annotation) override
    {
        return MapPinView::dequeue(mapView, annotation);
    }
};

// What a bare widget does to show the same: the tiles of the region, then the pin picture raised
// above each place in sight.
class BareMapWidget : public QWidget
{
public:
    BareMapWidget(QList<MapPoint> places, QHash<MapTileKey, QImage> tiles)
        : m_places(std::move(places)), m_tiles(std::move(tiles)),
          m_pin(pf::ImageCatalog::shared().named(MapPinView::RedPinImageName).bitmap())
    {
        resize(kViewport);
        m_pinSize = m_pin.size() / m_pin.devicePixelRatio();
    }
    void frameAt(qreal offset)
    {
        m_region = regionAt(offset);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const MapTileLayer::Slot &slot : MapTileLayer::slotsFor(m_region, QSizeF(size())))
            painter.drawImage(slot.rect, m_tiles.value(slot.key));
        const QRectF sight = QRectF(rect()).adjusted(-60, -60, 60, 60);
        for (const MapPoint &place : m_places) {
            const QPointF point = m_region.pointInView(place, QSizeF(size())) + MapPinView::kPinCenterOffset;
            if (!sight.contains(point))
                continue;
            painter.drawImage(QRectF(point - QPointF(m_pinSize.width() / 2, m_pinSize.height() / 2), m_pinSize), m_pin);
        }
    }

private:
    QList<MapPoint> m_places;
    QHash<MapTileKey, QImage> m_tiles;
    QImage m_pin;
    QSizeF m_pinSize;
    MapRegion m_region = startRegion();
};

// Every tile the pan crosses, drawn as the tile route draws them.
QHash<MapTileKey, QImage> bareTiles()
{
    QHash<MapTileKey, QImage> tiles;
    for (qreal offset = 0; offset <= kPanLength; offset += kStep) {
        for (const MapTileLayer::Slot &slot : MapTileLayer::slotsFor(regionAt(offset), QSizeF(kViewport))) {
            if (!tiles.contains(slot.key))
                tiles.insert(slot.key, sample::PictureGenerator::drawMapTile(512, slot.key.z, slot.key.x, slot.key.y));
        }
    }
    return tiles;
}

void BM_MapPan(benchmark::State &state)
{
    const QList<MapPoint> places = markerPlaces();
    pf::View root{QRectF(QPointF(), QSizeF(kViewport))};
    auto *map = new MAMapView(root.bounds());
    root.addSubview(map);
    // As the map screens set it up (JVMapBaseViewController::initMapView).
    map->setShowsScale(false);
    PinOwner owner;
    map->setDelegate(&owner);
    QList<MAAnnotationPtr> annotations;
    for (const MapPoint &place : places) {
        auto annotation = std::make_shared<MAPointAnnotation>();
        annotation->setCoordinate(place);
        annotations.append(annotation);
    }
    map->addAnnotations(annotations);
    std::function<void(qreal)> pan = [map](qreal offset) {
        map->setRegion(regionAt(offset), false);
        pf::LayoutScheduler::flush();
    };
    bench::warmPictures(state, &root, {kViewport, kScale, kStep, kPanLength, {}}, pan,
                        [map] { return map->tileLayer()->covers(map->region(), map->bounds().size()); });

    BareMapWidget bare(places, bareTiles());
    const auto [frame, bareFrame] = runPairedScrollFrames(
        state, {kViewport, kScale, kStep, 0, {}}, {&root, kPanLength, pan, &mapTimes},
        {&bare, kPanLength, [&bare](qreal offset) { bare.frameAt(offset); }, &bareTimes});
    state.counters["tiles"] = map->tileLayer()->loadedTileCount();
    saveFrameIfAsked("MAP_PAN_BENCH_FRAME", frame, map);
    saveFrameIfAsked("MAP_PAN_BENCH_FRAME", bareFrame, &bare);
    map->setDelegate(nullptr);
}

BENCHMARK(BM_MapPan)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    bench::SamplePortal portal;
    pf::UserDefaults::standardUserDefaults().setObject(
        QStringLiteral("http://%1/tile/{z}/{x}/{y}").arg(WelmAppHostInfo::info().imageHost()), MapTileLayer::TemplateKey);
    bench::DecodeCount decodes;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printPairedFrames("map pan (500 pins, tiles)", mapTimes, "bare QWidget", bareTimes, "map_pan_frame",
                             "map_pan_frame_p99");
    decodes.print("map_pan_gui_thread_decodes");
    return 0;
}
