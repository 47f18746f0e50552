// The 500 reviews of the sample server's benchmark product (8200: texts of several lengths and
// strips of one to six pictures), offscreen at scale 2: the table of the reviews screen
// (BuyerProductReviewsViewController, made by name as the product page makes it, its rows
// BuyerProductReviewsTableViewCell) beside a QListView whose delegate paints the same rows (the
// round avatar, name, time, "评分 " and stars, the text laid out once, the thumbnails already at
// their shown size), in the same run, the two sides' turns interleaved (runPairedScrollFrames).
// The screen pages through the footer until the server has no more, every thumbnail is shown
// once in a first pass, then both scroll from the top to the bottom a quarter screen per frame.
// Median and 99th-percentile frame over the list view's.

#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductReview.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Commerce/BuyerProductReviewsTableViewCell.h"
#include "ViewControllers/Commerce/BuyerProductReviewsViewController.h"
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

constexpr int kReviews = 500;
constexpr qreal kScale = 2;
constexpr qreal kInset = 10;
constexpr qreal kAvatar = 31;
constexpr qreal kThumbnail = 50;
constexpr qreal kThumbnailGap = 5;
const QString kProductId = QStringLiteral("8200");
// The reviews screen's table, measured once it shows.
QSize viewport(320, 504);

FrameTimes tableTimes;
FrameTimes listTimes;

// The list view's side: each row's texts laid out and pictures made before timing, as the
// table's records and heights are.
struct PaintedRow
{
    QStaticText name;
    QStaticText time;
    QStaticText text;
    qreal userLine = 0; // the avatar's height, or the name and rating lines' where taller
    qreal textTop = 0;
    int stars = 0;
    std::vector<QImage> thumbnails;
    int height = 0;
};

QImage filledPicture(QSizeF size, int hue, bool round)
{
    QImage picture((size * kScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(round ? QColor(Qt::transparent) : QColor::fromHsv(hue % 360, 110, 215));
    if (round) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor::fromHsv(hue % 360, 110, 215));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(picture.rect());
    }
    picture.setDevicePixelRatio(kScale);
    return picture;
}

QStaticText preparedText(const QString &text, const QFont &font, qreal width = -1)
{
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    if (width > 0)
        laid.setTextWidth(width);
    laid.prepare(QTransform::fromScale(kScale, kScale), font);
    return laid;
}

// Paints a row as the cell shows it: the avatar at the top left, name and time beside it, the
// rating below them, then the text and the strip of thumbnails, and the hairline at the bottom.
class PaintedRowDelegate : public QStyledItemDelegate
{
public:
    explicit PaintedRowDelegate(const std::vector<PaintedRow> &rows)
        : m_rows(rows), m_name(pf::Font::boldSystem(14)), m_small(pf::Font::system(12)),
          m_text(pf::Font::system(14)), m_rating(preparedText(QStringLiteral("评分 "), m_small)),
          m_star(starPixmap(QStringLiteral("star"))), m_lit(starPixmap(QStringLiteral("star_highlighted")))
    {
        m_avatar = filledPicture(QSizeF(kAvatar, kAvatar), 200, true);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const PaintedRow &row = m_rows.at(size_t(index.row()));
        const QRectF rect(option.rect);
        painter->fillRect(rect, Qt::white);
        const QPointF origin = rect.topLeft() + QPointF(kInset, kInset);
        painter->drawImage(origin + QPointF(0, std::round((row.userLine - kAvatar) / 2)), m_avatar);
        const qreal textsLeft = origin.x() + kAvatar + 8;
        painter->setFont(m_name);
        painter->setPen(QColor(0x33, 0x33, 0x33));
        painter->drawStaticText(QPointF(textsLeft, origin.y()), row.name);
        painter->setFont(m_small);
        painter->setPen(QColor(0x99, 0x99, 0x99));
        painter->drawStaticText(QPointF(rect.right() - kInset - row.time.size().width(), origin.y()), row.time);
        const qreal ratingTop = origin.y() + row.userLine - m_rating.size().height();
        painter->setPen(QColor(0x66, 0x66, 0x66));
        painter->drawStaticText(QPointF(textsLeft, ratingTop), m_rating);
        qreal x = textsLeft + m_rating.size().width() + 5;
        const QSizeF star = m_star.deviceIndependentSize();
        for (int i = 0; i < 5; ++i, x += star.width() + 5)
            painter->drawPixmap(QPointF(x, ratingTop + (m_rating.size().height() - star.height()) / 2),
                                i < row.stars ? m_lit : m_star);
        painter->setFont(m_text);
        painter->drawStaticText(QPointF(origin.x(), rect.top() + row.textTop), row.text);
        x = origin.x();
        const qreal stripTop = rect.bottom() + 1 - kInset - kThumbnail;
        for (const QImage &thumbnail : row.thumbnails) {
            painter->drawImage(QPointF(x, stripTop), thumbnail);
            x += kThumbnail + kThumbnailGap;
        }
        painter->fillRect(QRectF(0, rect.bottom() + 0.5, rect.width(), 0.5), QColor(0xC8, 0xC7, 0xCC));
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return QSize(viewport.width(), m_rows.at(size_t(index.row())).height);
    }

private:
    static QPixmap starPixmap(const QString &name)
    {
        const pf::Image image = UIImageThemes::imageWithCurrentThemeNamed(name);
        QPixmap pixmap = QPixmap::fromImage(image.uprightBitmap());
        pixmap.setDevicePixelRatio(image.scale());
        return pixmap;
    }

