// The 1,000-message conversation of the sample server (2010: texts both ways, stickers, pictures,
// voice clips) against the local sample server, offscreen at scale 2: the table of the
// conversation screen (PublicViewController, made by name and pushed as the openers do, its rows
// PublicMessageCell) beside a QListView whose delegate paints the same rows (avatar, bubble, text
// laid out once, the pictures already at their shown size), in the same run, the two sides' turns
// interleaved (runPairedScrollFrames). The screen pulls the conversation in (its first page, then
// earlier pages until the server has none), every picture is shown once in a first pass, then both
// scroll from the top to the bottom a quarter screen per frame. Median and 99th-percentile frame
// over the list view's.

#include "Core/Model/JurvanPublic.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/Public/ChatMessageView.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Public/PublicConversationFeed.h"
#include "ViewControllers/Public/PublicConversationRules.h"
#include "ViewControllers/Public/PublicMessageCell.h"
#include "ViewControllers/Public/PublicViewController.h"
#include "support/WaitUntil.h"
#include "AppResources.h"
#include "PairedFrameReport.h"
#include "BenchSamplePortal.h"
#include "ScrollFrames.h"
#include "TextListBaseline.h"

#include <QApplication>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <qdrawutil.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr qsizetype kMessages = 1000;
constexpr qreal kScale = 2;
// The conversation screen's table, measured once it shows.
QSize viewport(320, 460);
const QString kTaskId = QStringLiteral("2010");
// The sample conversations are aming's.
const QString kAccount = QStringLiteral("aming");
constexpr int kSent = 0;
constexpr int kPicture = 1;
constexpr int kVoice = 2;

FrameTimes tableTimes;
FrameTimes listTimes;


int directionOf(const JurvanPublic &message)
{
    return int(message.dir.value_or(1));
}

// The list view's side: each row's kind, texts, sizes and pictures made before timing, as the
// table's records and heights are.
struct PaintedRow
{
    int direction = 1;
    int kind = 0; // 0 text, 1 picture or sticker, 2 voice
    bool bubble = true; // a sticker has none
    QStaticText text;
    QSizeF content; // the text's or the picture's size
    QImage picture; // at its shown size and the painter's scale
    QString voiceLength;
    int height = 0;
};

