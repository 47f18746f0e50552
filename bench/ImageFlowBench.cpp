// Scrolls the image flow page of a 300-picture article (100 rows of three thumbnails) by one
// screen per frame, offscreen at scale 2, beside a QListView whose delegate draws the same 100
// rows of the same pictures, cropped to fill the same squares, a frame of each in turns. The thumbnails
// come from the local sample server through the image loader, as the page loads them (the
// baseline gets the pictures the page showed); a decode observer counts decodes on the GUI thread.

#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "UICategories/UIImageViewExtensions.h"
#include "ViewControllers/Article/ImageFlow/ArticleImagesFlowViewController.h"
#include "ViewControllers/Article/ImageFlow/ImagesArrayCell.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"
#include "ScrollFrames.h"
#include "TextListBaseline.h"
#include "AppResources.h"
#include "BenchResult.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QAtomicInt>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr int kPictures = 300;

QAtomicInt guiThreadDecodes;
QAtomicInt decodes;

FrameTimes flowTimes;
FrameTimes listTimes;

// Square, landscape and portrait pictures of the sample server's generated kind.
std::shared_ptr<JurvanArticle> flowArticle()
{
    static const char *const shapes[] = {"600.600", "640.480", "480.640"};
    auto article = std::make_shared<JurvanArticle>();
    article->title = QStringLiteral("云溪街景三百张");
    QStringList ids;
    for (int i = 0; i < kPictures; ++i)
        ids.append(QStringLiteral("portal.%1.0.%2").arg(QLatin1String(shapes[i % 3])).arg(5001 + i));
    article->imageIds = ids;
    return article;
}

// What the page's rows showed, for the baseline to draw the same: the row height, the
// thumbnails' squares within a row, and each picture as the loader gave it.
struct ShownRows
{
    qreal rowHeight = 0;
    std::array<QRectF, ImagesArrayCell::kColumns> squares;
    QHash<QString, QImage> pictures;
};
ShownRows shown;

void keepShown(const pf::TableView &table)
{
    for (pf::TableViewCell *cell : table.visibleCells()) {
        auto *row = qobject_cast<ImagesArrayCell *>(cell);
        for (int k = 0; row && k < row->imageIds().size(); ++k) {
            pf::ImageView *view = row->imageViewAt(k);
            shown.rowHeight = row->frame().height();
            shown.squares[size_t(k)] = view->convertRectTo(view->bounds(), row);
            shown.pictures.insert(row->imageIds().at(k), view->image().bitmap());
        }
    }
}

class FlowModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : kPictures / ImagesArrayCell::kColumns;
    }
    QVariant data(const QModelIndex &, int) const override { return {}; }
};

// Draws a row's three pictures cropped to fill their squares, as the page's thumbnails do.
class FlowDelegate : public QStyledItemDelegate
{
public:
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        static const QStringList ids = flowArticle()->imageIds.value_or(QStringList());
        painter->fillRect(option.rect, Qt::white);
        for (int k = 0; k < ImagesArrayCell::kColumns; ++k) {
            const QImage picture = shown.pictures.value(ids.value(index.row() * ImagesArrayCell::kColumns + k));
            const QRectF square = shown.squares[size_t(k)].translated(option.rect.topLeft());
            if (picture.isNull() || square.isEmpty())
                continue;
            const qreal fill = std::max(square.width() / picture.width(), square.height() / picture.height());
            QRectF target(QPointF(), QSizeF(picture.width() * fill, picture.height() * fill));
            target.moveCenter(square.center());
            painter->save();
            painter->setClipRect(square);
            painter->drawImage(target, picture);
            painter->restore();
        }
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(textlist::kViewport.width(), int(std::ceil(shown.rowHeight)));
    }
};

// Every thumbnail on screen shows its picture, not the placeholder.
bool thumbnailsShown(const pf::TableView &table)
{
    const qint64 placeholder = UIImageViewExtensions::defaultPlaceholder().bitmap().cacheKey();
    for (pf::TableViewCell *cell : table.visibleCells()) {
        auto *row = qobject_cast<ImagesArrayCell *>(cell);
        for (int k = 0; row && k < row->imageIds().size(); ++k) {
            if (row->imageViewAt(k)->image().bitmap().cacheKey() == placeholder)
                return false;
        }
    }
    return true;
}