    const std::vector<PaintedRow> &m_rows;
    QFont m_name;
    QFont m_small;
    QFont m_text;
    QStaticText m_rating;
    QPixmap m_star;
    QPixmap m_lit;
    QImage m_avatar;
};

// The list view's rows from the screen's records, heights taken from the screen's table.
std::vector<PaintedRow> paintedRowsOf(BuyerProductReviewsViewController &screen)
{
    const QFont name = pf::Font::boldSystem(14);
    const QFont small = pf::Font::system(12);
    const QFont text = pf::Font::system(14);
    const qreal textWidth = viewport.width() - 2 * kInset;
    const QStaticText rating = preparedText(QStringLiteral("评分 "), small);
    std::vector<PaintedRow> rows;
    for (int i = 0; i < screen.list().count(); ++i) {
        const ProductReview &review = *screen.list().reviewAt(i);
        PaintedRow row;
        row.name = preparedText(review.creator ? review.creator->userName : QString(), name);
        row.time = preparedText(review.createTime.toString(QStringLiteral("yyyy-M-d")), small);
        row.text = preparedText(review.content, text, textWidth);
        row.userLine = std::max(kAvatar, std::ceil(row.name.size().height()) + std::ceil(rating.size().height()));
        row.textTop = kInset + row.userLine + 8;
        row.stars = review.rate;
        for (qsizetype k = 0; k < review.images.size(); ++k)
            row.thumbnails.push_back(filledPicture(QSizeF(kThumbnail, kThumbnail), int(i * 37 + k * 53), false));
        row.height = int(std::ceil(screen.tableViewHeightForRowAtIndexPath(screen.tableView(), pf::IndexPath(0, i))));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool settled(const BuyerProductReviewsViewController &screen)
{
    return !screen.isRefreshing() && !screen.isFetchingMore();
}

// The screen made by name as the product page makes it, pushed; answers it once every page has
// come through its load-more footer.
BuyerProductReviewsViewController *openEveryPage(JurvanNavigationController &stack)
{
    ScreenRequest request;
    request.className = BuyerProductReviewsViewController::ClassName;
    request.initializer = ScreenRequest::Initializer::WithProductId;
    request.argument = kProductId;
    auto *screen = qobject_cast<BuyerProductReviewsViewController *>(ScreenByName::make(request).release());
    if (!screen)
        return nullptr;
    stack.pushViewController(screen, false);
    waitUntil([screen] { return screen->list().count() > 0 && settled(*screen); }, 30000);
    while (!screen->list().paging().isNoMore() && screen->list().count() < kReviews) {
        const int before = screen->list().count();
        screen->refreshFooterDidTriggerRefresh(screen->tableFooterView());
        if (!waitUntil([&] { return screen->list().count() > before && settled(*screen); }, 30000))
            break;
    }
    waitUntil([screen] { return screen->tableView()->numberOfRowsInSection(0) == screen->list().count(); }, 30000);
    pf::LayoutScheduler::flush();
    return screen;
}

void BM_ProductReviewsScroll(benchmark::State &state)
{
    pf::Window window;
    auto *stack = new JurvanNavigationController(new pf::ViewController);
    window.setRootViewController(stack);
    window.makeKeyAndVisible();
    BuyerProductReviewsViewController *screen = openEveryPage(*stack);
    if (!screen || screen->tableView()->numberOfRowsInSection(0) < kReviews) {
        state.SkipWithError("the screen did not show the 500 reviews");
        return;
    }
    pf::TableView *table = screen->tableView();
    table->layoutIfNeeded();
    viewport = table->bounds().size().toSize();
    std::function<void(qreal)> scroll = [table](qreal y) {
        table->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    };
    const qreal step = qreal(viewport.height()) / 4;
    const qreal maxOffset = table->maximumContentOffset().y();
    bench::warmPictures(state, table, {viewport, kScale, step, maxOffset, {}}, scroll,
                        [table] { return bench::picturesShown(*table); });

    const std::vector<PaintedRow> painted = paintedRowsOf(*screen);
    bench::RowCountModel<PaintedRow> model(painted);
    PaintedRowDelegate rowDelegate(painted);
    textlist::ListBaseline list(&model, &rowDelegate, viewport, textlist::ListBaseline::Rows::Varying);
    const auto [frame, baselineFrame] = runPairedScrollFrames(
        state, {viewport, kScale, step, 0, {}}, {table, maxOffset, scroll, &tableTimes},
        {list.view(), list.maximumOffset(), [&list](qreal y) { list.scrollTo(y); }, &listTimes});
    state.counters["rows"] = double(table->numberOfRowsInSection(0));
    saveFrameIfAsked("PRODUCT_REVIEWS_BENCH_FRAME", frame, table);
    saveFrameIfAsked("PRODUCT_REVIEWS_BENCH_FRAME", baselineFrame, list.view());
    stack->popToRootViewController(false);
}

BENCHMARK(BM_ProductReviewsScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    bench::SamplePortal portal;
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printPairedFrames("review rows", tableTimes, "QListView", listTimes, "product_reviews_scroll",
                             "product_reviews_scroll_p99");
    return 0;
}
