// Scrolls the 1,000-product commerce column (CommercialColumnViewController on product column 140
// of the local sample server, every page loaded through its own paging: CommercialTableViewCell
// rows with their pictures, phase badges, prices and statistics) offscreen at scale 2, beside a
// QListView whose delegate paints the same rows (texts laid out once, pictures already at their
// shown size), the two sides' turns interleaved (runPairedScrollFrames). Every picture is shown once
// in a first pass; then both scroll a quarter screen per frame. Median and 99th-percentile frame
// over the list view's; no picture may be decoded on the GUI thread.

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/RenderableTimeLimitedBuyingProduct.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/HexColor.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Commerce/CommercialColumnViewController.h"
#include "ViewControllers/Commerce/TooltipCellView.h"
#include "ViewControllers/Shared/ProductParts/CommercialCellView.h"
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
#include <QAtomicInt>
#include <QFontMetricsF>
#include <QJsonObject>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

constexpr qreal kScale = 2;
const QSize kViewport(320, 464); // under the screen's 64-point bar and the 40-point sort bar
// The height of a list row: the 75-point picture with 10 points above and below it.
constexpr int kRowHeight = 95;

FrameTimes columnTimes;
FrameTimes listTimes;
// Atomic because the decoder's observer can be called on threads other than the GUI thread.
QAtomicInt decodes;
QAtomicInt guiThreadDecodes;

// The column with every page loaded, as a user who scrolled to its end has it.
bool loadWholeColumn(CommercialColumnViewController &column)
{
    column.view()->setFrame(QRectF(0, 0, 320, 568));
    // Waits up to 30 seconds for the first page. A false result makes the benchmark skip with an
    // error and not measure an empty or partial column.
    if (!waitUntil([&] { return !column.isRefreshing() && !column.rules().products().isEmpty(); }, 30000))
        return false;
    // Pulls page after page through the footer, as the screen itself does. Each turn must make the
    // list longer, so the loop cannot spin: a page that brings nothing runs into the time limit
    // and ends the function.
    while (!column.rules().isNoMore()) {
        const auto before = column.rules().products().size();
        column.refreshFooterDidTriggerRefresh(column.tableFooterView());
        // Waiting for the fetch to end as well keeps the next turn from asking while the screen is
        // still busy with this page.
        if (!waitUntil([&] { return column.rules().products().size() > before && !column.isFetchingMore(); }, 30000))
            return false;
    }
    // Makes the table count all its rows, so that the maximum offset read later covers the whole
    // column.
    column.tableView()->reloadData();
    column.tableView()->layoutIfNeeded();
    return true;
}

// The list side: each row's texts laid out once and its picture made at its shown size.
struct PaintedProduct {
    QStaticText name, price, sold, reviews;
    QImage picture;
    QPixmap badge;
};

QPixmap pixmapOf(const pf::Image &image)
{
    QPixmap pixmap = QPixmap::fromImage(image.uprightBitmap());
    // Without the ratio the pixmap would be drawn at its pixel size: 40 pixels at scale 2 are to
    // take up 20 points.
    pixmap.setDevicePixelRatio(image.scale());
    return pixmap;
}

// An empty name stands for no badge: the product is not a time-limited offer, or its render type
// is 0. Being sold out is checked first and wins over the offer's status.
QString badgeOf(const JurvanProduct &product)
{
    const auto *offer = dynamic_cast<const RenderableTimeLimitedBuyingProduct *>(&product);
    if (!offer || product.renderType() == 0)
        return {};
    return offer->isGroupProductSoldOut() ? CommercialCellView::SoldOutImageName
                                          : CommercialCellView::imageForStatus(offer->renderGroupStatus(), product.renderType());
}

