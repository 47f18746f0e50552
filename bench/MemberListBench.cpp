// Scrolls a shop's 1,000 members (FormMemberListViewController on shop 6006 of the local sample
// server, every page loaded through its own paging: JurvanFormMemberTableViewCell rows with round
// avatars, measured names, the join date and the message icon) offscreen at scale 2, beside a
// QListView whose delegate paints the same rows (texts laid out once, avatars already round at
// their shown size), the two sides' turns interleaved. Every avatar is shown once in a first
// pass; then both scroll a quarter screen per frame. Median and 99th-percentile frame over the
// list view's; no picture may be decoded on the GUI thread.

#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanShopMember.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/TimeZones.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Seller/Member/FormMemberListViewController.h"
#include "support/WaitUntil.h"
#include "AppResources.h"
#include "BenchResult.h"
#include "BenchSamplePortal.h"
#include "PairedFrameReport.h"
#include "ScrollFrames.h"
#include "TextListBaseline.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QAtomicInt>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

// Device pixels per point, shared by the avatars, the prepared texts and both sides' frames, so
// the two sides fill the same number of pixels.
constexpr qreal kScale = 2;
const QSize kViewport(320, 504); // under the screen's 64-point bar
// Serves as the delegate's size hint and centres the icon; it has to match the height of the real
// cells, or the two sides would show a different number of rows per frame.
constexpr int kRowHeight = 65;
constexpr qreal kAvatar = 40;

// Kept at file scope because the benchmark fills them through pointers and main reads them after
// the run.
FrameTimes memberTimes;
FrameTimes listTimes;
// Both counters are atomic because the decode observer in main may run on other threads than the
// GUI one.
QAtomicInt decodes;
QAtomicInt guiThreadDecodes;

// The list with every page loaded, as an owner who scrolled to its end has it.
bool loadAllMembers(FormMemberListViewController &screen)
{
    auto shop = std::make_shared<JurvanShop>();
    shop->formId = QStringLiteral("6006");
    screen.setForm(shop);
    // 568 points are the 504 of kViewport plus the 64 of the bar.
    screen.view()->setFrame(QRectF(0, 0, 320, 568));
    if (!waitUntil([&] { return !screen.page().members().isEmpty(); }, 30000))
        return false;
    // Each turn asks for one page through the footer's own handler and then waits for the list to
    // grow. A page that adds nobody ends in a failed wait and false, so the loop cannot spin for
    // ever.
    while (!screen.page().paging().isNoMore()) {
        // Taken before the trigger, so that even a reply handled at once counts as growth.
        const auto before = screen.page().members().size();
        screen.refreshFooterDidTriggerRefresh(screen.footerView());
        if (!waitUntil([&] { return screen.page().members().size() > before; }, 30000))
            return false;
    }
    // The caller reads the greatest offset right after this, so the table must have counted and
    // laid out the full list first.
    screen.tableView()->reloadData();
    screen.tableView()->layoutIfNeeded();
    return true;
}

// The list side: each row's texts laid out once and its avatar made round at its shown size.
struct PaintedMember {
    QStaticText name, joined;
    QImage avatar;
};

