// The buyer's order list (PlacedOrderManagementViewController, made by name as the user home
// makes it) of the benchmark's account, laochen's 500 orders (one to three product lines with
// pictures, the amount line and the action buttons of five statuses), offscreen at scale 2,
// beside a QListView whose delegate paints the same sections (the shop line, up to two product
// lines with their thumbnails, the amount and the action line with its capsule buttons, texts
// laid out once), in the same run, the two sides' turns interleaved (runPairedScrollFrames).
// The list pages through its footer until the server has no more, every picture is shown once in
// a first pass, then both scroll from the top to the bottom a quarter screen per frame.
// Median and 99th-percentile frame over the list view's.

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/ProductInfo.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Payment/OrderManagementRules.h"
#include "ViewControllers/Payment/PlacedOrderManagementViewController.h"
#include "ViewControllers/Payment/ProductsAmountTableViewCell.h"
#include "support/WaitUntil.h"
#include "AppResources.h"
#include "BenchResult.h"
#include "BenchSamplePortal.h"
#include "PairedFrameReport.h"
#include "ScrollFrames.h"
#include "TablePictures.h"
#include "TextListBaseline.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Both the point where paging may stop and the least number of sections the benchmark accepts.
constexpr int kOrders = 500;
constexpr qreal kScale = 2;
constexpr qreal kInset = 10;
constexpr qreal kThumbnail = 50;
constexpr qreal kHeaderRow = 30;
// The 50-point thumbnail with an inset of 10 above and below.
constexpr qreal kProductRow = 70;
constexpr qreal kAmountRow = 20;
constexpr qreal kFooterRow = 45;
constexpr qreal kSectionGap = 10; // the 1-point header and the 9-point footer of each section
// Only a starting value: the benchmark replaces it with the table's real size before the list view
// is built, and sizeHint() reads its width from here.
QSize viewport(320, 463);

// Kept at file scope because the benchmark fills them through pointers and main prints them after
// the run.
FrameTimes tableTimes;
FrameTimes listTimes;

struct PaintedProduct
{
    QStaticText name;
    QStaticText price;
    // Empty on an order's second line; the status is shown once, beside the first product.
    QStaticText status;
    QImage thumbnail;
};

// One order as the list view paints it, texts and pictures made before timing.
struct PaintedRow
{
    QStaticText shop;
    std::vector<PaintedProduct> products;
    QStaticText amount;
    QStaticText notice;
    std::vector<QStaticText> buttons;
    // Worked out once in paintedRowsOf(), so sizeHint() is a mere lookup.
    int height = 0;
};

// Lays a text out ahead of time for the given font. With the default width of -1 it gets no
// wrapping width; a positive width wraps it.
QStaticText preparedText(const QString &text, const QFont &font, qreal width = -1)
{
    QStaticText laid(text);
    // By default QStaticText guesses whether a text is rich text; fixing it to plain keeps a shop
    // or product name with angle brackets as it is written.
    laid.setTextFormat(Qt::PlainText);
    if (width > 0)
        laid.setTextWidth(width);
    // Comes last, since changing the width or format afterwards would discard the layout. Scale
    // and font must be those of the later painting for it to be reused.
    laid.prepare(QTransform::fromScale(kScale, kScale), font);
    return laid;
}

