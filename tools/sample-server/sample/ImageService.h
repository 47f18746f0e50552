#pragma once

#include "sample/ImageRequest.h"
#include "sample/MapTileRequest.h"
#include "sample/Reply.h"

#include <QColor>

namespace sample {

struct ServerState;

// The image host: pictures uploaded through the cloud store, and generated pictures for every
// other id, at the size the URL asks for.
class ImageService {
public:
    explicit ImageService(const ServerState &state);

    Reply serve(const ImageRequest &request) const;
    // A generated 512 x 512 map tile (for 256-point tiles on a scale-2 screen).
    Reply serveTile(const MapTileRequest &request) const;

    // The stored size an id announces ("name.640.480.0.7"); others are 400 x 300.
    static QSize sizeInId(const QString &id);

private:
    Reply serveUploaded(const ImageRequest &request, const QByteArray &data) const;
    Reply serveGenerated(const ImageRequest &request) const;
    static Reply encode(const QImage &picture);

    const ServerState &state_;
};

} // namespace sample