std::vector<PaintedProduct> paintedProducts(const CommercialColumnRules::ProductList &products)
{
    // Static texts are prepared for the same scale that the frames are drawn at, so that the
    // layout made here can be used when painting.
    const QTransform scale = QTransform::fromScale(kScale, kScale);
    std::vector<PaintedProduct> painted;
    for (size_t i = 0; i < size_t(products.size()); ++i) {
        const JurvanProduct &product = *products.at(qsizetype(i));
        PaintedProduct row;
        row.name = QStaticText(product.renderName());
        // The width must be set before prepare, since it decides the line breaks. Starting at 100
        // points, the name ends at 318 of the row's 320.
        row.name.setTextWidth(218);
        row.name.prepare(scale, pf::Font::system(13));
        row.price = QStaticText(QStringLiteral("￥") + product.renderPrice().toText());
        row.price.prepare(scale, pf::Font::boldSystem(14));
        row.sold = QStaticText(QStringLiteral("成交 %1").arg(product.renderFinishTotal()));
        row.sold.prepare(scale, pf::Font::system(11));
        row.reviews = QStaticText(QStringLiteral("评价数 %1").arg(product.renderReviewCount()));
        row.reviews.prepare(scale, pf::Font::system(11));
        row.picture = QImage(QSize(75, 75) * kScale, QImage::Format_ARGB32_Premultiplied);
        // A plain colour stands in for the product picture, so this side never decodes anything.
        // The hue moves by 37 degrees a row and wraps, so row 10 gets 370 - 360 = 10. The bitmap
        // has 150 by 150 pixels, exactly its shown size at scale 2, so drawing it needs no
        // scaling.
        row.picture.fill(QColor::fromHsv(int(i * 37) % 360, 90, 220));
        row.picture.setDevicePixelRatio(kScale);
        const QString badge = badgeOf(product);
        if (!badge.isEmpty())
            row.badge = pixmapOf(UIImageThemes::imageWithCurrentThemeNamed(badge));
        painted.push_back(std::move(row));
    }
    return painted;
}

// Gives the view only the number of rows. The delegate takes everything it paints from the same
// vector by row number, so data() has nothing to answer. A valid parent gets 0 rows, which keeps
// the list flat.
class PaintedProductCount : public QAbstractListModel
{
public:
    explicit PaintedProductCount(const std::vector<PaintedProduct> &rows) : m_rows(rows) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &, int) const override { return {}; }

private:
    // A reference, not a copy: the vector must outlive the model and must not change while the
    // view uses it.
    const std::vector<PaintedProduct> &m_rows;
};

// Paints a row as the cell shows it: picture and badge, name, price, two statistics, hairline.
class PaintedProductDelegate : public QStyledItemDelegate
{
public:
    explicit PaintedProductDelegate(const std::vector<PaintedProduct> &rows) : m_rows(rows) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const PaintedProduct &row = m_rows.at(size_t(index.row()));
        const QRectF rect(option.rect);
        painter->fillRect(rect, Qt::white);
        painter->drawImage(rect.topLeft() + QPointF(15, 10), row.picture);
        if (!row.badge.isNull())
            painter->drawPixmap(rect.topLeft() + QPointF(10, 5), row.badge);
        // The left edge of all texts: 15 points of margin, the 75-point picture and a gap of 10.
        // The price sits 42 points below the name's top and the statistics 62.
        const QPointF text = rect.topLeft() + QPointF(100, 10);
        // The fonts here and below must be the ones that paintedProducts prepared the texts with.
        // With another font the static text would be laid out again while painting, and the list
        // side would no longer be the cheap baseline.
        painter->setFont(pf::Font::system(13));
        painter->setPen(pf::HexColor::fromRgb(0x313131));
        painter->drawStaticText(text, row.name);
        painter->setFont(pf::Font::boldSystem(14));
        painter->setPen(QColor(249, 135, 0));
        painter->drawStaticText(text + QPointF(0, 42), row.price);
        painter->setFont(pf::Font::system(11));
        painter->setPen(pf::HexColor::fromRgb(0x808080));
        painter->drawStaticText(text + QPointF(0, 62), row.sold);
        painter->drawStaticText(text + QPointF(75, 62), row.reviews);
        painter->fillRect(QRectF(0, rect.bottom() + 0.5, rect.width(), 0.5), m_line);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(kViewport.width(), kRowHeight);
    }

private:
    const std::vector<PaintedProduct> &m_rows;
    QColor m_line{0xE5, 0xE5, 0xE5};
};

