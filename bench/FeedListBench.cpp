// Scrolls the list feed of the sample portal's 1,000-article column (text rows, rows with a
// picture, three-picture rows, notes) by one screen per frame, offscreen at scale 2, in turns with
// a QListView whose delegate paints the same rows: what each of our rows showed (texts as laid
// out, pictures at their shown size, fills; bench/ViewSnapshot.h) drawn with bare QPainter calls.
// The pictures come from the local sample server through the image loader; a decode observer
// counts decodes that ran on the GUI thread. FEED_LIST_BENCH_FRAME=prefix saves both last frames.

#include "Core/API/Feeds/JurvanSDLibraryFeeds.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanArticle.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/ListMode/FeedsListTableViewController.h"
#include "ViewControllers/Shared/FeedCommon/FeedReply.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"
#include "ScrollFrames.h"
#include "TextListBaseline.h"
#include "ViewSnapshot.h"
#include "AppResources.h"
#include "BenchResult.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QAtomicInt>
#include <QImage>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kArticles = 1000;
constexpr qreal kScale = 2;
const QSize kViewport(320, 548);

using ArticleList = FeedsViewControllerDelegate::ArticleList;

QAtomicInt guiThreadDecodes;
QAtomicInt decodes;

FrameTimes feedTimes;
FrameTimes listTimes;

ArticleList &articles()
{
    static ArticleList list;
    return list;
}

// The column's pages, as the feed screen would fetch them.
void fetchColumn()
{
    QString offset = QStringLiteral("");
    while (articles().size() < kArticles) {
        bool done = false;
        QString next;
        JurvanSDLibraryFeeds::getClipArticlesWithClip(QStringLiteral("111"), offset, [&](const QVariantMap &reply) {
            articles().append(FeedReply::articles(reply).value_or(ArticleList()));
            next = reply.value(FeedReply::NextKey).toString();
            done = true;
        });
        waitUntil([&done] { return done; }, 10000);
        if (next.isEmpty() || next == QStringLiteral("-1"))
            break;
        offset = next;
    }
}

// One row of the baseline: what our row showed, kept as plain drawing, and its height.
struct BaselineRow {
    bench::ViewSnapshot content;
    qreal height = 0;
};

std::vector<BaselineRow> &baselineRows()
{
    static std::vector<BaselineRow> rows;
    return rows;
}

// The table's own background (white where it has none of its own, as the screen shows it) and
// row separator, which it draws around its cells.
struct TableLook {
    QColor background;
    QColor separator;
};

TableLook &tableLook()
{
    static TableLook look;
    return look;
}

// Goes through the feed list a screen at a time, letting its pictures arrive, and keeps what each
// row shows once they have: the baseline then draws the same rows.
void snapshotRows(pf::TableView *table, qreal maxOffset)
{
    baselineRows().assign(articles().size(), BaselineRow());
    const QColor background = table->backgroundColor();
    tableLook() = {background.alpha() > 0 ? background : QColor(Qt::white), table->separatorColor()};
    for (int pass = 0; pass < 2; ++pass) { // the second sees every picture in memory
        for (qreal y = 0;; y = std::min(y + kViewport.height(), maxOffset)) {
            table->setContentOffset(QPointF(0, y));
            pf::LayoutScheduler::flush();
            processEventsFor(30);
            for (pf::TableViewCell *cell : table->visibleCells()) {
                const auto row = size_t(table->indexPathForCell(cell).row());
                baselineRows()[row] = {bench::ViewSnapshot(*cell, kScale), cell->bounds().height()};
            }
            if (y >= maxOffset)
                break;
        }
    }
}

class ListModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(baselineRows().size()); }
    QVariant data(const QModelIndex &, int) const override { return {}; }
};

