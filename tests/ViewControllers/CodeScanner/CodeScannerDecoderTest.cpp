/*
 * Checks the way from a camera frame to a decoded symbol and its kind. A frame is first reduced to
 * a grey picture, the decoder looks for a code in that, and the settings table tells from the
 * symbol's type number whether it is a bar code or a two-dimensional one. Pictures are drawn at
 * run time, so the expected text is known exactly.
 */
#include "support/CodePictures.h"

#include "Platform/Device/ImageFileFrameSource.h"
#include "ViewControllers/CodeScanner/CodeScannerDecoder.h"
#include "ViewControllers/CodeScanner/CodeScannerSettings.h"

#include <gtest/gtest.h>

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <cstring>

namespace {

// Holds characters outside ASCII, so a decoder that read the bytes in another encoding than UTF-8
// would return a different text.
const QString kCouponText = QStringLiteral("coupon://云溪-88000101");
// Twelve digits, without the check digit that a read returns as the thirteenth: 26 + 3 x 34 = 128,
// and 2 more reach 130, hence 6901234567892.
const QString kProductDigits = QStringLiteral("690123456789");
const QSize kFrameSize(1280, 720);

// The luma of the picture in a planar YUV frame whose rows may be padded; chroma neutral.
QVideoFrame yuvFrame(const QImage &picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QVideoFrame frame(QVideoFrameFormat(grey.size(), QVideoFrameFormat::Format_YUV420P));
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    // Copied row by row because bytesPerLine may exceed the width; one copy of the whole block
    // would then shift each row against the one before.
    for (int y = 0; y < grey.height(); ++y)
        std::memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), grey.constScanLine(y), size_t(grey.width()));
    // Planes 1 and 2 hold the colour. 128 is the middle of their range and means no colour, so the
    // picture stays grey.
    for (int plane = 1; plane < frame.planeCount(); ++plane)
        std::memset(frame.bits(plane), 128, size_t(frame.mappedBytes(plane)));
    // Ends the writing, so that the reader can map the frame again for itself.
    frame.unmap();
    return frame;
}

} // namespace

TEST(CodeScannerDecoder, ReadsEachKindAndLeavesBarCodesOutWhenTheyAreIgnored)
{
    const QImage qr = codepictures::qrCode(kCouponText);
    const QImage ean = codepictures::ean13(kProductDigits);
    const struct
    {
        const char *name;
        QList<QImage> pictures;
        bool ignoreBarCode;
        QString text; // null: nothing found
        int kind;
    } cases[] = {
        {"QR code, UTF-8 text", {qr}, false, kCouponText, CodeScannerSettings::TwoDimensional},
        {"EAN-13", {ean}, false, QStringLiteral("6901234567892"), CodeScannerSettings::Linear},
        {"EAN-13 ignored", {ean}, true, QString(), 0},
        {"QR code beside an ignored EAN-13", {ean, qr}, true, kCouponText, CodeScannerSettings::TwoDimensional},
        {"no code", {}, false, QString(), 0},
    };
    for (const auto &c : cases) {
        // Ignoring bar codes is fixed when a decoder is made, so each case gets its own.
        CodeScannerDecoder decoder(c.ignoreBarCode);
        const auto symbol = decoder.decode(codepictures::frame(kFrameSize, c.pictures));
        // A null text in the table stands for no symbol at all, so finding one where none is
        // expected fails as well as missing one.
        ASSERT_EQ(symbol.has_value(), !c.text.isNull()) << c.name;
        if (!symbol)
            continue;
        EXPECT_EQ(symbol->data, c.text) << c.name;
        EXPECT_EQ(CodeScannerSettings::globalSettings().kindOfSymbology(symbol->type), c.kind) << c.name;
    }
}

TEST(CodeScannerDecoder, GreyPlaneReadsPackedAndPlanarFrames)
{
    const QImage picture = codepictures::frame(kFrameSize, {codepictures::qrCode(kCouponText)});
    const QImage expected = picture.convertToFormat(QImage::Format_Grayscale8);
    // The same picture once as the frame source delivers it and once as planar YUV. Both must give
    // the same grey pixels, which the decoder then reads.
    for (const QVideoFrame &frame : {pf::ImageFileFrameSource::frameOfImage(picture), yuvFrame(picture)}) {
        const QImage grey = CodeScannerDecoder::greyPlane(frame);
        ASSERT_EQ(grey.format(), QImage::Format_Grayscale8) << frame.pixelFormat();
        EXPECT_EQ(grey, expected) << frame.pixelFormat();
        EXPECT_EQ(CodeScannerDecoder(true).decode(grey)->data, kCouponText) << frame.pixelFormat();
    }
}

TEST(CodeScannerSettings, KindsFollowTheSymbologyTable)
{
    const auto &settings = CodeScannerSettings::globalSettings();
    // Pins the size of the table, so switching a symbology on or off has to be done here too. A
    // type outside it is Unknown, as 38 shows below.
    EXPECT_EQ(settings.enabledSymbologies().size(), 12);
    EXPECT_EQ(settings.kindOfSymbology(13), CodeScannerSettings::Linear);
    EXPECT_EQ(settings.kindOfSymbology(64), CodeScannerSettings::TwoDimensional);
    EXPECT_EQ(settings.kindOfSymbology(57), CodeScannerSettings::TwoDimensional) << "PDF417 stays in the table";
    EXPECT_EQ(settings.kindOfSymbology(38), CodeScannerSettings::Unknown) << "Codabar is not switched on";
}