// Stepping the hue by 37 gives neighbouring rows clearly different colours: row 1 gets 37, row 10
// gets 370 % 360 = 10. Since 37 and 360 share no factor, no hue returns before row 360.
QImage roundAvatar(int i)
{
    QImage image(QSize(int(kAvatar), int(kAvatar)) * kScale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; the corners outside the circle must be transparent for
    // the row's white to show through.
    image.fill(Qt::transparent);
    // Set before the painter is opened, so that it draws in points: the 40-point circle then
    // covers all 80 pixels.
    image.setDevicePixelRatio(kScale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv(i * 37 % 360, 90, 200));
    painter.setPen(QPen(QColor(0xE5, 0xE5, 0xE5), 0.5));
    // The inset is half of the 0.5-point pen, so the ring's outer edge falls on 0 and 40 and is
    // not cut off by the image.
    painter.drawEllipse(QRectF(0.25, 0.25, kAvatar - 0.5, kAvatar - 0.5));
    return image;
}

// Entry i belongs to member i, and the delegate looks rows up by that index alone, so no member
// may be left out or reordered here.
std::vector<PaintedMember> paintedMembers(const ShopMemberListPage::Members &members)
{
    // QStaticText keeps its prepared layout only while the painter's font and scale stay the same;
    // these must match what paint() uses, or the layout work moves into the timed frames.
    const QTransform scale = QTransform::fromScale(kScale, kScale);
    const pf::DateFormatter day(QStringLiteral("yyyy-MM-dd"), pf::TimeZones::device());
    // What the fixed parts of a row leave for the name: 320 - 10 - 15 - 40 - 9.5 - 30 = 215.5
    // points. Starting at 59.5, it ends at 275, where the icon begins.
    const qreal textWidth = 320 - 10 - 15 - kAvatar - 9.5 - 30;
    std::vector<PaintedMember> painted;
    for (qsizetype i = 0; i < members.size(); ++i) {
        const JurvanShopMember &member = *members.at(i);
        PaintedMember row;
        // QStaticText cannot shorten a text itself, so a long name gets its ellipsis here,
        // measured in the font it is drawn with.
        row.name = QStaticText(QFontMetricsF(pf::Font::system(15)).elidedText(member.name, Qt::ElideRight, textWidth));
        row.name.prepare(scale, pf::Font::system(15));
        row.joined = QStaticText(QStringLiteral("加入日期: ") + day.stringFromDate(member.joinDate));
        row.joined.prepare(scale, pf::Font::system(12));
        row.avatar = roundAvatar(int(i));
        painted.push_back(std::move(row));
    }
    return painted;
}

// Tells the view only how many rows there are. data() can stay empty because the delegate takes
// everything from the same vector, which is held by reference and must outlive the model
// unchanged.
class PaintedMemberCount : public QAbstractListModel
{
public:
    explicit PaintedMemberCount(const std::vector<PaintedMember> &rows) : m_rows(rows) {}
    // A flat list has no children, so Qt expects 0 for any valid parent.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &, int) const override { return {}; }

private:
    const std::vector<PaintedMember> &m_rows;
};

// Paints a row as the cell shows it: avatar, name, join date, message icon, separator.
class PaintedMemberDelegate : public QStyledItemDelegate
{
public:
    explicit PaintedMemberDelegate(const std::vector<PaintedMember> &rows) : m_rows(rows)
    {
        const pf::Image icon = pf::ImageCatalog::shared().named(QStringLiteral("icon_message_store"));
        // Scaled once to fit 60 by 60 pixels, so paint() only copies it. The ratio set below then
        // makes those pixels measure 30 points.
        m_icon = QPixmap::fromImage(icon.uprightBitmap()).scaled(QSize(30, 30) * int(kScale), Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation);
        m_icon.setDevicePixelRatio(kScale);
    }
    // Only draws what was prepared: nothing is laid out, scaled or decoded here. All positions
    // start from option.rect, which carries the scroll offset.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const PaintedMember &row = m_rows.at(size_t(index.row()));
        const QRectF rect(option.rect);
        painter->fillRect(rect, Qt::white);
        painter->drawImage(rect.topLeft() + QPointF(10, 10), row.avatar);
        const QPointF text = rect.topLeft() + QPointF(10 + kAvatar + 9.5, 13);
        // The same font as in paintedMembers(); another one would make QStaticText lay the name
        // out again while it is being timed.
        painter->setFont(pf::Font::system(15));
        painter->setPen(m_name);
        painter->drawStaticText(text, row.name);
        painter->setFont(pf::Font::system(12));
        painter->setPen(m_hint);
        painter->drawStaticText(text + QPointF(0, 24), row.joined);
        // QRectF::right() is left plus width, unlike QRect's, so the icon starts at 320 - 45 =
        // 275. The division is in whole numbers: (65 - 30) / 2 puts it 17 points down.
        painter->drawPixmap(QPointF(rect.right() - 15 - 30, rect.top() + (kRowHeight - 30) / 2), m_icon);
        painter->fillRect(QRectF(60, rect.bottom() + 0.5, rect.width() - 60, 0.5), m_line);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(kViewport.width(), kRowHeight);
    }

private:
    const std::vector<PaintedMember> &m_rows;
    QPixmap m_icon;
    QColor m_name{0x31, 0x31, 0x31};
    QColor m_hint{0x80, 0x80, 0x80};
    QColor m_line{0xE5, 0xE5, 0xE5};
};

// No avatar of the rows on screen is still on its way.
bool avatarsShown(const pf::TableView &table)
{
    // Looks through each visible cell's whole child tree and stops at the first picture still
    // loading. Cells without picture views do not hold the answer back.
    for (pf::TableViewCell *cell : table.visibleCells())
        for (const pf::ImageView *picture : cell->findChildren<pf::ImageView *>())
            if (picture->remoteImage().isLoading())
                return false;
    return true;
}

