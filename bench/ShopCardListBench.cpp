// Scrolls 500 shop cards (JurvanFormShopCell in the list rows' Brief style: a round picture from
// the local sample server, title, memo on one or two lines, opening hours, coupon and member marks,
// the phone with its call count) in a pf::TableView, offscreen at scale 2, beside a QListView whose
// delegate paints the same rows (texts laid out once, the round pictures already at their shown
// size), the two sides' turns interleaved (runPairedScrollFrames). Every picture is shown once in
// a first pass; then both scroll a quarter screen per frame. Median and 99th-percentile frame over
// the list view's.

#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"
#include "ViewControllers/Shop/JurvanFormShopRowCell.h"
#include "support/WaitUntil.h"
#include "AppResources.h"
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
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kShops = 500;
constexpr qreal kScale = 2;
// The width is repeated as the literal 320 in paintedShops, so the two must change together or the
// memos wrap at a different width from the rows they are painted in.
const QSize kViewport(320, 548);
const QString kRowIdentifier = QStringLiteral("shop");

// Both are globals because the benchmark function cannot return its samples: the paired run fills
// them and main reads them once the benchmarks have finished.
FrameTimes tableTimes;
FrameTimes listTimes;

using ShopList = std::vector<std::shared_ptr<JurvanShop>>;

// Shops of every kind the lists show: with and without a phone, short and wrapping memos, calls
// from none to past 9999, coupons and membership.
ShopList makeShops()
{
    static const QString names[] = {QStringLiteral("溪口早餐铺"), QStringLiteral("桂花巷手工面馆"),
                                    QStringLiteral("云溪鲜果行"), QStringLiteral("南山单车修理"),
                                    QStringLiteral("滨河家政服务"), QStringLiteral("河畔花艺工作室")};
    static const QString memos[] = {QStringLiteral("现磨豆浆、手工包子，每天六点开门。"),
                                    QStringLiteral("鲜花包月、婚礼布置、节日花束预订，城区两小时内送达，另有干花和绿植的养护课程。"),
                                    QStringLiteral("祖传骨汤米粉"), QString()};
    ShopList shops;
    for (int i = 0; i < kShops; ++i) {
        auto shop = std::make_shared<JurvanShop>();
        shop->formId = QString::number(70000 + i);
        shop->title = QStringLiteral("%1 %2号店").arg(names[i % 6]).arg(i + 1);
        // Every fourth shop gets a null memo. Names repeat every 6 rows and memos every 4, so a
        // pairing comes back only after 12 rows.
        shop->memo = memos[i % 4];
        shop->openTime = i % 5 == 0 ? QString() : QStringLiteral("08:00");
        shop->closeTime = i % 5 == 0 ? QString() : QStringLiteral("21:00");
        // The number runs from 100 to 599, so no two shops share an image id and the table cannot
        // serve one row's picture for another.
        shop->imageId = QStringLiteral("shop.640.480.0.%1").arg(100 + i);
        // 37 and 13 share no factor, so the first case is met exactly when i is a multiple of 13
        // (0, 13, 26 and so on). The others cycle below 200: i = 30 gives 210 % 200 = 10, and i =
        // 200 gives 0.
        shop->times = QString::number((i * 37) % 13 == 0 ? 12000 : (i * 7) % 200);
        shop->couponNumber = i % 3 == 0 ? 2 : 0;
        shop->memberFunctionOpened = i % 4 == 0;
        // Rows 0, 7, 14 and so on are given no owner, and so no number to call.
        if (i % 7 != 0) {
            shop->owner = std::make_shared<JurvanFormContact>();
            shop->owner->tel = QStringLiteral("139000%1").arg(10000 + i);
        }
        shops.push_back(shop);
    }
    return shops;
}

// The table side: one card per row, heights from the shops alone.
class ShopRows : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    explicit ShopRows(const ShopList &shops) : m_shops(shops)
    {
        // Heights are worked out once here, in shop order, so a height query while scrolling is
        // only a lookup and an index means the same row in both vectors.
        for (const auto &shop : shops)
            m_heights.push_back(JurvanFormShopCell::heightForForm(*shop, kViewport.width()));
    }
    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(m_shops.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &path) override
    {
        // The cast relies on kRowIdentifier being used for this one cell class; registering
        // another class under it would make the cast invalid. A null result means there is no cell
        // to reuse, and a new one is made.
        auto *cell = static_cast<JurvanFormShopRowCell *>(table->dequeueReusableCell(kRowIdentifier));
        if (!cell)
            cell = new JurvanFormShopRowCell(JurvanShopCell::Brief, kRowIdentifier);
        // Runs for new and reused cells alike, since a reused one still carries the shop of the
        // row it showed before.
        cell->card()->setForm(m_shops.at(size_t(path.row())));
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &path) override
    {
        return m_heights.at(size_t(path.row()));
    }
    qreal height(int row) const { return m_heights.at(size_t(row)); }

