#pragma once

#include "Platform/UI/Images/Image.h"
#include "Platform/UI/Images/ImageLoadOperation.h"
#include "Vendors/MapService/MapRegion.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>

class QPainter;

namespace pf {
class ImageLoader;
} // namespace pf

// One square of the tile server's grid: at zoom z the world is 2^z tiles across and down.
struct MapTileKey
{
    int z = 0;
    int x = 0;
    int y = 0;

    bool operator==(const MapTileKey &other) const = default;
};

inline size_t qHash(const MapTileKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.z, key.x, key.y);
}

// The tiles of the map: which ones a region shows, fetched and decoded off the GUI thread through
// the image loader and its caches, kept while they are in sight, and drawn where they belong.
// The tile server is the URL template of the setting "MapTileURLTemplate" with "{z}", "{x}" and
// "{y}" in it; without a usable one there are no tiles and the map shows its plain ground. A
// tile that cannot be had leaves the ground showing in its place. GUI thread.
class MapTileLayer : public QObject
{
    Q_OBJECT

public:
    static inline const QString TemplateKey = QStringLiteral("MapTileURLTemplate");
    // A tile covers this many points at its own zoom level, and is decoded for a scale-2 screen.
    static constexpr double kTileSize = 256;
    static constexpr int kMaximumTileZoom = 19;
    // Tiles out of sight are kept for a quick way back until there are more than this.
    static constexpr int kKeptTiles = 96;

    struct Slot
    {
        MapTileKey key;
        QRectF rect; // in the view's points
    };

    // An empty template means no tiles.
    explicit MapTileLayer(const QString &urlTemplate, QObject *parent = nullptr);
    ~MapTileLayer() override;

    static QString templateFromSettings();
    // The tile's address; an invalid URL when the template lacks a placeholder or is no http or
    // https address.
    static QUrl tileURL(const QString &urlTemplate, const MapTileKey &key);
    // The tiles covering a view of this size, at the zoom level nearest the region's, with
    // columns wrapped around the world and rows off its top or bottom left out.
    static QList<Slot> slotsFor(const MapRegion &region, const QSizeF &viewSize);

    bool hasTileServer() const { return m_hasServer; }
    // Starts loading the tiles the region needs and drops loads it no longer needs.
    void request(const MapRegion &region, const QSizeF &viewSize);
    void paint(QPainter &painter, const MapRegion &region, const QSizeF &viewSize) const;
    // Whether every tile the region shows is at hand, so that nothing of the ground shows.
    bool covers(const MapRegion &region, const QSizeF &viewSize) const;
    int loadedTileCount() const { return int(m_images.size()); }
    // Tiles asked for and not yet answered, either way.
    int loadingTileCount() const { return int(m_loads.size()); }

    // Images loaded through this loader instead of the application's.
    void setImageLoader(pf::ImageLoader *loader) { m_loader = loader; }

signals:
    void tilesArrived();

private:
    void load(const MapTileKey &key);
    void forgetTilesOutside(const QList<Slot> &cover);

    QString m_template;
    bool m_hasServer = false;
    pf::ImageLoader *m_loader = nullptr;
    QHash<MapTileKey, pf::Image> m_images;
    QHash<MapTileKey, pf::ImageLoadOperation> m_loads;
};
