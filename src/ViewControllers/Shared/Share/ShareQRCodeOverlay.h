#pragma once

#include <QString>

namespace pf {
class ViewController;
} // namespace pf

// A QR code shown full-screen to be scanned from another phone: the picture on a dark cover with
// a spinner until it loads; a tap anywhere takes it away.
class ShareQRCodeOverlay
{
public:
    static constexpr qreal kQRCodeSide = 300;
    static constexpr qreal kOverlayOpacity = 0.8;

    ShareQRCodeOverlay() = delete;

    // Over the screen's root stack, or over the screen itself when it was presented (a
    // presentation covers the stack).
    static void show(pf::ViewController *screen, const QString &imageId);
};
