#pragma once

#include "ViewControllers/CodeScanner/CodeScannerSymbol.h"

#include <QImage>

#include <memory>
#include <optional>

class QVideoFrame;

namespace zbar {
struct zbar_image_scanner_s;
}

// ZBar set up from the scanner's symbology table: density 2 both ways, two-dimensional codes
// always on, linear ones unless ignored, raw bytes read as UTF-8. One decoder per thread.
class CodeScannerDecoder
{
public:
    explicit CodeScannerDecoder(bool ignoreBarCode);
    ~CodeScannerDecoder();
    CodeScannerDecoder(const CodeScannerDecoder &) = delete;
    CodeScannerDecoder &operator=(const CodeScannerDecoder &) = delete;

    bool ignoresBarCode() const { return m_ignoreBarCode; }

    // The whole picture is read; of its codes the one of highest quality, the first on a tie.
    // Nothing when no code with text is found.
    std::optional<CodeScannerSymbol> decode(const QImage &picture);

    // The frame's luma plane as an 8-bit grey picture: copied straight from planar and
    // semi-planar YUV frames, converted from the others.
    static QImage greyPlane(const QVideoFrame &frame);

private:
    std::optional<CodeScannerSymbol> decodeGrey(const QImage &grey);

    bool m_ignoreBarCode;
    std::unique_ptr<zbar::zbar_image_scanner_s, void (*)(zbar::zbar_image_scanner_s *)> m_scanner;
};
