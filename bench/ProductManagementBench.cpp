// Scrolls a seller's 1,000 products (ProductManagementViewController on shop 75000 of the local
// sample server, signed in as its owner, every page loaded through its own paging:
// ProductManagementTableViewCell rows with pictures, names, prices, counters and status icons)
// offscreen at scale 2, beside a QListView whose delegate paints the same rows (texts laid out once,
// pictures already at their shown size), the two sides' turns interleaved. Every eighth frame each
// side taps the row in the middle of its screen, which expands it to its five actions (the one
// expanded before closes). Every picture is shown once in a first pass; then both scroll a quarter
// screen per frame. Median and 99th-percentile frame over the list view's; no picture may be
// decoded on the GUI thread.

#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Seller/ProductManagement/ProductActionLabel.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementCellContent.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementTableViewCell.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementViewController.h"
#include "support/WaitUntil.h"
#include "AppResources.h"
#include "BenchSamplePortal.h"
#include "PairedFrameReport.h"
#include "ScrollFrames.h"
#include "TablePictures.h"
#include "TextListBaseline.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

using Cell = ProductManagementTableViewCell;

constexpr qreal kScale = 2;
const QSize kViewport(320, 464); // under the screen's 64-point bar and its 40-point sort bar
constexpr int kExpandEvery = 8;  // frames between two taps

FrameTimes screenTimes;
FrameTimes listTimes;

// The list with every page loaded, as a seller who scrolled to its end has it.
bool loadAllProducts(ProductManagementViewController &screen)
{
    auto shop = std::make_shared<JurvanShop>();
    shop->formId = QStringLiteral("75000");
    shop->onlinePaymentEnabled = true;
    screen.setShop(shop);
    screen.view()->setFrame(QRectF(0, 0, 320, 568));
    if (!waitUntil([&] { return !screen.isRefreshing() && !screen.list().products().isEmpty(); }, 30000))
        return false;
    while (!screen.list().isNoMore()) {
        const auto before = screen.list().products().size();
        screen.refreshFooterDidTriggerRefresh(screen.tableFooterView());
        if (!waitUntil([&] { return screen.list().products().size() > before && !screen.isFetchingMore(); }, 30000))
            return false;
    }
    screen.tableView()->reloadData();
    screen.tableView()->layoutIfNeeded();
    return true;
}

// The list side: each row's texts laid out once, its picture at its shown size, its icons.
struct PaintedProduct {
    QStaticText title, price, sold, finished, stock;
    QColor stockColor;
    QImage picture;
    QList<QPixmap> icons; // right to left, as the row places them
};

QPixmap themed(const QString &name)
{
    const pf::Image image = UIImageThemes::imageWithCurrentThemeNamed(name);
    QPixmap pixmap = QPixmap::fromImage(image.uprightBitmap());
    pixmap.setDevicePixelRatio(image.scale());
    return pixmap;
}

QStaticText prepared(const QString &text, const QFont &font)
{
    QStaticText laidOut(text);
    laidOut.prepare(QTransform::fromScale(kScale, kScale), font);
    return laidOut;
}

std::vector<PaintedProduct> paintedProducts(const ProductManagementRules::ProductList &products)
{
    const QPixmap pin = themed(QStringLiteral("icon_pin"));
    const QPixmap onSale = themed(QStringLiteral("icon_onSale"));
    const QPixmap coupon = themed(QStringLiteral("icon_coupon"));
    const QFont titleFont = pf::Font::boldSystem(13);
    std::vector<PaintedProduct> painted;
    for (qsizetype i = 0; i < products.size(); ++i) {
        const JurvanProduct &product = *products.at(i);
        const ProductManagementCellContent content = ProductManagementCellContent::of(product);
        PaintedProduct row;
        row.title = prepared(QFontMetricsF(titleFont).elidedText(product.name, Qt::ElideRight, 320 - 175), titleFont);
        row.price = prepared(content.price, pf::Font::boldSystem(14));
        row.sold = prepared(content.sold, pf::Font::system(11));
        row.finished = prepared(content.finished, pf::Font::system(11));
        row.stock = prepared(content.stock, pf::Font::system(11));
        row.stockColor = content.stockColor;
        row.picture = QImage(QSize(60, 60) * kScale, QImage::Format_ARGB32_Premultiplied);
        row.picture.fill(QColor::fromHsv(int(i * 37 % 360), 90, 220));
        row.picture.setDevicePixelRatio(kScale);
        if (content.groupProduct)
            row.icons.append(coupon);
        if (content.online)
            row.icons.append(onSale);
        if (content.pinned)
            row.icons.append(pin);
        painted.push_back(std::move(row));
    }
    return painted;
}