private:
    // Only a reference is kept, so the list must outlive this object and keep its size and order,
    // which m_heights mirrors.
    const ShopList &m_shops;
    std::vector<qreal> m_heights;
};

// The list side: each row's texts laid out once and its round picture made at its shown size.
struct PaintedShop {
    QStaticText title, memo, hours, calls;
    QImage picture;
    QPixmap mark;
    bool phone = false;
    int height = 0;
};

QImage roundPicture(int hue)
{
    QImage picture(QSize(60, 60) * kScale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so the corners outside the disc would show noise
    // without this.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(skinColor(SkinPalette::k));
    painter.drawEllipse(QRectF(0, 0, 60, 60));
    // The modulo keeps the hue in the range fromHsv accepts: row 10 passes 370 and gets hue 10.
    painter.setBrush(QColor::fromHsv(hue % 360, 110, 215));
    // Inset by half a point on each side, this disc leaves a ring of the first one visible, one
    // pixel wide at scale 2.
    painter.drawEllipse(QRectF(0.5, 0.5, 59, 59));
    painter.end();
    // Set after painting because QPainter applies an image's ratio by itself: set earlier, it
    // would multiply with the explicit scale to 4, and the 60-point disc would need 240 pixels in
    // a 120-pixel image.
    picture.setDevicePixelRatio(kScale);
    return picture;
}

QPixmap pixmapOf(const pf::Image &image)
{
    QPixmap pixmap = QPixmap::fromImage(image.uprightBitmap());
    pixmap.setDevicePixelRatio(image.scale());
    return pixmap;
}

std::vector<PaintedShop> paintedShops(const ShopList &shops, const ShopRows &rows)
{
    // QStaticText keeps its layout for the font and transform given to prepare. The fonts below
    // must therefore match those set in PaintedShopDelegate::paint, or the text is laid out again
    // inside a timed frame.
    const QTransform scale = QTransform::fromScale(kScale, kScale);
    std::vector<PaintedShop> painted;
    for (size_t i = 0; i < shops.size(); ++i) {
        const JurvanShop &shop = *shops[i];
        PaintedShop row;
        row.phone = JurvanFormShopCell::showsPhone(shop);
        // Takes off both 10-point margins and the 67 points from the content's left edge to the
        // text: 233 points, or 183 beside a phone. The text starts at 77, so it ends at 260, 10
        // points before the phone button at 270.
        const qreal textWidth = 320 - 20 - 67 - (row.phone ? 50 : 0);
        row.title = QStaticText(shop.title);
        row.title.prepare(scale, pf::Font::boldSystem(17));
        row.memo = QStaticText(shop.memo);
        row.memo.setTextWidth(textWidth);
        row.memo.prepare(scale, pf::Font::system(12));
        row.hours = QStaticText(shop.shopHours());
        row.hours.prepare(scale, pf::Font::boldSystem(12));
        row.calls = QStaticText(row.phone ? JurvanFormShopCell::timesStringWithTimes(shop.times) : QString());
        row.calls.prepare(scale, pf::Font::boldSystem(9));
        row.picture = roundPicture(int(i) * 37);
        row.mark = pixmapOf(JurvanFormShopCell::leftIndicatorImageWithForm(shop));
        // Taken from the table's own heights, so both sides scroll through content of nearly the
        // same length; the conversion drops any fraction of a point.
        row.height = int(rows.height(int(i)));
        painted.push_back(std::move(row));
    }
    return painted;
}

// Paints a row as the card shows it: picture, marks and title, memo, hours, phone and caption,
// and the bottom hairline.
class PaintedShopDelegate : public QStyledItemDelegate
{
public:
    // The icon and colours are looked up once here, which keeps the lookups out of the painting.
    // They stay those of the theme in force at construction.
    explicit PaintedShopDelegate(const std::vector<PaintedShop> &rows)
        : m_rows(rows), m_phone(pixmapOf(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_phone_store")))),
          m_dark(skinColor(SkinPalette::a)), m_grey(skinColor(SkinPalette::b)), m_line(skinColor(SkinPalette::k))
    {
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const PaintedShop &row = m_rows.at(size_t(index.row()));
        const QRectF rect(option.rect);
        painter->fillRect(rect, Qt::white);
        const QPointF content = rect.topLeft() + QPointF(10, 10);
        painter->drawImage(content, row.picture);
        qreal titleX = content.x() + 67;
        if (!row.mark.isNull()) {
            painter->drawPixmap(QPointF(titleX, content.y()), row.mark);
            // QPixmap::width() counts pixels, so it is divided to get points: a mark 40 pixels
            // wide moves the title by 20 + 2 = 22. This expects the mark's pixel ratio to equal
            // kScale.
            titleX += row.mark.width() / kScale + 2;
        }
        painter->setFont(pf::Font::boldSystem(17));
        painter->setPen(m_dark);
        painter->drawStaticText(QPointF(titleX, content.y() - 3), row.title);
        painter->setFont(pf::Font::system(12));
        painter->setPen(m_grey);
        painter->drawStaticText(content + QPointF(67, 21), row.memo);
        painter->setFont(pf::Font::boldSystem(12));
        // Measured from the bottom edge, so the hours keep their place whether the memo above
        // takes one line, two or none.
        painter->drawStaticText(QPointF(content.x() + 67, rect.bottom() - 27), row.hours);
        if (row.phone) {
            const QPointF button(rect.right() - 50, rect.center().y() - 15);
            painter->drawPixmap(button + QPointF(14, 4), m_phone);
            painter->setFont(pf::Font::boldSystem(9));
            painter->drawStaticText(button + QPointF(2, 34), row.calls);
        }
        painter->fillRect(QRectF(10, rect.bottom() + 0.5, rect.width() - 10, 0.5), m_line);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return QSize(kViewport.width(), m_rows.at(size_t(index.row())).height);
    }

private:
    const std::vector<PaintedShop> &m_rows;
    QPixmap m_phone;
    QColor m_dark, m_grey, m_line;
};

void BM_ShopCardListScroll(benchmark::State &state)
{
    const ShopList shops = makeShops();
    // The table works with pointers to this object, and it in turn refers to shops; the order of
    // declaration destroys the table first and the shops last.
    ShopRows rows(shops);
    pf::TableView table{QRectF(QPointF(), QSizeF(kViewport))};
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    table.layoutIfNeeded();
    std::function<void(qreal)> scroll = [&table](qreal y) {
        table.setContentOffset(QPointF(0, y));
        // Runs the pending layout at once, so its cost falls in the frame that scrolled and the
        // cells are in place before they are drawn.
        pf::LayoutScheduler::flush();
    };
    // 548 / 4 = 137 points a frame, so successive frames share three quarters of their content.
    const qreal step = qreal(kViewport.height()) / 4;
    const qreal maxOffset = table.maximumContentOffset().y();
    // Loading would otherwise fall in the table's timed frames, while the list has its pictures
    // ready made. The check passed in speaks only for the cells visible at the moment it is
    // called.
    bench::warmPictures(state, &table, {kViewport, kScale, step, maxOffset, {}}, scroll,
                        [&table] { return bench::picturesShown(table); });

    // The model and the delegate both refer to this vector, so it has to stay alive and unchanged
    // until the list is gone.
    const std::vector<PaintedShop> painted = paintedShops(shops, rows);
    bench::RowCountModel<PaintedShop> model(painted);
    PaintedShopDelegate rowDelegate(painted);
    textlist::ListBaseline list(&model, &rowDelegate, kViewport, textlist::ListBaseline::Rows::Varying);
    // The shared settings carry 0 where the warm-up passed maxOffset, as each side brings its own
    // limit, scroll function and store for its times.
    const auto [frame, baselineFrame] = runPairedScrollFrames(
        state, {kViewport, kScale, step, 0, {}}, {&table, maxOffset, scroll, &tableTimes},
        {list.view(), list.maximumOffset(), [&list](qreal y) { list.scrollTo(y); }, &listTimes});
    state.counters["rows"] = double(table.numberOfRowsInSection(0));
    saveFrameIfAsked("SHOP_CARD_BENCH_FRAME", frame, &table);
    saveFrameIfAsked("SHOP_CARD_BENCH_FRAME", baselineFrame, list.view());
}

// With manual time the benchmark reports what the loop hands it rather than the length of a whole
// iteration, which covers both sides. The fixed count keeps the number of samples independent of
// the machine's speed.
BENCHMARK(BM_ShopCardListScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin while being constructed; a
    // value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    // Lives until main returns, so the sample server is there for the whole run.
    bench::SamplePortal portal;
    // The theme has to be chosen before the benchmarks run, because the painted rows and the
    // delegate take their colours and icon while they are being built.
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printPairedFrames("shop cards", tableTimes, "QListView", listTimes, "shop_card_scroll",
                             "shop_card_scroll_p99");
    return 0;
}