void BM_MemberListScroll(benchmark::State &state)
{
    FormMemberListViewController screen;
    if (!loadAllMembers(screen)) {
        state.SkipWithError("the sample server's shop 6006 did not list its members");
        return;
    }
    pf::TableView *table = screen.tableView();
    // Flushing inside the call makes the layout caused by the new offset part of this step, so it
    // is not left over for a later frame.
    std::function<void(qreal)> scroll = [table](qreal y) {
        table->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    };
    // 504 / 4 = 126 points, a little under two rows, so nearly every frame brings new rows into
    // view.
    const qreal step = qreal(kViewport.height()) / 4;
    const qreal maxOffset = table->maximumContentOffset().y();
    // Done before the paired run, so that loading and first showing of the avatars stay out of the
    // timed frames.
    bench::warmPictures(state, table, {kViewport, kScale, step, maxOffset, {}}, scroll,
                        [table] { return avatarsShown(*table); });

    // The model and the delegate keep references to this vector and the list gets pointers to
    // both. Declared in this order, they are destroyed in reverse, each before what it uses.
    const std::vector<PaintedMember> painted = paintedMembers(screen.page().members());
    PaintedMemberCount model(painted);
    PaintedMemberDelegate rowDelegate(painted);
    textlist::ListBaseline list(&model, &rowDelegate, kViewport);
    // Each side passes its own end of scrolling, since the two contents need not be equally high.
    const auto [frame, baselineFrame] = runPairedScrollFrames(
        state, {kViewport, kScale, step, 0, {}}, {table, maxOffset, scroll, &memberTimes},
        {list.view(), list.maximumOffset(), [&list](qreal y) { list.scrollTo(y); }, &listTimes});
    state.counters["members"] = double(screen.page().members().size());
    // Counts from the moment main installs the observer, so decodes during paging and the first
    // pass are included.
    state.counters["gui_thread_decodes"] = guiThreadDecodes.loadRelaxed();
    saveFrameIfAsked("MEMBER_LIST_BENCH_FRAME", frame, table);
    saveFrameIfAsked("MEMBER_LIST_BENCH_FRAME", baselineFrame, list.view());
}

// The fixed count gives the percentiles the same number of iterations on fast and slow machines,
// where the library would otherwise choose its own.
BENCHMARK(BM_MemberListScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // QApplication picks its platform plugin when constructed, so this has to come first. A value
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    bench::SamplePortal portal;
    JurvanHttpClient::sharedClient().setValidHosts({});
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    if (!bench::SamplePortal::signIn(QStringLiteral("aming"))) {
        std::fprintf(stderr, "the sample account aming could not sign in\n");
        return 1;
    }
    QThread *guiThread = QThread::currentThread();
    // May be called on a decoding thread, so it touches nothing but the atomics and its own copy
    // of the GUI thread's pointer.
    pf::ImageDecoder::setObserver([guiThread](const QSize &, const QSize &) {
        decodes.ref();
        if (QThread::currentThread() == guiThread)
            guiThreadDecodes.ref();
    });

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pf::ImageDecoder::setObserver({});
    // Both stay empty when the benchmark was skipped or filtered out; there is then no percentile
    // to take and nothing to divide by.
    if (!memberTimes.ms.empty() && !listTimes.ms.empty()) {
        // Above 1 means the member list is the slower side: 3 ms against 2 ms gives 1.5.
        const double median = memberTimes.percentile(0.5) / listTimes.percentile(0.5);
        const double p99 = memberTimes.percentile(0.99) / listTimes.percentile(0.99);
        std::printf("\nmember list: median %.3f ms, p99 %.3f ms; QListView median %.3f ms, p99 %.3f ms\n",
                    memberTimes.percentile(0.5), memberTimes.percentile(0.99), listTimes.percentile(0.5),
                    listTimes.percentile(0.99));
        std::printf("ratios: median %.2f, p99 %.2f\n", median, p99);
        std::printf("pictures decoded: %d, on the GUI thread: %d\n", decodes.loadRelaxed(), guiThreadDecodes.loadRelaxed());
        bench::printRatio("member_list_scroll", median);
        bench::printRatio("member_list_scroll_p99", p99);
        // The share of all decodes, so 2 out of 50 gives 0.04. qMax keeps a run without any decode
        // at 0 / 1 = 0.
        bench::printRatio("member_list_gui_thread_decodes",
                          double(guiThreadDecodes.loadRelaxed()) / qMax(1, decodes.loadRelaxed()));
    }
    return 0;
}