// Paints a row as the cell shows it: picture, name, price, the three counters, status icons,
// expand arrow, hairline; an expanded row also its five actions under the row.
class PaintedProductDelegate : public QStyledItemDelegate
{
public:
    explicit PaintedProductDelegate(const std::vector<PaintedProduct> &rows) : m_rows(rows)
    {
        for (const char *title : {"编辑", "推荐", "商品置顶", "上架", "发布"})
            m_actions.append(prepared(QString::fromUtf8(title), pf::Font::system(12)));
    }
    int expandedRow = -1;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const PaintedProduct &row = m_rows.at(size_t(index.row()));
        const QRectF rect(option.rect);
        painter->fillRect(rect, Qt::white);
        painter->drawImage(rect.topLeft() + QPointF(15, 10), row.picture);
        const QPointF text = rect.topLeft() + QPointF(85, 0);
        const qreal counterTop = 70 - m_counterHeight;
        painter->setFont(pf::Font::boldSystem(13));
        painter->setPen(QColor(0x43, 0x43, 0x43));
        painter->drawStaticText(text + QPointF(0, 10), row.title);
        painter->setFont(pf::Font::boldSystem(14));
        painter->setPen(QColor(0xF9, 0x87, 0x00));
        painter->drawStaticText(text + QPointF(0, counterTop - 5 - m_priceHeight), row.price);
        painter->setFont(pf::Font::system(11));
        painter->setPen(ProductManagementCellContent::StockColor);
        painter->drawStaticText(text + QPointF(0, counterTop), row.sold);
        painter->drawStaticText(text + QPointF(65, counterTop), row.finished);
        painter->setPen(row.stockColor);
        painter->drawStaticText(text + QPointF(130, counterTop), row.stock);
        qreal iconLeft = rect.right() - 10 - 20;
        for (const QPixmap &icon : row.icons) {
            painter->drawPixmap(QRectF(iconLeft, rect.top() + 10 + m_titleHeight / 2 - 10, 20, 20), icon, icon.rect());
            iconLeft -= 25;
        }
        painter->drawPixmap(QRectF(rect.right() - 12 - 15, rect.top() + 62.5, 12, 7.5), m_arrow, m_arrow.rect());
        if (index.row() == expandedRow)
            paintActions(painter, rect);
        painter->fillRect(QRectF(15, rect.bottom() + 0.5, rect.width() - 15, 0.5), m_line);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return QSize(kViewport.width(), int(index.row() == expandedRow ? Cell::kExpandedHeight : Cell::kHeight));
    }

private:
    void paintActions(QPainter *painter, const QRectF &rect) const
    {
        const qreal top = rect.top() + Cell::kHeight;
        const qreal step = rect.width() / 5;
        painter->fillRect(QRectF(rect.left(), top, rect.width(), 0.5), QColor(0xDC, 0xDC, 0xDC));
        painter->setFont(pf::Font::system(12));
        painter->setPen(ProductActionLabel::EnabledColor);
        for (int i = 0; i < m_actions.size(); ++i) {
            const QSizeF size = m_actions.at(i).size();
            painter->drawStaticText(QPointF(rect.left() + i * step + (step - size.width()) / 2, top + (40 - size.height()) / 2),
                                    m_actions.at(i));
            if (i > 0)
                painter->fillRect(QRectF(rect.left() + i * step, top, 0.5, 40), QColor(0xEE, 0xEE, 0xEE));
        }
    }

    const std::vector<PaintedProduct> &m_rows;
    QList<QStaticText> m_actions;
    QPixmap m_arrow = themed(QStringLiteral("product_cell_expand"));
    qreal m_titleHeight = QFontMetricsF(pf::Font::boldSystem(13)).height();
    qreal m_priceHeight = QFontMetricsF(pf::Font::boldSystem(14)).height();
    qreal m_counterHeight = QFontMetricsF(pf::Font::system(11)).height();
    QColor m_line{0xE5, 0xE5, 0xE5};
};