class ListDelegate : public QStyledItemDelegate
{
public:
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRectF rect = option.rect;
        painter->fillRect(rect, tableLook().background);
        baselineRows()[size_t(index.row())].content.draw(*painter, rect.topLeft());
        painter->fillRect(QRectF(rect.left(), rect.bottom() + 0.5, rect.width(), 0.5), tableLook().separator);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return QSize(kViewport.width(), int(baselineRows()[size_t(index.row())].height));
    }
};

// The feed list and the QListView drawing the same rows, scrolled in turns (a frame of each).
void BM_FeedListScroll(benchmark::State &state)
{
    FeedsListTableViewController controller;
    controller.setLayout(FeedsViewController::ListLayout);
    pf::View *view = controller.view();
    view->setFrame(QRectF(QPointF(0, 0), QSizeF(kViewport)));
    controller.feedsViewControllerLoadLocalData(nullptr, articles());
    processEventsFor(50);
    pf::TableView *table = controller.tableView();
    table->layoutIfNeeded();
    const qreal maxOffset = table->maximumContentOffset().y();
    snapshotRows(table, maxOffset);
    ListModel model;
    ListDelegate delegate;
    textlist::ListBaseline list(&model, &delegate, kViewport, textlist::ListBaseline::Rows::Varying);
    const ScrollRun run{kViewport, kScale, qreal(kViewport.height()), 0, [] { processEventsFor(30); }};
    const auto [feedFrame, listFrame] = runPairedScrollFrames(
        state, run,
        {table, maxOffset, [&](qreal y) {
             table->setContentOffset(QPointF(0, y));
             pf::LayoutScheduler::flush();
         }, &feedTimes},
        {list.view(), list.maximumOffset(), [&list](qreal y) { list.scrollTo(y); }, &listTimes});
    saveFrameIfAsked("FEED_LIST_BENCH_FRAME", feedFrame, table);
    saveFrameIfAsked("FEED_LIST_BENCH_FRAME", listFrame, list.view());
    state.counters["gui_thread_decodes"] = guiThreadDecodes.loadRelaxed();
}

BENCHMARK(BM_FeedListScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    LocalServer server;
    QTemporaryDir cache;
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
    WelmClientContext::install(std::make_shared<WelmAppClientContext>());
    JurvanHttpClient::setAPIHost(server.host());
    JurvanHttpClient::sharedClient().setValidHosts({});
    WelmAppHostInfo::info().setImageHost(server.host());
    pf::ImageLoader::Settings settings;
    settings.cacheFolder = cache.path();
    auto loader = std::make_unique<pf::ImageLoader>(settings);
    pf::ImageLoader::setShared(loader.get());
    QThread *guiThread = QThread::currentThread();
    pf::ImageDecoder::setObserver([guiThread](const QSize &, const QSize &) {
        decodes.ref();
        if (QThread::currentThread() == guiThread)
            guiThreadDecodes.ref();
    });

    fetchColumn();
    std::printf("%d articles from the sample server\n", int(articles().size()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!feedTimes.ms.empty() && !listTimes.ms.empty()) {
        std::printf("\nframe time (ms)          median    p99\n");
        std::printf("FeedsListTableView      %7.3f %6.3f\n", feedTimes.percentile(0.5), feedTimes.percentile(0.99));
        std::printf("QListView               %7.3f %6.3f\n", listTimes.percentile(0.5), listTimes.percentile(0.99));
        std::printf("ratios: median %.2f, p99 %.2f\n", feedTimes.percentile(0.5) / listTimes.percentile(0.5),
                    feedTimes.percentile(0.99) / listTimes.percentile(0.99));
        std::printf("pictures decoded: %d, on the GUI thread: %d\n", decodes.loadRelaxed(), guiThreadDecodes.loadRelaxed());
        bench::printRatio("feed_list_scroll", feedTimes.percentile(0.5) / listTimes.percentile(0.5));
    }
    pf::ImageLoader::setShared(nullptr);
    JurvanHttpClient::sharedClient().clearConnectionCache();
    return 0;
}
