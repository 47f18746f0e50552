#pragma once

#include "Platform/UI/Images/Image.h"

#include <QSizeF>

class JurvanOrder;

// The order's voucher: a QR code of the bare order number with the application's icon, its
// corners rounded, in the middle. Kept beside the QR generator so that the order record stays
// free of drawing. GUI thread.
class JurvanOrderQRCode
{
public:
    static inline const QSizeF QRSize = QSizeF(216, 216);
    static inline const QSizeF LogoSize = QSizeF(50, 50);
    static constexpr qreal LogoCornerRadius = 5.0;

    JurvanOrderQRCode() = delete;

    // Null when the order has no number.
    static pf::Image QRImage(const JurvanOrder &order);
    // The image on a clear bitmap as many points wide as it has pixels (at the screen's scale),
    // clipped to that rectangle with rounded corners.
    static pf::Image roundedImageOfImage(const pf::Image &image, qreal radius);
};