// The page, then the QListView drawing what its rows showed, scrolled in turns (a frame of each).
void BM_ImageFlowScroll(benchmark::State &state)
{
    ArticleImagesFlowViewController page;
    page.setArticle(flowArticle());
    // The table gets the yardstick's viewport, so both draw the same area a frame.
    const QSizeF size(textlist::kViewport.width(), textlist::kViewport.height() + FrameMetrics::kNavigationBarHeight);
    page.view()->setFrame(QRectF(QPointF(0, 0), size));
    page.view()->layoutIfNeeded();
    processEventsFor(50);
    pf::TableView *table = page.tableView();
    table->layoutIfNeeded();
    const qreal maxOffset = table->maximumContentOffset().y();
    const std::function<void(qreal)> scroll = [table](qreal y) {
        table->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    };
    // The pictures are loaded while a first pass shows each screen (loading is not scrolling),
    // and what the rows show is collected for the baseline.
    int unloadedScreens = 0;
    const ScrollRun loadRun{textlist::kViewport, textlist::kScale, qreal(textlist::kViewport.height()), maxOffset, [&] {
        unloadedScreens += !waitUntil([&] { return thumbnailsShown(*table); }, 5000);
        keepShown(*table);
    }};
    QImage loading = scrollFrameImage(loadRun);
    std::function<void(qreal)> loadScroll = scroll;
    warmScrollFrames(loading, table, loadRun, loadScroll);
    state.counters["unloaded_screens"] = unloadedScreens;
    if (shown.pictures.size() != kPictures) {
        state.SkipWithError("the page did not show every picture");
        return;
    }
    FlowModel model;
    FlowDelegate delegate;
    textlist::ListBaseline list(&model, &delegate);
    const auto [flowFrame, listFrame] = runPairedScrollFrames(
        state, {textlist::kViewport, textlist::kScale, qreal(textlist::kViewport.height()), 0, {}},
        {table, maxOffset, scroll, &flowTimes},
        {list.view(), list.maximumOffset(), [&list](qreal y) { list.scrollTo(y); }, &listTimes});
    saveFrameIfAsked("IMAGE_FLOW_BENCH_FRAME", flowFrame, table);
    saveFrameIfAsked("IMAGE_FLOW_BENCH_FRAME", listFrame, list.view());
    state.counters["gui_thread_decodes"] = guiThreadDecodes.loadRelaxed();
}

BENCHMARK(BM_ImageFlowScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TempDataRoot dataRoot;
    LocalServer server;
    bench::useAppResources();
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
    WelmClientContext::install(std::make_shared<WelmAppClientContext>());
    JurvanHttpClient::setAPIHost(server.host());
    WelmAppHostInfo::info().setImageHost(server.host());
    pf::ImageLoader::Settings settings;
    settings.cacheFolder = dataRoot.path() + QStringLiteral("/image-cache");
    auto loader = std::make_unique<pf::ImageLoader>(settings);
    pf::ImageLoader::setShared(loader.get());
    QThread *guiThread = QThread::currentThread();
    pf::ImageDecoder::setObserver([guiThread](const QSize &, const QSize &) {
        decodes.ref();
        if (QThread::currentThread() == guiThread)
            guiThreadDecodes.ref();
    });

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!flowTimes.ms.empty() && !listTimes.ms.empty()) {
        std::printf("\nframe time (ms)          median    p99\n");
        std::printf("image flow (%d)        %7.3f %6.3f\n", kPictures, flowTimes.percentile(0.5), flowTimes.percentile(0.99));
        std::printf("QListView               %7.3f %6.3f\n", listTimes.percentile(0.5), listTimes.percentile(0.99));
        std::printf("median ratio %.2f\n", flowTimes.percentile(0.5) / listTimes.percentile(0.5));
        std::printf("pictures decoded: %d, on the GUI thread: %d\n", decodes.loadRelaxed(), guiThreadDecodes.loadRelaxed());
        bench::printRatio("image_flow_scroll", flowTimes.percentile(0.5) / listTimes.percentile(0.5));
    }
    pf::ImageDecoder::setObserver({});
    pf::ImageLoader::setShared(nullptr);
    JurvanHttpClient::sharedClient().clearConnectionCache();
    return 0;
}