// A flat picture of 100 by 100 pixels that counts as 50 points. The caller's hue keeps growing, so
// it is wrapped here: 370 becomes 10.
QImage filledPicture(int hue)
{
    QImage picture((QSizeF(kThumbnail, kThumbnail) * kScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor::fromHsv(hue % 360, 110, 215));
    picture.setDevicePixelRatio(kScale);
    return picture;
}

// Paints a whole order section as one row, moving a running y down through shop line, products,
// amount and action line. The steps must add up to the height computed in paintedRowsOf(), and
// each font must equal the one its text was prepared with there. The rows are held by reference
// and must outlive the delegate.
class PaintedRowDelegate : public QStyledItemDelegate
{
public:
    explicit PaintedRowDelegate(const std::vector<PaintedRow> &rows)
        : m_rows(rows), m_bold(pf::Font::boldSystem(12)), m_text(pf::Font::system(13)),
          m_boldText(pf::Font::boldSystem(13)), m_button(pf::Font::system(13))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const PaintedRow &row = m_rows.at(size_t(index.row()));
        const QRectF rect(option.rect);
        // Grey goes over the whole row first; the white laid on top leaves 1 point free above and
        // 9 below, which is the gap between sections.
        painter->fillRect(rect, QColor(0xF0, 0xF0, 0xF0));
        qreal y = rect.top() + 1;
        painter->fillRect(QRectF(rect.left(), y, rect.width(), rect.height() - kSectionGap), Qt::white);
        painter->setFont(m_bold);
        painter->setPen(QColor(0x66, 0x66, 0x66));
        painter->fillRect(QRectF(rect.left() + kInset, y + 8, 16, 16), QColor(0xF9, 0x87, 0x00));
        painter->drawStaticText(QPointF(rect.left() + kInset + 24, y + 8), row.shop);
        hairline(painter, rect, y + kHeaderRow);
        y += kHeaderRow;
        for (const PaintedProduct &product : row.products) {
            painter->drawImage(QPointF(rect.left() + kInset, y + kInset), product.thumbnail);
            const qreal left = rect.left() + kInset + 60;
            painter->setFont(m_text);
            painter->drawStaticText(QPointF(left, y + kInset), product.name);
            // Placed from the bottom: the text's lower edge ends 10 points above the end of the
            // product row, whatever its height.
            painter->drawStaticText(QPointF(left, y + kProductRow - kInset - product.price.size().height()), product.price);
            painter->setFont(m_boldText);
            // Prepared texts carry no alignment, so the right edge is met by subtracting the
            // measured width. An empty status has nothing to draw.
            painter->drawStaticText(QPointF(rect.right() - kInset - product.status.size().width(), y + kInset), product.status);
            y += kProductRow;
        }
        hairline(painter, rect, y);
        painter->setFont(m_bold);
        painter->setPen(QColor(0x33, 0x33, 0x33));
        painter->drawStaticText(QPointF(rect.right() - 8 - row.amount.size().width(), y), row.amount);
        y += kAmountRow;
        hairline(painter, rect, y);
        // Starts exactly at y, while the hairline above ends there, so this fill does not cover
        // the line.
        painter->fillRect(QRectF(rect.left(), y, rect.width(), kFooterRow), QColor(251, 251, 251));
        painter->setPen(QColor(0x99, 0x99, 0x99));
        // Drawn with m_bold still set from the amount line, the font the notice was prepared in;
        // the button font must therefore not be set before this.
        painter->drawStaticText(QPointF(rect.left() + kInset, y + (kFooterRow - row.notice.size().height()) / 2), row.notice);
        qreal x = rect.right() - kInset;
        // Only the round capsule ends need smoothing. It is switched off again below because the
        // view uses one painter for all its rows.
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setFont(m_button);
        // Runs backwards from the right edge, so the last button is the rightmost and the reading
        // order is kept. In a row 320 wide the last capsule spans 250 to 310 and the one before it
        // 180 to 240.
        for (auto it = row.buttons.rbegin(); it != row.buttons.rend(); ++it) {
            const QRectF capsule(x - 60, y + 10, 60, 25);
            painter->setPen(QColor(0xF9, 0x87, 0x00));
            painter->drawRoundedRect(capsule, 12.5, 12.5);
            // Half the text's size taken off the capsule's centre gives the top-left corner that
            // drawStaticText expects.
            painter->drawStaticText(capsule.center() - QPointF(it->size().width(), it->size().height()) / 2, *it);
            x -= 70;
        }
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return QSize(viewport.width(), m_rows.at(size_t(index.row())).height);
    }

private:
    static void hairline(QPainter *painter, const QRectF &rect, qreal y)
    {
        // Half a point is one device pixel at scale 2. The line lies just above y, so whatever is
        // filled from y downwards leaves it visible.
        painter->fillRect(QRectF(rect.left(), y - 0.5, rect.width(), 0.5), QColor(0xC8, 0xC7, 0xCC));
    }

    const std::vector<PaintedRow> &m_rows;
    QFont m_bold;
    QFont m_text;
    QFont m_boldText;
    QFont m_button;
};

