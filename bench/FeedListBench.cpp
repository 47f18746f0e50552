// Scrolls the list feed of the sample portal's 1,000-article column (text rows, rows with a
// picture, three-picture rows, notes) by one screen per frame, offscreen at scale 2, beside a
// QListView painting the same rows (title laid out once, the pictures already decoded at their
// shown size) through a delegate, in the same run. The pictures come from the local sample server
// through the image loader; a decode observer counts decodes that ran on the GUI thread.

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
#include "ViewControllers/Feed/FeedReply.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/ListMode/FeedsListTableViewController.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"
#include "ScrollFrames.h"
#include "AppResources.h"
#include "BenchResult.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QAtomicInt>
#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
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

// One row of the baseline: the title laid out once and the pictures at their shown size.
struct BaselineRow {
    QStaticText title;
    QStaticText time;
    QList<QImage> pictures;
    qreal height = 0;
};

std::vector<BaselineRow> &baselineRows()
{
    static std::vector<BaselineRow> rows;
    return rows;
}

void makeBaselineRows()
{
    QFont title(QStringLiteral("Noto Sans CJK SC"));
    title.setPixelSize(16);
    const QTransform scale = QTransform::fromScale(kScale, kScale);
    for (const auto &article : articles()) {
        BaselineRow row;
        row.title = QStaticText(article->title);
        row.title.setTextWidth(article->imageId.isEmpty() ? 300 : 230);
        row.title.prepare(scale, title);
        row.time = QStaticText(QStringLiteral("3小时前"));
        const int pictures = article->showType == 1 ? 3 : (article->imageId.isEmpty() ? 0 : 1);
        for (int i = 0; i < pictures; ++i) {
            QImage picture(QSize(93, 70) * kScale, QImage::Format_ARGB32_Premultiplied);
            picture.fill(QColor::fromHsv((i * 40 + int(row.title.text().size()) * 7) % 360, 120, 220));
            picture.setDevicePixelRatio(kScale);
            row.pictures.append(picture);
        }
        row.height = FeedsListTableViewController::rowHeight(*article, FeedsViewController::ListLayout);
        baselineRows().push_back(row);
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
        const BaselineRow &row = baselineRows()[size_t(index.row())];
        const QRectF rect = option.rect;
        painter->fillRect(rect, QColor(0xF5, 0xF5, 0xF5));
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(16);
        painter->setFont(font);
        painter->setPen(QColor(0x22, 0x22, 0x22));
        painter->drawStaticText(rect.topLeft() + QPointF(10, 10), row.title);
        qreal x = 10;
        for (const QImage &picture : row.pictures) {
            painter->drawImage(QPointF(rect.left() + x, rect.top() + 50), picture);
            x += 98;
        }
        font.setPixelSize(12);
        painter->setFont(font);
        painter->setPen(QColor(0x8E, 0x8E, 0x93));
        painter->drawStaticText(QPointF(rect.left() + 10, rect.bottom() - 20), row.time);
        painter->fillRect(QRectF(0, rect.bottom() + 0.5, rect.width(), 0.5), QColor(0xDD, 0xDD, 0xDD));
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return QSize(kViewport.width(), int(baselineRows()[size_t(index.row())].height));
    }
};

template<typename Scroll>
void runFrames(benchmark::State &state, QWidget *widget, qreal maxOffset, Scroll scroll, FrameTimes &times)
{
    const ScrollRun run{kViewport, kScale, qreal(kViewport.height()), maxOffset, [] { processEventsFor(30); }};
    const QImage frame = runScrollFrames(state, widget, run, scroll, times);
    saveFrameIfAsked("FEED_LIST_BENCH_FRAME", frame, widget);
    state.counters["gui_thread_decodes"] = guiThreadDecodes.loadRelaxed();
}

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
    runFrames(state, table, table->maximumContentOffset().y(), [&](qreal y) {
        table->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    }, feedTimes);
}

void BM_ListViewScroll(benchmark::State &state)
{
    ListModel model;
    ListDelegate delegate;
    QListView list;
    list.setFixedSize(kViewport);
    list.setFrameShape(QFrame::NoFrame);
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setModel(&model);
    list.setItemDelegate(&delegate);
    list.ensurePolished();
    list.doItemsLayout();
    runFrames(state, &list, list.verticalScrollBar()->maximum(),
              [&](qreal y) { list.verticalScrollBar()->setValue(int(y)); }, listTimes);
}

BENCHMARK(BM_FeedListScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListViewScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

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
    makeBaselineRows();
    std::printf("%d articles from the sample server\n", int(articles().size()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!feedTimes.ms.empty() && !listTimes.ms.empty()) {
        std::printf("\nframe time (ms)          median    p99\n");
        std::printf("FeedsListTableView      %7.3f %6.3f\n", feedTimes.percentile(0.5), feedTimes.percentile(0.99));
        std::printf("QListView               %7.3f %6.3f\n", listTimes.percentile(0.5), listTimes.percentile(0.99));
        std::printf("ratios: median %.2f, p99 %.2f (target <= 1.5)\n", feedTimes.percentile(0.5) / listTimes.percentile(0.5),
                    feedTimes.percentile(0.99) / listTimes.percentile(0.99));
        std::printf("pictures decoded: %d, on the GUI thread: %d\n", decodes.loadRelaxed(), guiThreadDecodes.loadRelaxed());
        bench::printRatio("feed_list_scroll", feedTimes.percentile(0.5) / listTimes.percentile(0.5));
    }
    pf::ImageLoader::setShared(nullptr);
    JurvanHttpClient::sharedClient().clearConnectionCache();
    return 0;
}
