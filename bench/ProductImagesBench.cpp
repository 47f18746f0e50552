// Swipes the product page's looping picture pager through 20 large pictures (3000 × 2000 pixels
// on the local sample server, asked for at the page's size as the product page asks) a quarter
// page per frame, offscreen at scale 2, past the last picture on to the first again, beside a
// QScrollArea of QLabels holding the same pictures read by the bare scaled QImageReader read of
// bench/DraftImagePrepareBench (fitted to the page's pixels), moved the same way in the same
// run. Every picture is on screen once before timing; a frame that brings a page in includes
// showing its picture. Target: median and 99th-percentile frame at most 1.5 × the
// QScrollArea's. A decode observer counts decodes on the GUI thread (none expected).

#include "Core/Model/JurvanImage.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/Commerce/ProductDetailImagesView.h"
#include "ViewControllers/Commerce/ProductImagesView.h"
#include "ViewControllers/Commerce/ProductPageView.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollView.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewItemView.h"
#include "support/WaitUntil.h"
#include "ScrollFrames.h"
#include "AppResources.h"
#include "BenchSamplePortal.h"
#include "BenchResult.h"
#include "PairedFrameReport.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kPictures = 20;
constexpr qreal kScale = 2;
constexpr qreal kPage = 320; // the picture area of a product page is a square as wide as the screen
constexpr qreal kStep = 80;  // a quarter page per frame

FrameTimes pagerTimes;
FrameTimes scrollAreaTimes;

QList<JurvanImageSource> pictures()
{
    QList<JurvanImageSource> list;
    for (int i = 0; i < kPictures; ++i) {
        auto image = std::make_shared<JurvanImage>();
        image->imageId = QStringLiteral("product.3000.2000.0.%1").arg(8001 + i);
        list.append(pf::CodingPtr(image));
    }
    return list;
}

QString imageIdAt(const QList<JurvanImageSource> &list, int index)
{
    return std::dynamic_pointer_cast<JurvanImage>(std::get<pf::CodingPtr>(list.at(index)))->imageId;
}

// Whether the three pages have their pictures.
bool picturesShown(const SWInfiniteScrollView *pager)
{
    for (SWInfiniteScrollPageView *page : pager->pageViews()) {
        if (static_cast<ProductPageView *>(page)->imageView()->remoteImage().isLoading())
            return false;
    }
    return true;
}

// The offset as a swipe through an endless strip: the page under it is brought into the middle
// slot the way a swipe reaching the right slot does, then the strip rests a fraction further.
void swipeTo(SWInfiniteScrollView *pager, qreal x)
{
    const qreal pages = std::floor(x / kPage);
    const int page = int(pages) % kPictures;
    while (pager->currentPageIndex() != page) {
        pager->setContentOffset(QPointF(2 * kPage, 0));
        pf::LayoutScheduler::flush();
    }
    pager->setContentOffset(QPointF(kPage + (x - pages * kPage), 0));
    pf::LayoutScheduler::flush();
    while (!picturesShown(pager))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// The picture the page loaded, as the image loader's disk cache keeps it, read as
// bench/DraftImagePrepareBench's bare read does.
QPixmap bareScaledRead(const QString &imageId)
{
    QImageReader reader(ImageCacheAccess::imagePathWithURL(ImageURLs::imageURLWithImageId(imageId, kPage, kPage)));
    reader.setScaledSize(reader.size().scaled(QSize(kPage * kScale, kPage * kScale), Qt::KeepAspectRatio));
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(kScale);
    return pixmap;
}

// One label a page, side by side, the picture centred on the area's grey.
void buildScrollArea(QScrollArea &area, const QList<JurvanImageSource> &list)
{
    auto *strip = new QWidget;
    strip->resize(int(kPage) * int(list.size()), int(kPage));
    for (int i = 0; i < list.size(); ++i) {
        auto *label = new QLabel(strip);
        label->setGeometry(i * int(kPage), 0, int(kPage), int(kPage));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("background: rgb(238, 238, 238)"));
        label->setPixmap(bareScaledRead(imageIdAt(list, i)));
    }
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setWidget(strip);
    area.resize(int(kPage), int(kPage));
    area.show();
}

void BM_ProductImagesSwiping(benchmark::State &state)
{
    const QList<JurvanImageSource> list = pictures();
    pf::Window window;
    auto *controller = new pf::ViewController;
    window.setRootViewController(controller);
    auto *imagesArea = new ProductDetailImagesView;
    controller->view()->addSubview(imagesArea);
    imagesArea->setFrame(QRectF(QPointF(), imagesArea->sizeThatFits(QSizeF(kPage, 0))));
    window.makeKeyAndVisible();
    imagesArea->setImages(list);
    pf::LayoutScheduler::flush();
    SWInfiniteScrollView *pager = imagesArea->imagesView()->scrollView();
    // The strip never ends: past the last picture comes the first again.
    const qreal maxOffset = kPage * kPictures - kStep;
    std::function<void(qreal)> scroll = [pager](qreal x) { swipeTo(pager, x); };
    const QSize viewport{int(kPage), int(kPage)};
    int unloaded = 0;
    const ScrollRun warm{viewport, kScale, kStep, maxOffset,
                         [&] { unloaded += !waitUntil([pager] { return picturesShown(pager); }, 20000); }};
    QImage loading = scrollFrameImage(warm);
    warmScrollFrames(loading, imagesArea, warm, scroll);
    state.counters["unloaded_pages"] = unloaded;

    QScrollArea area;
    buildScrollArea(area, list);
    QScrollBar *bar = area.horizontalScrollBar();
    const auto [pagerFrame, areaFrame] = runPairedScrollFrames(
        state, {viewport, kScale, kStep, 0, {}}, {imagesArea, maxOffset, scroll, &pagerTimes},
        {&area, kPage * (kPictures - 1), [bar](qreal x) { bar->setValue(int(x)); }, &scrollAreaTimes});
    state.counters["scroll_area_p99_ms"] = scrollAreaTimes.percentile(0.99);
    saveFrameIfAsked("PRODUCT_IMAGES_BENCH_FRAME", pagerFrame, imagesArea);
    saveFrameIfAsked("PRODUCT_IMAGES_BENCH_FRAME", areaFrame, &area);
}

BENCHMARK(BM_ProductImagesSwiping)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    bench::SamplePortal portal;
    bench::DecodeCount decodes;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printPairedFrames("looping pager", pagerTimes, "QScrollArea of QLabels", scrollAreaTimes,
                             "product_images_swipe", "product_images_swipe_p99");
    decodes.print("product_images_gui_thread_decodes");
    return 0;
}
