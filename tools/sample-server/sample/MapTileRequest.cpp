#include "sample/MapTileRequest.h"

#include <QStringList>

namespace sample {

namespace {

bool readTileNumber(const QString &text, int largest, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok && *value >= 0 && *value <= largest;
}

} // namespace

std::optional<MapTileRequest> MapTileRequest::parse(const QString &path)
{
    const QStringList segments = path.split('/', Qt::SkipEmptyParts);
    if (segments.size() != 4 || segments.first() != QLatin1String("tile"))
        return std::nullopt;
    QString last = segments.at(3);
    for (const QLatin1String suffix : {QLatin1String(".png"), QLatin1String(".jpg")}) {
        if (last.endsWith(suffix))
            last.chop(suffix.size());
    }
    MapTileRequest tile;
    if (!readTileNumber(segments.at(1), largestZoom, &tile.z))
        return std::nullopt;
    const int lastIndex = (1 << tile.z) - 1;
    if (!readTileNumber(segments.at(2), lastIndex, &tile.x) || !readTileNumber(last, lastIndex, &tile.y))
        return std::nullopt;
    return tile;
}

} // namespace sample
