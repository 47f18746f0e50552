/*
 * Reads the QR codes back out of a rendered image, so that a test can compare the encoded texts
 * instead of pixels. An image without a readable code gives an empty list.
 */
#pragma once

#include "Platform/UI/Images/Image.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <zbar.h>

#include <memory>

namespace qrtest {

// Every QR code ZBar finds in the image, shown on a white surround as screens show it. Raw
// bytes read as UTF-8: without the binary switch ZBar guesses an encoding and garbles Chinese.
inline QStringList decoded(const pf::Image &image)
{
    const QImage bitmap = image.uprightBitmap().convertToFormat(QImage::Format_Grayscale8);
    // Leaves 20 white pixels on each side, matching the offset of the drawing below.
    QImage framed(bitmap.width() + 40, bitmap.height() + 40, QImage::Format_Grayscale8);
    framed.fill(Qt::white);
    // The painter is a temporary, so painting has ended before the pixels are read.
    QPainter(&framed).drawImage(20, 20, bitmap);

    std::unique_ptr<zbar::zbar_image_scanner_t, decltype(&zbar::zbar_image_scanner_destroy)> scanner(
        zbar::zbar_image_scanner_create(), zbar::zbar_image_scanner_destroy);
    // Switching everything off must come first, as it would undo the QR setting if it followed.
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
    std::unique_ptr<zbar::zbar_image_t, decltype(&zbar::zbar_image_destroy)> zimage(zbar::zbar_image_create(),
                                                                                   zbar::zbar_image_destroy);
    // QImage pads each line to a multiple of four bytes, while ZBar expects the lines back to
    // back. A width of 101 takes 104 bytes a line, and the last 3 are dropped here.
    QByteArray pixels;
    for (int y = 0; y < framed.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(framed.constScanLine(y)), framed.width());
    zbar::zbar_image_set_format(zimage.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(zimage.get(), unsigned(framed.width()), unsigned(framed.height()));
    // ZBar neither copies nor frees these bytes, so pixels must outlive the scan.
    zbar::zbar_image_set_data(zimage.get(), pixels.constData(), size_t(pixels.size()), nullptr);
    zbar::zbar_scan_image(scanner.get(), zimage.get());

    QStringList texts;
    for (const zbar::zbar_symbol_t *symbol = zbar::zbar_image_first_symbol(zimage.get()); symbol;
         symbol = zbar::zbar_symbol_next(symbol))
        texts << QString::fromUtf8(zbar::zbar_symbol_get_data(symbol), int(zbar::zbar_symbol_get_data_length(symbol)));
    return texts;
}

} // namespace qrtest
