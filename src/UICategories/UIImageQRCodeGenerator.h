#pragma once

#include "Platform/UI/Images/Image.h"

#include <QSizeF>
#include <QString>

// QR codes of texts (coupon codes, order numbers) as images at the screen's scale: the highest
// error correction, so a logo may cover the middle; the code with a one-module white margin
// (the platform generator's), scaled by the largest factor that fits the size with sharp
// module edges. GUI thread.
class UIImageQRCodeGenerator
{
public:
    static constexpr int MarginModules = 1;

    UIImageQRCodeGenerator() = delete;

    // The UTF-8 bytes of the text; the empty text gives the code of an empty message, a text
    // too long for any code a null image. A size with a side of 0 gives one point per module.
    static pf::Image qrImageWithString(const QString &text, const QSizeF &destSize);
    static pf::Image qrImageWithString(const QString &text, int dimension);
    // The code of the destination size with the logo (when there is one) in its centre.
    static pf::Image qrImageWithString(const QString &text, const QSizeF &destSize, const pf::Image &logo,
                                       const QSizeF &logoSize);
    // A new image of the QR size: the code over all of it, the logo centred on top.
    static pf::Image centerLogoImage(const pf::Image &logo, const QSizeF &logoSize, const pf::Image &qrImage,
                                     const QSizeF &qrSize);
};