void BM_CommerceColumnScroll(benchmark::State &state)
{
    // Marks the tip as already shown before the screen is made, so that it does not lie over the
    // rows.
    TooltipCellView::setHasShown(true, CommercialColumnViewController::TooltipKey);
    CommercialColumnViewController column(
        JurvanClip::fromDictionary(QJsonObject{{"clipId", 140}, {"name", QStringLiteral("县城好物")}, {"sub", 4}}));
    if (!loadWholeColumn(column)) {
        state.SkipWithError("the sample server's product column 140 did not load");
        return;
    }
    pf::TableView *table = column.tableView();
    // The flush carries out the pending layout at once, so its cost falls into the frame that
    // caused it and does not wait for the event loop.
    std::function<void(qreal)> scroll = [table](qreal y) {
        table->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    };
    // 464 / 4 = 116 points, more than one 95-point list row, so the list side has a new row to
    // paint in every step.
    const qreal step = qreal(kViewport.height()) / 4;
    const qreal maxOffset = table->maximumContentOffset().y();
    // Has to come before the timed frames, which would otherwise include pictures still arriving.
    bench::warmPictures(state, table, {kViewport, kScale, step, maxOffset, {}}, scroll,
                        [table] { return bench::picturesShown(*table); });

    // Made after all pages are loaded, so that both sides have the same products. The vector,
    // model and delegate are declared before the list that uses them and so are destroyed after
    // it.
    const std::vector<PaintedProduct> painted = paintedProducts(column.rules().products());
    PaintedProductCount model(painted);
    PaintedProductDelegate rowDelegate(painted);
    textlist::ListBaseline list(&model, &rowDelegate, kViewport);
    // Each side brings its own maximum offset, because the table's content and the list's need not
    // be equally high.
    const auto [frame, baselineFrame] = runPairedScrollFrames(
        state, {kViewport, kScale, step, 0, {}}, {table, maxOffset, scroll, &columnTimes},
        {list.view(), list.maximumOffset(), [&list](qreal y) { list.scrollTo(y); }, &listTimes});
    state.counters["products"] = double(column.rules().products().size());
    // Counts from the start of the program, so decodes during loading and the first pass are
    // included.
    state.counters["gui_thread_decodes"] = guiThreadDecodes.loadRelaxed();
    saveFrameIfAsked("COMMERCE_COLUMN_BENCH_FRAME", frame, table);
    saveFrameIfAsked("COMMERCE_COLUMN_BENCH_FRAME", baselineFrame, list.view());
}

// A fixed number of iterations keeps the 99th percentile on the same footing from run to run.
BENCHMARK(BM_CommerceColumnScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    // Lives until main returns, so the sample server is there for everything the benchmark loads.
    bench::SamplePortal portal;
    JurvanHttpClient::sharedClient().setValidHosts({});
    // Chosen before any screen is made, since the badges are looked up in the current theme.
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    // Taken here and captured by value, because inside the observer currentThread() is whichever
    // thread is decoding.
    QThread *guiThread = QThread::currentThread();
    pf::ImageDecoder::setObserver([guiThread](const QSize &, const QSize &) {
        decodes.ref();
        if (QThread::currentThread() == guiThread)
            guiThreadDecodes.ref();
    });

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Removed once the measuring is over, so the totals printed below no longer change.
    pf::ImageDecoder::setObserver({});
    // Either list is empty if a filter left the benchmark out or the column did not load; then no
    // ratio is printed.
    if (!columnTimes.ms.empty() && !listTimes.ms.empty()) {
        // Above 1 means that the column's frames take longer than the list view's.
        const double median = columnTimes.percentile(0.5) / listTimes.percentile(0.5);
        const double p99 = columnTimes.percentile(0.99) / listTimes.percentile(0.99);
        std::printf("\ncommerce column: median %.3f ms, p99 %.3f ms; QListView median %.3f ms, p99 %.3f ms\n",
                    columnTimes.percentile(0.5), columnTimes.percentile(0.99), listTimes.percentile(0.5),
                    listTimes.percentile(0.99));
        std::printf("ratios: median %.2f, p99 %.2f\n", median, p99);
        std::printf("pictures decoded: %d, on the GUI thread: %d\n", decodes.loadRelaxed(), guiThreadDecodes.loadRelaxed());
        bench::printRatio("commerce_column_scroll", median);
        bench::printRatio("commerce_column_scroll_p99", p99);
        // The share of all decodes that ran on the GUI thread: 3 of 600 would give 0.005. The
        // divisor is at least 1, so a run without any decode gives 0 and does not divide by zero.
        bench::printRatio("commerce_column_gui_thread_decodes",
                          double(guiThreadDecodes.loadRelaxed()) / qMax(1, decodes.loadRelaxed()));
    }
    return 0;
}