// The list view's rows from the screen's orders, as the screen shows them.
std::vector<PaintedRow> paintedRowsOf(const PlacedOrderManagementViewController &screen)
{
    // These must stay equal to the delegate's own fonts; a difference would not show as an error,
    // but the texts would be laid out again inside the timed frames.
    const QFont bold = pf::Font::boldSystem(12);
    const QFont text = pf::Font::system(13);
    const QFont boldText = pf::Font::boldSystem(13);
    std::vector<PaintedRow> rows;
    // Runs on across orders instead of restarting, so neighbouring thumbnails differ in colour
    // between sections too.
    int hue = 0;
    for (const auto &order : screen.rules().orders()) {
        PaintedRow row;
        // An order without an item still gets its row, with an empty shop line, so rows and orders
        // stay one to one.
        row.shop = preparedText(order->item ? order->item->title : QString(), bold);
        const auto lines = order->amountedProductInfos();
        // No more than two lines are painted, however many the order has. The amount below is
        // computed from the order itself, not from these lines.
        for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 2); ++i) {
            const ProductInfo &line = *lines.at(i);
            PaintedProduct product;
            product.name = preparedText(line.name, text, 150);
            product.price = preparedText(QStringLiteral("%1元 x%2").arg(line.price).arg(order->productAmount.value(line.productId)), text);
            product.status = preparedText(i == 0 ? order->statusMessage : QString(), boldText);
            product.thumbnail = filledPicture(hue += 37);
            row.products.push_back(std::move(product));
        }
        row.amount = preparedText(ProductsAmountTableViewCell::textWithAmount(qint32(OrderManagementRules::quantitySum(*order)),
                                                                              OrderManagementRules::buyerTotal(*order)),
                                  bold);
        // Wraps at 140 points, so it ends by 150 and stays clear of two capsules, the left one of
        // which starts at 180.
        row.notice = preparedText(order->notice, bold, 140);
        for (const OrderActionItem &item : order->statusItemsForBuyerActor(nullptr))
            row.buttons.push_back(preparedText(item.title, text));
        // Must mirror the steps of paint(): one product gives 10 + 30 + 70 + 20 + 45 = 175 points,
        // two give 245.
        row.height = int(kSectionGap + kHeaderRow + kProductRow * qreal(row.products.size()) + kAmountRow + kFooterRow);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Neither a refresh nor a further page is under way, so the next page may be asked for.
bool settled(const PlacedOrderManagementViewController &screen)
{
    return !screen.isRefreshing() && !screen.isFetchingMore();
}

// The list made by name as the user home makes it, pushed; answers it once every page has come
// through its load-more footer.
PlacedOrderManagementViewController *openEveryPage(JurvanNavigationController &stack)
{
    auto *screen = qobject_cast<PlacedOrderManagementViewController *>(
        ScreenByName::make(QStringLiteral("PlacedOrderManagementViewController")).release());
    // Covers both a name that made nothing and an object of another class; the caller then skips
    // the benchmark.
    if (!screen)
        return nullptr;
    stack.pushViewController(screen, false);
    // The result is not looked at here: if no orders arrive, the caller's count of sections
    // catches it.
    waitUntil([screen] { return screen->rules().count() > 0 && settled(*screen); }, 30000);
    while (!screen->isNoMore() && screen->rules().count() < kOrders) {
        const int before = screen->rules().count();
        screen->refreshFooterDidTriggerRefresh(screen->tableFooterView());
        // Growth alone is not enough: the fetch must also be over before the footer is triggered
        // again. A wait that fails leaves the loop with what has been loaded so far.
        if (!waitUntil([&] { return screen->rules().count() > before && settled(*screen); }, 30000))
            break;
    }
    // Brings the table's layout up to date before the caller counts its sections.
    pf::LayoutScheduler::flush();
    return screen;
}

