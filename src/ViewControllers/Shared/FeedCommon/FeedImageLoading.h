#pragma once

#include <QSizeF>
#include <QUrl>

namespace pf {
class ImageView;
} // namespace pf

// Loads a server picture into an image view as the feed rows do: the tiled placeholder until the
// picture arrives, decoded for the view's size, and a URL that failed before is tried again.
class FeedImageLoading
{
public:
    FeedImageLoading() = delete;

    // Decoded for the display size in points; a nil URL leaves only the placeholder (or nothing).
    static void load(pf::ImageView *view, const QUrl &url, const QSizeF &displaySize, bool withPlaceholder = true);
};
