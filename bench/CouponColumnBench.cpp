// Scrolls the 1,000-coupon column (CouponFeedListViewController on column 122 of the local
// sample server, every page loaded through its own paging: CouponFeedListTableViewCell rows with
// their pictures, flash-sale badges and hairlines) offscreen at scale 2, beside a QListView whose
// delegate paints the same rows (texts laid out once, pictures already at their shown size), the
// two sides' turns interleaved (runPairedScrollFrames). Every picture is shown once in a first
// pass; then both scroll a quarter screen per frame. Median and 99th-percentile frame over the
// list view's; no picture may be decoded on the GUI thread.

#include "Core/Model/CouponSalePhase.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/HexColor.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Coupon/CouponCellLooks.h"
#include "ViewControllers/Coupon/CouponFeedListViewController.h"
#include "support/WaitUntil.h"
#include "AppResources.h"
#include "BenchResult.h"
#include "BenchSamplePortal.h"
#include "PairedFrameReport.h"
#include "ScrollFrames.h"
#include "TablePictures.h"
#include "TextListBaseline.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QFontMetricsF>
#include <QAtomicInt>
#include <QJsonObject>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

// Shared by the viewport, the picture sizes and the prepared texts, so both sides draw at the same
// pixel density.
constexpr qreal kScale = 2;
const QSize kViewport(320, 504); // under the screen's 64-point bar
constexpr int kRowHeight = 96;   // a coupon row and its hairline

// Filled by the paired run and read in main after the benchmarks end. They stay empty when the
// benchmark is filtered out or skipped, and main then prints no ratios.
FrameTimes columnTimes;
FrameTimes listTimes;
// Atomic because the decode observer counts from whichever thread ran the decode. Every decode
// counts here, and those on the GUI thread count in guiThreadDecodes as well.
QAtomicInt decodes;
QAtomicInt guiThreadDecodes;

// The column with every page loaded, as a user who scrolled to its end has it.
bool loadWholeColumn(CouponFeedListViewController &column)
{
    column.setClip(JurvanClip::fromDictionary(QJsonObject{{"clipId", 122}, {"name", QStringLiteral("券库")}, {"sub", 3}}));
    // 568 is the 504 points of kViewport plus the 64-point bar.
    column.view()->setFrame(QRectF(0, 0, 320, 568));
    // Both conditions are needed: an idle column may simply not have started its first request, so
    // a non-empty list is what shows that a page arrived.
    if (!waitUntil([&] { return !column.isRefreshing() && !column.rules().listed().isEmpty(); }, 30000))
        return false;
    // One page per turn, asked for through the footer. The next request waits until the list has
    // grown, so two requests never overlap here, and a page that adds no coupon ends in a timeout
    // and false instead of an endless loop.
    while (!column.rules().isNoMore()) {
        const auto before = column.rules().listed().size();
        column.refreshFooterDidTriggerRefresh(column.tableFooterView());
        if (!waitUntil([&] { return column.rules().listed().size() > before; }, 30000))
            return false;
    }
    // The scroll range is read from the table right after this function, so the rows of the last
    // page must be laid out by then.
    column.tableView()->reloadData();
    column.tableView()->layoutIfNeeded();
    return true;
}

// The list side: each row's texts laid out once and its picture made at its shown size.
struct PaintedCoupon {
    QStaticText shop, title;
    QImage picture;
    // Null when the coupon's sale phase has no badge, which paint() tests before drawing.
    QPixmap badge;
    QColor claim;
};

// Carries the image's scale over as the device pixel ratio, so the painter draws it at its size in
// points: 40 pixels at scale 2 cover 20 points.
QPixmap pixmapOf(const pf::Image &image)
{
    QPixmap pixmap = QPixmap::fromImage(image.uprightBitmap());
    pixmap.setDevicePixelRatio(image.scale());
    return pixmap;
}

