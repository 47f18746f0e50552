#pragma once

#include "Platform/UI/Images/Image.h"

#include <QByteArray>

// The picture bytes that go with a share to a chat platform: JPEG on white (a transparent
// corner must not turn black), of the given quality (0 to 1). Null for a null image.
class ShareImageData
{
public:
    static constexpr double QQPreviewQuality = 0.85;

    ShareImageData() = delete;

    static QByteArray jpegData(const pf::Image &image, double quality);
    // The resource picture "Icon", for a share without a cached picture.
    static pf::Image fallbackIcon();
};