QImage filledPicture(const QSizeF &size, int hue)
{
    QImage picture((size * kScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor::fromHsv(hue % 360, 110, 215));
    picture.setDevicePixelRatio(kScale);
    return picture;
}

std::vector<PaintedRow> paintedRows(const ConversationMessages &messages)
{
    QFont font = pf::Font::system(15);
    const QTransform scale = QTransform::fromScale(kScale, kScale);
    std::vector<PaintedRow> rows;
    for (qsizetype i = 0; i < messages.messages().size(); ++i) {
        const JurvanPublic &message = *messages.messages().at(i);
        PaintedRow row;
        row.direction = directionOf(message);
        const int type = int(message.type.value_or(0));
        if (type == kVoice) {
            row.kind = 2;
            row.voiceLength = QStringLiteral("%1\"").arg(int(std::ceil(message.second.value_or(0) / 10)));
        } else if (type == kPicture || ChatMessageView::isSticker(message)) {
            row.kind = 1;
            row.bubble = type == kPicture;
            row.content = type == kPicture ? ChatMessageView::constrainedSizeForImageSize(message.imageSize())
                                           : QSizeF(ChatMessageView::heightForPublicMessage(message) - 10,
                                                    ChatMessageView::heightForPublicMessage(message) - 10);
            row.picture = filledPicture(row.content, int(i) * 37);
        } else {
            row.text = QStaticText(message.message);
            row.text.setTextWidth(ChatMessageView::TextWidth);
            row.text.setTextFormat(Qt::PlainText);
            row.text.prepare(scale, font);
            row.content = row.text.size();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Paints a row as the cell shows it: the round avatar at the row's side, the bubble (the same
// stretchable pictures), the text at 177 points or the picture, or the voice bubble.
class PaintedRowDelegate : public QStyledItemDelegate
{
public:
    explicit PaintedRowDelegate(const std::vector<PaintedRow> &rows)
        : m_rows(rows), m_font(pf::Font::system(15)), m_small(pf::Font::system(12))
    {
        m_avatar = QImage(int(35 * kScale), int(35 * kScale), QImage::Format_ARGB32_Premultiplied);
        m_avatar.fill(Qt::transparent);
        QPainter painter(&m_avatar);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(96, 160, 200));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(m_avatar.rect());
        painter.end();
        m_avatar.setDevicePixelRatio(kScale);
        m_leftBubble = bubblePixmap(QStringLiteral("message_left_bg"));
        m_rightBubble = bubblePixmap(QStringLiteral("message_right_bg"));
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const PaintedRow &row = m_rows.at(size_t(index.row()));
        const QRectF rect(option.rect);
        const qreal top = rect.top() + 10;
        const bool sent = row.direction == kSent;
        painter->drawImage(QRectF(sent ? 270 : 15, top, 35, 35), m_avatar);
        if (row.kind == 2) {
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setBrush(sent ? QColor(48, 126, 220) : QColor(235, 235, 235));
            painter->setPen(Qt::NoPen);
            const QRectF bubble(sent ? 160 : 60, top, 100, 41);
            painter->drawRoundedRect(bubble, 8, 8);
            painter->setFont(m_small);
            painter->setPen(sent ? Qt::white : QColor(0x11, 0x11, 0x11));
            painter->drawText(bubble.adjusted(10, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, row.voiceLength);
            return;
        }
        const QSizeF padding = row.kind == 0 ? QSizeF(25, 14) : QSizeF(15, 10);
        const QSizeF bubbleSize = row.content + padding;
        const qreal x = sent ? std::floor(260 - bubbleSize.width()) : 60;
        if (row.bubble)
            qDrawBorderPixmap(painter, QRectF(x, top, bubbleSize.width(), bubbleSize.height()).toRect(),
                              QMargins(15, 25, 15, 7), sent ? m_rightBubble : m_leftBubble);
        if (row.kind == 1) {
            painter->drawImage(QPointF(x + (sent ? 5 : 10), top + 5), row.picture);
            return;
        }
        painter->setFont(m_font);
        painter->setPen(sent ? Qt::white : QColor(0x11, 0x11, 0x11));
        painter->drawStaticText(QPointF(x + (sent ? 10 : 15), top + 7), row.text);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return QSize(viewport.width(), m_rows.at(size_t(index.row())).height);
    }

private:
    static QPixmap bubblePixmap(const QString &name)
    {
        const pf::Image image = UIImageThemes::imageWithCurrentThemeNamed(name);
        QPixmap pixmap = QPixmap::fromImage(image.uprightBitmap());
        pixmap.setDevicePixelRatio(image.scale());
        return pixmap;
    }

    const std::vector<PaintedRow> &m_rows;
    QFont m_font;
    QFont m_small;
    QImage m_avatar;
    QPixmap m_leftBubble;
    QPixmap m_rightBubble;
};

// No picture or sticker of the rows on screen is still on its way.
bool picturesShown(const pf::TableView &table)
{
    for (pf::TableViewCell *cell : table.visibleCells()) {
        for (const pf::ImageView *picture : cell->findChildren<pf::ImageView *>())
            if (picture->remoteImage().isLoading())
                return false;
        const auto *row = static_cast<PublicMessageCell *>(cell);
        if (row->publicMessage() && ChatMessageView::isSticker(*row->publicMessage())
            && row->messageView()->postImage()->image().isNull())
            return false;
    }
    return true;
}

// The screen made by name as its openers make it, pushed; answers it once its first page shows.
PublicViewController *openConversation(JurvanNavigationController &stack)
{
    // The reader has opened the conversation before: no tip above the messages.
    PublicConversationRules::takeFirstUse(kTaskId);
    auto made = ScreenByName::make(QStringLiteral("PublicViewController"));
    ScreenByName::set(made.get(), "taskId", kTaskId);
    ScreenByName::set(made.get(), "taskType", PublicConversationRules::Person);
    ScreenByName::set(made.get(), "leftNaviButtonType", 1);
    made->setTitle(QStringLiteral("二手达人老陈"));
    auto *screen = qobject_cast<PublicViewController *>(made.release());
    if (!screen)
        return nullptr;
    stack.pushViewController(screen, false);
    waitUntil([screen] { return screen->feed() && !screen->storedMessages().isEmpty(); }, 30000);
    return screen;
}

// Earlier pages until the server has none, as a reader pulling past the top again and again
// would have them.
void pullEveryPage(PublicViewController &screen)
{
    while (screen.storedMessages().size() < kMessages) {
        const qsizetype before = screen.storedMessages().size();
        screen.feed()->loadEarlier();
        if (!waitUntil([&] { return screen.storedMessages().size() > before; }, 30000))
            return;
    }
    pf::LayoutScheduler::flush();
}

// The list view's rows, heights taken from the screen's table.
std::vector<PaintedRow> paintedRowsOf(PublicViewController &screen)
{
    pf::TableView *table = screen.tableView();
    const int section = screen.numberOfSections() - 1;
    std::vector<PaintedRow> rows = paintedRows(screen.feed()->messages());
    for (size_t row = 0; row < rows.size(); ++row)
        rows[row].height = int(std::ceil(screen.tableViewHeightForRowAtIndexPath(table, pf::IndexPath(section, int(row)))));
    return rows;
}

void BM_ConversationScroll(benchmark::State &state)
{
    pf::Window window;
    auto *stack = new JurvanNavigationController(new pf::ViewController);
    window.setRootViewController(stack);
    window.makeKeyAndVisible();
    PublicViewController *screen = openConversation(*stack);
    if (screen)
        pullEveryPage(*screen);
    if (!screen || screen->storedMessages().size() < kMessages) {
        state.SkipWithError("the screen did not show the 1,000 messages");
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
                        [table] { return picturesShown(*table); });

    const std::vector<PaintedRow> painted = paintedRowsOf(*screen);
    bench::RowCountModel<PaintedRow> model(painted);
    PaintedRowDelegate rowDelegate(painted);
    textlist::ListBaseline list(&model, &rowDelegate, viewport, textlist::ListBaseline::Rows::Varying);
    const auto [frame, baselineFrame] = runPairedScrollFrames(
        state, {viewport, kScale, step, 0, {}}, {table, maxOffset, scroll, &tableTimes},
        {list.view(), list.maximumOffset(), [&list](qreal y) { list.scrollTo(y); }, &listTimes});
    state.counters["rows"] = double(table->numberOfRowsInSection(screen->numberOfSections() - 1));
    saveFrameIfAsked("CONVERSATION_BENCH_FRAME", frame, table);
    saveFrameIfAsked("CONVERSATION_BENCH_FRAME", baselineFrame, list.view());
    // Leaving stops the poll before the server goes.
    stack->popToRootViewController(false);
}

BENCHMARK(BM_ConversationScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    bench::SamplePortal portal;
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    if (!bench::SamplePortal::signIn(kAccount))
        std::fprintf(stderr, "the sample server did not sign %s in\n", qPrintable(kAccount));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printPairedFrames("conversation rows", tableTimes, "QListView", listTimes, "conversation_scroll",
                             "conversation_scroll_p99");
    return 0;
}