// Builds one entry per coupon in list order, so that a model row number indexes the result
// directly.
std::vector<PaintedCoupon> paintedCoupons(const CouponFeedListRules::EntryList &entries)
{
    // Static text is laid out again when it is drawn with another font or transform than it was
    // prepared for. The fonts below must therefore stay the same as those set in
    // PaintedCouponDelegate::paint().
    const QTransform scale = QTransform::fromScale(kScale, kScale);
    std::vector<PaintedCoupon> painted;
    for (size_t i = 0; i < size_t(entries.size()); ++i) {
        const JurvanCoupon &coupon = *entries.at(qsizetype(i)).coupon;
        PaintedCoupon row;
        row.shop = QStaticText(coupon.shopName);
        row.shop.prepare(scale, pf::Font::system(14));
        // One line, as the row shows it under these fonts.
        row.title = QStaticText(QFontMetricsF(pf::Font::system(15)).elidedText(coupon.title, Qt::ElideRight, 210));
        row.title.prepare(scale, pf::Font::system(15));
        // 75 points at scale 2 give 150 by 150 pixels; with the ratio set below, drawing copies
        // them without resampling.
        row.picture = QImage(QSize(75, 75) * kScale, QImage::Format_ARGB32_Premultiplied);
        // A flat colour stands in for the coupon's picture. The hue moves 37 degrees per row and
        // wraps at 360, so row 9 has 333 and row 10 has 10.
        row.picture.fill(QColor::fromHsv(int(i * 37) % 360, 90, 220));
        row.picture.setDevicePixelRatio(kScale);
        const QString badge = CouponSalePhase::badgeImageName(CouponSalePhase::of(coupon));
        if (!badge.isEmpty())
            row.badge = pixmapOf(UIImageThemes::imageWithCurrentThemeNamed(badge));
        row.claim = CouponCellLooks::claimTextColor(coupon);
        painted.push_back(std::move(row));
    }
    return painted;
}

// Gives the list view only a row count; the delegate takes the content straight from the vector.
// Both hold it by reference, so the vector must outlive them and keep its order.
class PaintedCouponCount : public QAbstractListModel
{
public:
    explicit PaintedCouponCount(const std::vector<PaintedCoupon> &rows) : m_rows(rows) {}
    // A valid parent has no children, which keeps the model a flat list.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &, int) const override { return {}; }

private:
    const std::vector<PaintedCoupon> &m_rows;
};

// Paints a row as the cell shows it: picture and badge, shop name, title, "免费领取", hairline.
class PaintedCouponDelegate : public QStyledItemDelegate
{
public:
    explicit PaintedCouponDelegate(const std::vector<PaintedCoupon> &rows) : m_rows(rows)
    {
        // The claim text is the same in every row, so one layout serves them all and only the pen
        // colour changes.
        m_claim.prepare(QTransform::fromScale(kScale, kScale), pf::Font::system(12));
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const PaintedCoupon &row = m_rows.at(size_t(index.row()));
        const QRectF rect(option.rect);
        painter->fillRect(rect, Qt::white);
        painter->drawImage(rect.topLeft() + QPointF(15, 10), row.picture);
        if (!row.badge.isNull())
            painter->drawPixmap(rect.topLeft() + QPointF(12, 7), row.badge);
        // The text column starts 10 points right of the picture: 15 + 75 + 10 = 100.
        const QPointF text = rect.topLeft() + QPointF(100, 10);
        painter->setFont(pf::Font::system(14));
        painter->setPen(pf::HexColor::fromRgb(0x808080));
        painter->drawStaticText(text, row.shop);
        painter->setFont(pf::Font::system(15));
        painter->setPen(pf::HexColor::fromRgb(0x313131));
        painter->drawStaticText(text + QPointF(0, 23), row.title);
        painter->setFont(pf::Font::system(12));
        painter->setPen(row.claim);
        painter->drawStaticText(text + QPointF(0, 60), m_claim);
        painter->fillRect(QRectF(0, rect.bottom() + 0.5, rect.width(), 0.5), m_line);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Constant for all rows, so a row's position follows from its number alone.
        return QSize(kViewport.width(), kRowHeight);
    }

private:
    const std::vector<PaintedCoupon> &m_rows;
    QStaticText m_claim{CouponCellLooks::ClaimText};
    QColor m_line{0xE5, 0xE5, 0xE5};
};

