/*
 * Finds the best readable code in a picture or camera frame with ZBar. The constructor sets up one
 * scanner from the global symbology table, and each decode reuses it. greyPlane reduces a video
 * frame to an 8-bit grey image, which decode accepts without converting it again; decodeGrey then
 * hands the pixels to ZBar and picks one symbol.
 */
#include "ViewControllers/CodeScanner/CodeScannerDecoder.h"

#include "ViewControllers/CodeScanner/CodeScannerSettings.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <cstring>

#include <zbar.h>

namespace {

// ZBar's spacing between scan lines in pixels: at 2 it reads every second row and column, trading
// some detail for speed.
constexpr int kDensity = 2;

// In these formats plane 0 begins with one brightness byte per pixel, so it can be read as a grey
// image and the colour data ignored.
bool hasLeadingLumaPlane(QVideoFrameFormat::PixelFormat format)
{
    switch (format) {
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YUV422P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
    case QVideoFrameFormat::Format_IMC1:
    case QVideoFrameFormat::Format_IMC2:
    case QVideoFrameFormat::Format_IMC3:
    case QVideoFrameFormat::Format_IMC4:
    case QVideoFrameFormat::Format_Y8:
        return true;
    default:
        return false;
    }
}

// The 32-bit layouts a QImage reads in place (little-endian byte order).
QImage::Format imageFormatOf(QVideoFrameFormat::PixelFormat format)
{
    switch (format) {
    case QVideoFrameFormat::Format_BGRA8888:
        return QImage::Format_ARGB32;
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
        return QImage::Format_ARGB32_Premultiplied;
    case QVideoFrameFormat::Format_BGRX8888:
        return QImage::Format_RGB32;
    default:
        return QImage::Format_Invalid;
    }
}

} // namespace

CodeScannerDecoder::CodeScannerDecoder(bool ignoreBarCode)
    : m_ignoreBarCode(ignoreBarCode), m_scanner(zbar::zbar_image_scanner_create(), zbar::zbar_image_scanner_destroy)
{
    zbar::zbar_image_scanner_t *scanner = m_scanner.get();
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_X_DENSITY, kDensity);
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_Y_DENSITY, kDensity);
    const auto &table = CodeScannerSettings::globalSettings().enabledSymbologies();
    for (auto entry = table.cbegin(); entry != table.cend(); ++entry) {
        const auto symbology = zbar::zbar_symbol_type_t(entry.key().toInt());
        // Ignoring bar codes switches off the linear entries only. The table is read here once, so
        // later changes to the settings do not reach an existing decoder.
        const bool on = entry.value() == CodeScannerSettings::TwoDimensional || !ignoreBarCode;
        zbar::zbar_image_scanner_set_config(scanner, symbology, zbar::ZBAR_CFG_ENABLE, on ? 1 : 0);
    }
    // Without it ZBar guesses a text encoding for QR bytes and garbles UTF-8.
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
}

CodeScannerDecoder::~CodeScannerDecoder() = default;

std::optional<CodeScannerSymbol> CodeScannerDecoder::decode(const QImage &picture)
{
    if (picture.isNull())
        return std::nullopt;
    return decodeGrey(picture.format() == QImage::Format_Grayscale8 ? picture
                                                                     : picture.convertToFormat(QImage::Format_Grayscale8));
}

std::optional<CodeScannerSymbol> CodeScannerDecoder::decodeGrey(const QImage &grey)
{
    // ZBar wants tightly packed rows; a QImage pads each to 4 bytes, so only a padded one is copied.
    QByteArray pixels;
    // A 10-pixel-wide image has 12-byte rows and is copied, row 2 landing at byte 20; a
    // 12-pixel-wide one is used where it lies.
    if (grey.bytesPerLine() != grey.width()) {
        pixels.resize(qsizetype(grey.width()) * grey.height());
        for (int y = 0; y < grey.height(); ++y)
            std::memcpy(pixels.data() + qsizetype(y) * grey.width(), grey.constScanLine(y), size_t(grey.width()));
    }
    const uchar *data = pixels.isNull() ? grey.constBits() : reinterpret_cast<const uchar *>(pixels.constData());
    std::unique_ptr<zbar::zbar_image_t, decltype(&zbar::zbar_image_destroy)> image(zbar::zbar_image_create(),
                                                                                  zbar::zbar_image_destroy);
    zbar::zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image.get(), unsigned(grey.width()), unsigned(grey.height()));
    // Without a cleanup handler ZBar does not own the bytes, so the grey image or the packed copy
    // must outlive the ZBar image. The copy is declared earlier and is therefore destroyed later.
    zbar::zbar_image_set_data(image.get(), data, size_t(grey.width()) * size_t(grey.height()), nullptr);
    // Zero means no symbol was found and a negative result means an error; both count as no code.
    if (zbar::zbar_scan_image(m_scanner.get(), image.get()) <= 0)
        return std::nullopt;
    std::optional<CodeScannerSymbol> best;
    for (const zbar::zbar_symbol_t *symbol = zbar::zbar_image_first_symbol(image.get()); symbol;
         symbol = zbar::zbar_symbol_next(symbol)) {
        const int quality = zbar::zbar_symbol_get_quality(symbol);
        // Only a strictly higher quality replaces the choice: of 5, 9 and 9, the first 9 stays.
        if (best && quality <= best->quality)
            continue;
        best = CodeScannerSymbol{int(zbar::zbar_symbol_get_type(symbol)),
                                 QString::fromUtf8(zbar::zbar_symbol_get_data(symbol),
                                                   qsizetype(zbar::zbar_symbol_get_data_length(symbol))),
                                 quality};
    }
    if (!best || best->data.isEmpty())
        return std::nullopt;
    return best;
}

QImage CodeScannerDecoder::greyPlane(const QVideoFrame &frame)
{
    const bool luma = hasLeadingLumaPlane(frame.pixelFormat());
    const QImage::Format packed = imageFormatOf(frame.pixelFormat());
    // Mapping needs a non-const frame, hence the copy of the handle.
    QVideoFrame mapped = frame;
    // The format test comes first, so a frame that cannot be read in place is never mapped. It
    // takes the slower route through Qt's own conversion, as does a frame whose mapping fails.
    if ((!luma && packed == QImage::Format_Invalid) || !mapped.map(QVideoFrame::ReadOnly))
        return frame.toImage().convertToFormat(QImage::Format_Grayscale8);
    const QImage inPlace(mapped.bits(0), mapped.width(), mapped.height(), mapped.bytesPerLine(0),
                         luma ? QImage::Format_Grayscale8 : packed);
    // Both results are copies that outlive the mapping.
    const QImage grey = luma ? inPlace.copy() : inPlace.convertToFormat(QImage::Format_Grayscale8);
    mapped.unmap();
    return grey;
}
