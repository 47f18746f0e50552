// The scanner decodes each accepted camera frame on its worker: the frame's grey plane, then ZBar
// set up from the symbology table. This compares that path with a bare one on the same 1280 x 720
// frames: QImage to grey, then zbar_scan_image with the same settings. The frames hold a QR code,
// an EAN-13 code or nothing, in the camera's BGRA layout; the target is at most 1.2 times the bare
// path. Both sides run in turn on each frame and the ratio is of their median times, so that the
// load of a shared machine falls on both alike.

#include "support/CodePictures.h"
#include "BenchResult.h"

#include "Platform/Device/ImageFileFrameSource.h"
#include "ViewControllers/CodeScanner/CodeScannerDecoder.h"
#include "ViewControllers/CodeScanner/CodeScannerSettings.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QVideoFrame>
#include <benchmark/benchmark.h>
#include <zbar.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Frames
{
    QList<QImage> pictures;
    QList<QVideoFrame> frames;
};

const Frames &frames()
{
    static const Frames made = [] {
        Frames f;
        const QSize size(1280, 720);
        for (const QList<QImage> &content : {QList<QImage>{codepictures::qrCode(QStringLiteral("coupon://88000102"))},
                                             QList<QImage>{codepictures::ean13(QStringLiteral("690123456789"))},
                                             QList<QImage>{}}) {
            f.pictures << codepictures::frame(size, content).convertToFormat(QImage::Format_ARGB32);
            f.frames << pf::ImageFileFrameSource::frameOfImage(f.pictures.last());
        }
        return f;
    }();
    return made;
}

using BareScanner = std::unique_ptr<zbar::zbar_image_scanner_t, decltype(&zbar::zbar_image_scanner_destroy)>;

BareScanner bareScanner()
{
    BareScanner scanner(zbar::zbar_image_scanner_create(), zbar::zbar_image_scanner_destroy);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_X_DENSITY, 2);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_Y_DENSITY, 2);
    const auto &table = CodeScannerSettings::globalSettings().enabledSymbologies();
    for (auto entry = table.cbegin(); entry != table.cend(); ++entry)
        zbar::zbar_image_scanner_set_config(scanner.get(), zbar::zbar_symbol_type_t(entry.key().toInt()),
                                            zbar::ZBAR_CFG_ENABLE, 1);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
    return scanner;
}

int bareDecode(zbar::zbar_image_scanner_t *scanner, const QImage &picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    std::unique_ptr<zbar::zbar_image_t, decltype(&zbar::zbar_image_destroy)> image(zbar::zbar_image_create(),
                                                                                  zbar::zbar_image_destroy);
    zbar::zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image.get(), unsigned(grey.width()), unsigned(grey.height()));
    zbar::zbar_image_set_data(image.get(), grey.constBits(), size_t(grey.sizeInBytes()), nullptr);
    return zbar::zbar_scan_image(scanner, image.get());
}

void BM_ScannerPath(benchmark::State &state)
{
    CodeScannerDecoder decoder(false);
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(decoder.decode(CodeScannerDecoder::greyPlane(frames().frames.at(i++ % 3))));
}
BENCHMARK(BM_ScannerPath)->Unit(benchmark::kMillisecond);

void BM_BareZBar(benchmark::State &state)
{
    const BareScanner scanner = bareScanner();
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bareDecode(scanner.get(), frames().pictures.at(i++ % 3)));
}
BENCHMARK(BM_BareZBar)->Unit(benchmark::kMillisecond);

double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return double(values[values.size() / 2]);
}

// Each frame through both sides in turn, many rounds: the median of ours over the bare one's. The
// side that runs second finds the first one's freed pages warm, so the order alternates by round.
double pairedRatio(int rounds)
{
    CodeScannerDecoder decoder(false);
    const BareScanner scanner = bareScanner();
    std::vector<qint64> ours;
    std::vector<qint64> bare;
    QElapsedTimer timer;
    const auto timeOurs = [&](qsizetype i) {
        timer.start();
        benchmark::DoNotOptimize(decoder.decode(CodeScannerDecoder::greyPlane(frames().frames.at(i))));
        ours.push_back(timer.nsecsElapsed());
    };
    const auto timeBare = [&](qsizetype i) {
        timer.start();
        benchmark::DoNotOptimize(bareDecode(scanner.get(), frames().pictures.at(i)));
        bare.push_back(timer.nsecsElapsed());
    };
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype i = 0; i < frames().frames.size(); ++i) {
            if (round % 2) {
                timeBare(i);
                timeOurs(i);
            } else {
                timeOurs(i);
                timeBare(i);
            }
        }
    }
    return median(ours) / median(bare);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    bench::Results results;
    bench::runAll(argc, argv, results);
    bench::printRatio("code_scanner_decode", pairedRatio(60));
    return 0;
}