void BM_CouponColumnScroll(benchmark::State &state)
{
    CouponFeedListViewController column;
    if (!loadWholeColumn(column)) {
        state.SkipWithError("the sample server's column 122 did not load");
        return;
    }
    pf::TableView *table = column.tableView();
    // Setting the offset may leave layout pending; the flush carries it out within the same call,
    // so its cost belongs to the frame that caused it.
    std::function<void(qreal)> scroll = [table](qreal y) {
        table->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    };
    // 504 / 4 = 126 points a frame, a little more than one 96-point row, so new rows keep coming
    // in.
    const qreal step = qreal(kViewport.height()) / 4;
    const qreal maxOffset = table->maximumContentOffset().y();
    bench::warmPictures(state, table, {kViewport, kScale, step, maxOffset, {}}, scroll,
                        [table] { return bench::picturesShown(*table); });

    // Declared before the model, the delegate and the list, which are destroyed first and so never
    // outlive the rows they refer to.
    const std::vector<PaintedCoupon> painted = paintedCoupons(column.rules().listed());
    PaintedCouponCount model(painted);
    PaintedCouponDelegate rowDelegate(painted);
    textlist::ListBaseline list(&model, &rowDelegate, kViewport);
    const auto [frame, baselineFrame] = runPairedScrollFrames(
        state, {kViewport, kScale, step, 0, {}}, {table, maxOffset, scroll, &columnTimes},
        {list.view(), list.maximumOffset(), [&list](qreal y) { list.scrollTo(y); }, &listTimes});
    state.counters["coupons"] = double(column.rules().listed().size());
    state.counters["gui_thread_decodes"] = guiThreadDecodes.loadRelaxed();
    saveFrameIfAsked("COUPON_COLUMN_BENCH_FRAME", frame, table);
    saveFrameIfAsked("COUPON_COLUMN_BENCH_FRAME", baselineFrame, list.view());
}

// The reported time is the one the run sets by hand for each iteration, not the wall time of the
// loop, which covers both sides' turns.
BENCHMARK(BM_CouponColumnScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin on construction. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    bench::SamplePortal portal;
    JurvanHttpClient::sharedClient().setValidHosts({});
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    // Taken here because main runs on the GUI thread; the observer compares the decoding thread
    // with it.
    QThread *guiThread = QThread::currentThread();
    pf::ImageDecoder::setObserver([guiThread](const QSize &, const QSize &) {
        decodes.ref();
        if (QThread::currentThread() == guiThread)
            guiThreadDecodes.ref();
    });

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pf::ImageDecoder::setObserver({});
    // Both sides need samples, since each percentile of the column is divided by the list's. A
    // ratio above 1 means the column is slower.
    if (!columnTimes.ms.empty() && !listTimes.ms.empty()) {
        const double median = columnTimes.percentile(0.5) / listTimes.percentile(0.5);
        const double p99 = columnTimes.percentile(0.99) / listTimes.percentile(0.99);
        std::printf("\ncoupon column: median %.3f ms, p99 %.3f ms; QListView median %.3f ms, p99 %.3f ms\n",
                    columnTimes.percentile(0.5), columnTimes.percentile(0.99), listTimes.percentile(0.5),
                    listTimes.percentile(0.99));
        std::printf("ratios: median %.2f, p99 %.2f\n", median, p99);
        std::printf("pictures decoded: %d, on the GUI thread: %d\n", decodes.loadRelaxed(), guiThreadDecodes.loadRelaxed());
        bench::printRatio("coupon_column_scroll", median);
        bench::printRatio("coupon_column_scroll_p99", p99);
        // The share of decodes that ran on the GUI thread: 3 of 150 gives 0.02. The lower bound of
        // 1 makes a run without decodes give 0 rather than divide by zero.
        bench::printRatio("coupon_column_gui_thread_decodes",
                          double(guiThreadDecodes.loadRelaxed()) / qMax(1, decodes.loadRelaxed()));
    }
    return 0;
}
