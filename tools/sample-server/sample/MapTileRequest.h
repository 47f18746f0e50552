#pragma once

#include <QString>

#include <optional>

namespace sample {

// A map tile asked of the image host: "/tile/<z>/<x>/<y>" (a ".png" or ".jpg" after y is allowed),
// with z from 0 to 19 and x and y inside the 2^z by 2^z grid of that level.
struct MapTileRequest {
    static constexpr int largestZoom = 19;

    int z = 0;
    int x = 0;
    int y = 0;

    static std::optional<MapTileRequest> parse(const QString &path);
};

} // namespace sample
