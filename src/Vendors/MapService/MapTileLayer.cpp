/*
 * Keeps the map tiles for the region in sight, with running loads and arrived images in two tables
 * under the same tile key. A request works out the cover, cancels loads that left it, starts those
 * it lacks and then trims the images. An arriving image moves its key from the loads to the images
 * and emits a signal. Painting works out the cover again and draws the images that are there,
 * without starting loads, so a request has to come first for a new region.
 */
#include "Vendors/MapService/MapTileLayer.h"

#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Images/ImageLoader.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QString kTileZ = QStringLiteral("{z}");
const QString kTileX = QStringLiteral("{x}");
const QString kTileY = QStringLiteral("{y}");

// Tile edges on whole pixels of a scale-2 screen: neighbours then share an edge exactly, with no
// blended seam between them.
QRectF onPixels(const QRectF &rect)
{
    // Rounds to halves: 10.2 becomes 10 and 10.3 becomes 10.5.
    const auto snap = [](qreal value) { return std::round(value * 2) / 2; };
    return QRectF(QPointF(snap(rect.left()), snap(rect.top())), QPointF(snap(rect.right()), snap(rect.bottom())));
}

} // namespace

// Fills the template once with a default key to learn whether it can give tile addresses at all;
// if not, requests do nothing.
MapTileLayer::MapTileLayer(const QString &urlTemplate, QObject *parent)
    : QObject(parent), m_template(urlTemplate), m_hasServer(tileURL(urlTemplate, MapTileKey{}).isValid())
{
}

MapTileLayer::~MapTileLayer()
{
    // The completions capture this object, so pending loads are cancelled before it goes.
    for (const pf::ImageLoadOperation &operation : std::as_const(m_loads))
        operation.cancel();
}

QString MapTileLayer::templateFromSettings()
{
    return pf::UserDefaults::standardUserDefaults().stringForKey(TemplateKey);
}

QUrl MapTileLayer::tileURL(const QString &urlTemplate, const MapTileKey &key)
{
    // Without all three placeholders different tiles would share one address.
    if (!urlTemplate.contains(kTileZ) || !urlTemplate.contains(kTileX) || !urlTemplate.contains(kTileY))
        return {};
    QString filled = urlTemplate;
    filled.replace(kTileZ, QString::number(key.z))
        .replace(kTileX, QString::number(key.x))
        .replace(kTileY, QString::number(key.y));
    const QUrl url(filled, QUrl::StrictMode);
    const QString scheme = url.scheme();
    const bool known = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    // An invalid URL stands for failure, also for another scheme or a missing host.
    return url.isValid() && known && !url.host().isEmpty() ? url : QUrl();
}

QList<MapTileLayer::Slot> MapTileLayer::slotsFor(const MapRegion &region, const QSizeF &viewSize)
{
    // Tiles come in whole levels, so the nearest is taken and its tiles are stretched or shrunk:
    // 15.4 uses level 15 at about 1.32 times the size. Beyond the highest tile level they just
    // grow.
    const int z = std::clamp(int(std::lround(region.zoomLevel)), 0, kMaximumTileZoom);
    const double side = kTileSize * std::exp2(region.zoomLevel - z);
    const QPointF origin = MapRegion::worldPoint(region.center) * region.scale()
        - QPointF(viewSize.width() / 2, viewSize.height() / 2);
    // Tiles per side of the world. The grid matches MapRegion's world points only if kTileSize
    // equals the world's width at level 0.
    const qint64 count = qint64(1) << z;
    const auto firstColumn = qint64(std::floor(origin.x() / side));
    const auto lastColumn = qint64(std::floor((origin.x() + viewSize.width()) / side));
    // Rows stop at the world's top and bottom, whereas columns may run past its sides and are
    // wrapped below.
    const auto firstRow = std::max<qint64>(0, qint64(std::floor(origin.y() / side)));
    const auto lastRow = std::min<qint64>(count - 1, qint64(std::floor((origin.y() + viewSize.height()) / side)));
    QList<Slot> cover;
    for (qint64 row = firstRow; row <= lastRow; ++row) {
        for (qint64 column = firstColumn; column <= lastColumn; ++column) {
            // At level 3 there are 8 columns, so column -1 takes tile 7 and column 8 tile 0. The
            // rectangle keeps the unwrapped column, which puts the tile in its place in the view.
            const qint64 wrapped = ((column % count) + count) % count;
            cover.append(Slot{MapTileKey{z, int(wrapped), int(row)},
                              QRectF(column * side - origin.x(), row * side - origin.y(), side, side)});
        }
    }
    return cover;
}

void MapTileLayer::request(const MapRegion &region, const QSizeF &viewSize)
{
    if (!m_hasServer || viewSize.isEmpty())
        return;
    const QList<Slot> cover = slotsFor(region, viewSize);
    for (auto it = m_loads.begin(); it != m_loads.end();) {
        const bool needed = std::any_of(cover.cbegin(), cover.cend(), [&it](const Slot &slot) { return slot.key == it.key(); });
        if (needed) {
            ++it;
            continue;
        }
        it.value().cancel();
        it = m_loads.erase(it);
    }
    for (const Slot &slot : cover) {
        // A key that failed is in neither table, so the next request tries it again. A tile that
        // appears twice in a wide view is loaded once.
        if (!m_images.contains(slot.key) && !m_loads.contains(slot.key))
            load(slot.key);
    }
    forgetTilesOutside(cover);
}

void MapTileLayer::load(const MapTileKey &key)
{
    pf::ImageLoader *loader = m_loader ? m_loader : pf::ImageLoader::shared();
    const pf::ImageDecoder::Target target{QSizeF(kTileSize, kTileSize), 2.0, false};
    m_loads.insert(key, loader->load(tileURL(m_template, key), target, {}, [this, key](const pf::ImageLoadResult &result) {
        // Removed on failure too, or the key would count as loading and block another try.
        m_loads.remove(key);
        if (!result.succeeded())
            return;
        // Stored before the signal, so a repaint it triggers finds the image.
        m_images.insert(key, result.image);
        emit tilesArrived();
    }));
}

void MapTileLayer::forgetTilesOutside(const QList<Slot> &cover)
{
    // Tiles out of sight stay for a quick return until the limit is passed; then all of them go at
    // once, while those in sight stay even above it.
    if (m_images.size() <= kKeptTiles)
        return;
    for (auto it = m_images.begin(); it != m_images.end();) {
        const bool inSight = std::any_of(cover.cbegin(), cover.cend(), [&it](const Slot &slot) { return slot.key == it.key(); });
        it = inSight ? std::next(it) : m_images.erase(it);
    }
}

bool MapTileLayer::covers(const MapRegion &region, const QSizeF &viewSize) const
{
    if (m_images.isEmpty())
        return false;
    const QList<Slot> cover = slotsFor(region, viewSize);
    return std::all_of(cover.cbegin(), cover.cend(), [this](const Slot &slot) { return m_images.contains(slot.key); });
}

void MapTileLayer::paint(QPainter &painter, const MapRegion &region, const QSizeF &viewSize) const
{
    if (m_images.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Slot &slot : slotsFor(region, viewSize)) {
        const auto image = m_images.constFind(slot.key);
        // Tiles yet to arrive are skipped, leaving whatever was painted beneath them visible.
        if (image != m_images.cend())
            image->draw(painter, onPixels(slot.rect));
    }
    painter.restore();
}
