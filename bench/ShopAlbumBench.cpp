// Pages the shop album through 30 large pictures (3000 × 2000 pixels, from the local sample server
// through the image loader, as the shop page opens it) a quarter page per frame, offscreen at
// scale 2, beside a QScrollArea of QLabels holding the same pictures read by the bare scaled
// QImageReader read of bench/DraftImagePrepareBench (fitted to the screen's pixels), moved the
// same way in the same run. Every picture is on screen once before timing; a frame that brings
// a page in includes showing its picture. Target: median and 99th-percentile frame at most 1.5 ×
// the QScrollArea's. A decode observer counts decodes on the GUI thread (none expected).

#include "Core/Utilities/ImageCacheAccess.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/Window.h"
#include "UICommon/Images/TapDetectedImageView.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Shop/ShopAlbumViewController.h"
#include "support/WaitUntil.h"
#include "ScrollFrames.h"
#include "AppResources.h"
#include "BenchSamplePortal.h"
#include "PairedFrameReport.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kPictures = 30;
constexpr qreal kScale = 2;
const QSize kScreen(320, 568);
constexpr qreal kStep = 80; // a quarter page per frame

FrameTimes albumTimes;
FrameTimes scrollAreaTimes;

QStringList pictureIds()
{
    QStringList ids;
    for (int i = 0; i < kPictures; ++i)
        ids.append(QStringLiteral("shop.3000.2000.0.%1").arg(7001 + i));
    return ids;
}

// The pages on screen whose picture is still on its way.
bool picturesShown(ShopAlbumViewController &album)
{
    for (pf::View *page : album.paginatorView()->scrollView()->visibleItems()) {
        auto *picture = qobject_cast<TapDetectedImageView *>(page);
        if (picture && picture->backgroundImageView()->remoteImage().isLoading())
            return false;
    }
    return true;
}

// The picture the album loaded, as the image loader's disk cache keeps it, read as
// bench/DraftImagePrepareBench's bare read does.
QPixmap bareScaledRead(const QString &imageId)
{
    QImageReader reader(ImageCacheAccess::imagePathWithURL(ImageURLs::imageURLWithImageId(imageId, 0, 0)));
    reader.setScaledSize(reader.size().scaled(pf::Screen::main().pixelSize(), Qt::KeepAspectRatio));
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(kScale);
    return pixmap;
}

// One label a page, side by side, the picture centred on black.
void buildScrollArea(QScrollArea &area, const QStringList &ids)
{
    auto *strip = new QWidget;
    strip->resize(kScreen.width() * int(ids.size()), kScreen.height());
    for (int i = 0; i < ids.size(); ++i) {
        auto *label = new QLabel(strip);
        label->setGeometry(i * kScreen.width(), 0, kScreen.width(), kScreen.height());
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("background: black"));
        label->setPixmap(bareScaledRead(ids.at(i)));
    }
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setWidget(strip);
    area.resize(kScreen);
    area.show();
}

void BM_ShopAlbumPaging(benchmark::State &state)
{
    const QStringList ids = pictureIds();
    QList<ShopAlbumViewController::Picture> pictures;
    for (const QString &id : ids)
        pictures.append(id);
    pf::Window window;
    auto *album = new ShopAlbumViewController(pictures);
    album->setTel(QStringLiteral("0571-88886666"));
    auto *home = new JVBaseViewController;
    window.setRootViewController(new JurvanNavigationController(home));
    window.makeKeyAndVisible();
    home->navigationController()->pushViewController(album, false);
    pf::LayoutScheduler::flush();
    JurvanSimpleScrollView *pager = album->paginatorView()->scrollView();
    const qreal maxOffset = kScreen.width() * (kPictures - 1);
    std::function<void(qreal)> scroll = [album, pager](qreal x) {
        pager->setContentOffset(QPointF(x, 0));
        pf::LayoutScheduler::flush();
        // A page that came in counts once its picture shows (at once from the memory cache).
        while (!picturesShown(*album))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    };
    int unloaded = 0;
    const ScrollRun warm{kScreen, kScale, kStep, maxOffset,
                         [&] { unloaded += !waitUntil([album] { return picturesShown(*album); }, 20000); }};
    QImage loading = scrollFrameImage(warm);
    warmScrollFrames(loading, album->view(), warm, scroll);
    state.counters["unloaded_pages"] = unloaded;

    QScrollArea area;
    buildScrollArea(area, ids);
    QScrollBar *bar = area.horizontalScrollBar();
    const auto [albumFrame, areaFrame] = runPairedScrollFrames(
        state, {kScreen, kScale, kStep, 0, {}}, {album->view(), maxOffset, scroll, &albumTimes},
        {&area, maxOffset, [bar](qreal x) { bar->setValue(int(x)); }, &scrollAreaTimes});
    state.counters["scroll_area_p99_ms"] = scrollAreaTimes.percentile(0.99);
    saveFrameIfAsked("SHOP_ALBUM_BENCH_FRAME", albumFrame, album->view());
    saveFrameIfAsked("SHOP_ALBUM_BENCH_FRAME", areaFrame, &area);
}

BENCHMARK(BM_ShopAlbumPaging)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    bench::SamplePortal portal;
    const bench::DecodeCount decodes;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printPairedFrames("shop album (30 pictures)", albumTimes, "QScrollArea of QLabels", scrollAreaTimes,
                             "shop_album_paging", "shop_album_paging_p99");
    decodes.print("shop_album_gui_thread_decodes");
    return 0;
}