void BM_OrderListScroll(benchmark::State &state)
{
    pf::Window window;
    auto *stack = new JurvanNavigationController(new pf::ViewController);
    window.setRootViewController(stack);
    window.makeKeyAndVisible();
    PlacedOrderManagementViewController *screen = openEveryPage(*stack);
    // The null check has to stand first, as the second half uses the screen. Each order is a
    // section of its own, so a short count means that paging ended early.
    if (!screen || screen->tableView()->numberOfSections() < kOrders) {
        state.SkipWithError("the list did not show the 500 orders");
        return;
    }
    pf::TableView *table = screen->tableView();
    table->layoutIfNeeded();
    // Read after the layout and before anything that depends on it: the scroll step, the warm-up,
    // the delegate's row width and the list view's size.
    viewport = table->bounds().size().toSize();
    std::function<void(qreal)> scroll = [table](qreal y) {
        table->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    };
    // A height of 463 points, for example, gives steps of 115.75, less than the shortest section
    // with a product.
    const qreal step = qreal(viewport.height()) / 4;
    const qreal maxOffset = table->maximumContentOffset().y();
    // Goes through the list once untimed, so that the first loading of pictures does not count as
    // scrolling.
    bench::warmPictures(state, table, {viewport, kScale, step, maxOffset, {}}, scroll,
                        [table] { return bench::picturesShown(*table); });

    // Declared before the model, the delegate and the list, which refer to it or to each other and
    // so are destroyed first.
    const std::vector<PaintedRow> painted = paintedRowsOf(*screen);
    bench::RowCountModel<PaintedRow> model(painted);
    PaintedRowDelegate rowDelegate(painted);
    // Rows differ in height with the number of product lines, so the list view cannot assume one
    // height for all.
    textlist::ListBaseline list(&model, &rowDelegate, viewport, textlist::ListBaseline::Rows::Varying);
    // Each side brings its own end of scrolling, because the two contents need not be equally
    // high.
    const auto [frame, baselineFrame] = runPairedScrollFrames(
        state, {viewport, kScale, step, 0, {}}, {table, maxOffset, scroll, &tableTimes},
        {list.view(), list.maximumOffset(), [&list](qreal y) { list.scrollTo(y); }, &listTimes});
    state.counters["orders"] = double(table->numberOfSections());
    saveFrameIfAsked("ORDER_LIST_BENCH_FRAME", frame, table);
    saveFrameIfAsked("ORDER_LIST_BENCH_FRAME", baselineFrame, list.view());
    // Only after the last use of table, which belongs to the screen being popped.
    stack->popToRootViewController(false);
}

// A fixed count keeps the number of iterations behind the percentiles the same on every machine.
BENCHMARK(BM_OrderListScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must precede QApplication, which picks its platform plugin when constructed; a value set by
    // the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    // A local of main, so it stays alive until the benchmarks have run and the results are
    // printed.
    bench::SamplePortal portal;
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    // Without the account there are no orders to page through, so the program ends here with 1
    // before any benchmark starts.
    if (!bench::SamplePortal::signIn(QStringLiteral("laochen"))) {
        std::fprintf(stderr, "OrderListBench: signing in failed\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printPairedFrames("order sections", tableTimes, "QListView", listTimes, "order_list_scroll",
                             "order_list_scroll_p99");
    return 0;
}