void BM_ProductManagementScroll(benchmark::State &state)
{
    ProductManagementViewController screen;
    if (!loadAllProducts(screen)) {
        state.SkipWithError("the sample server's shop 75000 did not list its products");
        return;
    }
    pf::TableView *table = screen.tableView();
    std::function<void(qreal)> scroll = [table](qreal y) {
        table->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    };
    const qreal step = qreal(kViewport.height()) / 4;
    const qreal maxOffset = table->maximumContentOffset().y();
    bench::warmPictures(state, table, {kViewport, kScale, step, maxOffset, {}}, scroll,
                        [table] { return bench::picturesShown(*table); });

    // Taps take effect at once: the frame holds the expansion, not the first step of its animation.
    pf::AnimationDriver::setCompletesImmediately(true);
    // The screen's frame starts with what the event loop has for it, as an app's frame does: a
    // folded row's cell goes back to the table's pool there once its fade has ended. (The list
    // view lays itself out again in its tap frame, below.)
    int screenFrame = 0;
    std::function<void(qreal)> scrollAndTap = [&](qreal y) {
        QCoreApplication::processEvents();
        scroll(y);
        if (++screenFrame % kExpandEvery == 0) {
            const QPointF middle(160, table->contentOffset().y() + kViewport.height() / 2.0);
            screen.tableViewDidSelectRowAtIndexPath(table, table->indexPathForRowAtPoint(middle));
            pf::LayoutScheduler::flush();
        }
    };

    const std::vector<PaintedProduct> painted = paintedProducts(screen.list().products());
    bench::RowCountModel<PaintedProduct> model(painted);
    PaintedProductDelegate rowDelegate(painted);
    textlist::ListBaseline list(&model, &rowDelegate, kViewport, textlist::ListBaseline::Rows::Varying);
    int listFrame = 0;
    std::function<void(qreal)> listScrollAndTap = [&](qreal y) {
        list.scrollTo(y);
        if (++listFrame % kExpandEvery == 0) {
            const int row = list.view()->indexAt(QPoint(160, kViewport.height() / 2)).row();
            rowDelegate.expandedRow = row == rowDelegate.expandedRow ? -1 : row;
            list.view()->doItemsLayout();
        }
    };
    const auto [frame, baselineFrame] = runPairedScrollFrames(
        state, {kViewport, kScale, step, 0, {}}, {table, maxOffset, scrollAndTap, &screenTimes},
        {list.view(), list.maximumOffset(), listScrollAndTap, &listTimes});
    pf::AnimationDriver::setCompletesImmediately(false);
    state.counters["products"] = double(screen.list().products().size());
    saveFrameIfAsked("PRODUCT_MANAGEMENT_BENCH_FRAME", frame, table);
    saveFrameIfAsked("PRODUCT_MANAGEMENT_BENCH_FRAME", baselineFrame, list.view());
}

BENCHMARK(BM_ProductManagementScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    bench::SamplePortal portal;
    JurvanHttpClient::sharedClient().setValidHosts({});
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    if (!bench::SamplePortal::signIn(QStringLiteral("laochen"))) {
        std::fprintf(stderr, "the sample account laochen could not sign in\n");
        return 1;
    }
    const bench::DecodeCount decodes;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printPairedFrames("product management list", screenTimes, "QListView with a delegate", listTimes,
                             "product_management_scroll", "product_management_scroll_p99");
    decodes.print("product_management_gui_thread_decodes");
    return 0;
}
