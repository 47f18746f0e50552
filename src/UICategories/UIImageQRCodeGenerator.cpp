/*
 * Turns text into a QR code in two stages: moduleImage encodes it as a greyscale bitmap with one
 * pixel per module, and qrImageWithString enlarges that to the destination size in device pixels.
 * When a logo is given, centerLogoImage paints code and logo into a new image. A failed encoding
 * travels through as a null image, so the logo step is skipped for it.
 */
#include "UICategories/UIImageQRCodeGenerator.h"

#include "Core/Utilities/ImageContext.h"
#include "Platform/UI/Screen.h"

#include <QPainter>

#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// One pixel per module, white margin included; null when the text is too long for a code.
QImage moduleImage(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that holds the data at this correction
    // level.
    std::unique_ptr<QRinput, decltype(&QRinput_free)> input(QRinput_new2(0, QR_ECLEVEL_H), QRinput_free);
    if (!input)
        return {};
    // The library refuses a chunk of zero length, so an empty text is encoded with no chunk at
    // all.
    if (!bytes.isEmpty()
        && QRinput_append(input.get(), QR_MODE_8, int(bytes.size()),
                          reinterpret_cast<const unsigned char *>(bytes.constData())) != 0)
        return {};
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(QRcode_encodeInput(input.get()), QRcode_free);
    if (!code)
        return {};
    const int margin = UIImageQRCodeGenerator::MarginModules;
    // The margin counts on both sides: a code 21 modules wide gives a bitmap of 23 by 23.
    const int side = code->width + 2 * margin;
    QImage modules(side, side, QImage::Format_Grayscale8);
    modules.fill(Qt::white);
    for (int y = 0; y < code->width; ++y) {
        // QImage pads its rows to four bytes, so each row is reached through scanLine and not by
        // multiplying with the width.
        uchar *line = modules.scanLine(y + margin);
        for (int x = 0; x < code->width; ++x) {
            // Only the lowest bit tells black from white; the other bits describe the module's
            // role in the symbol.
            if (code->data[y * code->width + x] & 1)
                line[x + margin] = 0;
        }
    }
    return modules;
}

} // namespace

pf::Image UIImageQRCodeGenerator::qrImageWithString(const QString &text, const QSizeF &destSize)
{
    const QImage modules = moduleImage(text);
    if (modules.isNull())
        return {};
    const qreal extent = modules.width();
    const qreal fit = std::min(destSize.width() / extent, destSize.height() / extent);
    const qreal scale = pf::Screen::main().scale();
    // For 23 modules in 46 x 69 points at screen scale 2, fit is 2 and factor 4, giving 92 pixels
    // or 46 points. With a side of 0, factor is 2, giving 46 pixels or 23 points.
    const qreal factor = fit > 0 ? scale * fit : scale;
    const int pixels = std::max(1, int(factor * extent));
    return pf::Image(modules.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation), scale);
}

pf::Image UIImageQRCodeGenerator::qrImageWithString(const QString &text, int dimension)
{
    return qrImageWithString(text, QSizeF(dimension, dimension));
}

pf::Image UIImageQRCodeGenerator::qrImageWithString(const QString &text, const QSizeF &destSize,
                                                    const pf::Image &logo, const QSizeF &logoSize)
{
    const pf::Image code = qrImageWithString(text, destSize);
    return logo.isNull() || code.isNull() ? code : centerLogoImage(logo, logoSize, code, destSize);
}

pf::Image UIImageQRCodeGenerator::centerLogoImage(const pf::Image &logo, const QSizeF &logoSize,
                                                  const pf::Image &qrImage, const QSizeF &qrSize)
{
    ImageContext context(qrSize, false);
    QPainter &painter = context.painter();
    // Module edges stay sharp; the logo is smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    qrImage.draw(painter, QRectF(QPointF(0, 0), qrSize));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPointF origin((qrSize.width() - logoSize.width()) / 2, (qrSize.height() - logoSize.height()) / 2);
    logo.draw(painter, QRectF(origin, logoSize));
    return context.takeImage();
}
