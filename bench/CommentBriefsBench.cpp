// The message lists against the local sample server, offscreen at scale 2, each beside a
// QListView whose delegate paints the same rows, in the same run, the two sides' turns
// interleaved (runPairedScrollFrames):
// - the message centre's rows (JurvanNewMessagesTableViewCell kinds, bodies of
//   JurvanCommentBriefsView): 1,000 messages of every kind, with emoticons, voice and pictures;
// - the user's own comments (MessagesMyCommentedCell): 500 rows, quotes and voice bubbles.
// Each list is pulled in page by page first, then scrolled from the top to the bottom a quarter
// screen per frame, after a first pass that shows every picture once; median and
// 99th-percentile frame over the list view's. Row heights come
// from the cells' class operations; the measure counters show that each record was measured
// once, however often the table asked.

#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/Community/JurvanSDLibraryUserCentre.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/PersonalDetail/JurvanNewMessageTexts.h"
#include "ViewControllers/PersonalDetail/JurvanNewMessagesTableViewCell.h"
#include "ViewControllers/PersonalDetail/NewMessagesRowCells.h"
#include "ViewControllers/PersonalDetail/MessagesMyCommentedCell.h"
#include "support/WaitUntil.h"
#include "AppResources.h"
#include "BenchSamplePortal.h"
#include "PairedFrameReport.h"
#include "ScrollFrames.h"
#include "TablePictures.h"
#include "TextListBaseline.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr qsizetype kMessages = 1000;
constexpr qsizetype kOwnComments = 500;
constexpr qreal kScale = 2;
const QSize kViewport(320, 504);
constexpr qreal kWidth = 320;
// The sample server's benchmark account, whose message centre holds the 1,000 messages of every
// kind under any type but "3", and whose own comments are 500.
const QString kBulkAccount = QStringLiteral("laochen");
const QString kAllMessagesType = QStringLiteral("0");

QList<std::shared_ptr<JurvanNewMessage>> centreMessages;
QList<std::shared_ptr<JurvanAudioComment>> ownComments;

struct SideResult
{
    FrameTimes frames;
    FrameTimes baseline;
    qsizetype rows = 0;
    qsizetype measurable = 0; // the rows that have something to measure
    quint64 measures = 0;
};
SideResult centre;
SideResult own;


// Pulls the centre's pages in as a reader scrolling to the end would.
QList<std::shared_ptr<JurvanNewMessage>> loadMessages()
{
    QList<std::shared_ptr<JurvanNewMessage>> messages;
    QString offset = QStringLiteral("");
    for (;;) {
        std::optional<QJsonObject> page;
        JurvanSDLibrarySettings::getMessagesWithType(
            kAllMessagesType, offset,
            [&page](const QJsonValue &reply, const std::optional<pf::Error> &error) {
                page = error ? QJsonObject() : reply.toObject();
            });
        if (!waitUntil([&page] { return page.has_value(); }, 30000))
            return messages;
        for (const QJsonValue &item : page->value(QStringLiteral("items")).toArray()) {
            if (auto message = JurvanNewMessage::fromDictionary(item))
                messages << message;
        }
        const QString next = page->value(QStringLiteral("next")).toString();
        if (next.isEmpty() || next == QStringLiteral("-1") || next == offset)
            return messages;
        offset = next;
    }
}

QList<std::shared_ptr<JurvanAudioComment>> loadOwnComments()
{
    QList<std::shared_ptr<JurvanAudioComment>> comments;
    for (int number = 0;; ++number) {
        std::optional<QVariantMap> page;
        JurvanSDLibraryUserCentre::getMyCommentedWithPage(QString::number(number), {},
                                                          [&page](const QVariantMap &result) { page = result; });
        if (!waitUntil([&page] { return page.has_value(); }, 30000))
            return comments;
        const auto list = page->value(JurvanSDLibraryUserCentre::DataKey).value<JurvanSDLibraryUserCentre::AudioCommentList>();
        // A server that does not page answers the same comments again.
        if (list.isEmpty() || (!comments.isEmpty() && list.first()->commentId == comments.first()->commentId))
            return comments;
        comments += list;
    }
}

// The row kind the centre gives a message type (a follow's plain row is drawn as a system row here).
JurvanNewMessageKind kindOf(const JurvanNewMessage &message)
{
    return NewMessagesRowCells::kindOf(message).value_or(JurvanNewMessageKind::System);
}

qreal centreHeight(const std::shared_ptr<JurvanNewMessage> &message)
{
    return JurvanNewMessagesTableViewCell::heightForMessage(kindOf(*message), message, kWidth,
                                                            JurvanNewMessagesTableViewCell::defaultContentInset());
}

class CentreRows : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(centreMessages.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        const auto &message = centreMessages.at(indexPath.row());
        const JurvanNewMessageKind kind = kindOf(*message);
        const QString identifier = QStringLiteral("kind%1").arg(int(kind));
        auto *cell = static_cast<JurvanNewMessagesTableViewCell *>(table->dequeueReusableCell(identifier));
        if (!cell) {
            cell = JurvanNewMessagesTableViewCell::makeCell(kind, identifier);
            cell->setBackgroundColor(Qt::white);
        }
        cell->setMessage(message);
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath) override
    {
        return centreHeight(centreMessages.at(indexPath.row()));
    }
};

class OwnRows : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(ownComments.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        auto *cell = static_cast<MessagesMyCommentedCell *>(table->dequeueReusableCell(QStringLiteral("mine")));
        if (!cell)
            cell = new MessagesMyCommentedCell(QStringLiteral("mine"));
        cell->setComment(ownComments.at(indexPath.row()));
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath) override
    {
        return MessagesMyCommentedCell::heightWithComment(ownComments.at(indexPath.row()));
    }
};

// The list view's side: each row's texts, picture count and height made before timing, as the
// table's records and heights are.
struct PaintedRow
{
    QString name;
    QString time;
    QString body;
    QString detail;
    bool voice = false;
    bool oneLine = false; // emoticon texts are cut to one line, other texts wrap
    QString voiceLength;
    int pictures = 0;
    int height = 0;
};

std::vector<PaintedRow> centrePaintedRows()
{
    std::vector<PaintedRow> rows;
    for (const auto &message : centreMessages) {
        PaintedRow row;
        row.name = JurvanNewMessageTexts::userName(*message);
        row.time = JurvanNewMessageTexts::timeText(*message);
        const auto &comment = message->comment ? message->comment : message->audioMsg;
        row.voice = comment && comment->isAudio;
        row.voiceLength = row.voice ? QStringLiteral("%1\"").arg(qint64(comment->duration)) : QString();
        row.body = comment && !comment->isAudio ? comment->commentText : message->msg;
        const JurvanNewMessageKind kind = kindOf(*message);
        row.oneLine = kind == JurvanNewMessageKind::Activity || kind == JurvanNewMessageKind::Comment;
        row.detail = kind == JurvanNewMessageKind::Activity  ? JurvanNewMessageTexts::activityDetailText(*message)
                     : kind == JurvanNewMessageKind::Comment ? JurvanNewMessageTexts::commentDetailText(*message)
                     : kind == JurvanNewMessageKind::System  ? JurvanNewMessageTexts::formatedSystemTitle(*message)
                     : kind == JurvanNewMessageKind::Order   ? JurvanNewMessageTexts::formatedOrderTitle(*message)
                                                             : QString();
        row.pictures = int(std::min<qsizetype>(message->imageIds.value_or(QStringList()).size(), 4));
        row.height = int(std::ceil(centreHeight(message)));
        rows.push_back(row);
    }
    return rows;
}

std::vector<PaintedRow> ownPaintedRows()
{
    std::vector<PaintedRow> rows;
    for (const auto &comment : ownComments) {
        PaintedRow row;
        row.voice = comment->isAudio;
        row.voiceLength = row.voice ? QStringLiteral("%1\"").arg(qint64(comment->duration)) : QString();
        row.oneLine = true;
        row.body = QStringLiteral("“%1”").arg(comment->commentText);
        row.time = UtilHelper::getArticleIntervalString(double(comment->createTimeInterval));
        row.detail = comment->articleTitle;
        row.height = int(std::ceil(MessagesMyCommentedCell::heightWithComment(comment)));
        rows.push_back(row);
    }
    return rows;
}

struct Face
{
    explicit Face(const QFont &f) : font(f), metrics(f) {}
    QFont font;
    QFontMetricsF metrics;
};

// Paints a row as the cells show it: a round avatar, the name and time, the body (the text
// wrapped in its room, or a voice bubble), up to four thumbnails, the detail line; emoticon codes
// stay text, which only makes the list view's work lighter.
class PaintedRowDelegate : public QStyledItemDelegate
{
public:
    PaintedRowDelegate(const std::vector<PaintedRow> &rows, bool withAvatar)
        : m_rows(rows), m_withAvatar(withAvatar), m_name(pf::Font::system(15)), m_body(pf::Font::system(15)),
          m_small(pf::Font::system(12))
    {
        m_avatar = QImage(int(35 * kScale), int(35 * kScale), QImage::Format_ARGB32_Premultiplied);
        m_avatar.fill(Qt::transparent);
        QPainter painter(&m_avatar);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(96, 160, 200));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(m_avatar.rect());
        m_thumbnail = QImage(int(55 * kScale), int(55 * kScale), QImage::Format_ARGB32_Premultiplied);
        m_thumbnail.fill(QColor::fromHsv(40, 120, 220));
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const PaintedRow &row = m_rows.at(size_t(index.row()));
        const qreal inset = m_withAvatar ? 10 : 15;
        const QRectF area = QRectF(option.rect).adjusted(inset, inset, -inset, -inset);
        painter->fillRect(option.rect, Qt::white);
        qreal x = area.left();
        qreal y = area.top();
        if (m_withAvatar) {
            painter->drawImage(QRectF(x, y, 35, 35), m_avatar);
            x += 45;
            painter->setFont(m_name.font);
            painter->setPen(QColor(51, 51, 51));
            painter->drawText(QPointF(x, y + m_name.metrics.ascent()), row.name);
            painter->setFont(m_small.font);
            painter->setPen(QColor(153, 153, 153));
            painter->drawText(QPointF(area.right() - m_small.metrics.horizontalAdvance(row.time), y + m_name.metrics.ascent()),
                              row.time);
            y += m_name.metrics.height() + 4;
        }
        const qreal width = area.right() - x;
        if (row.voice) {
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setBrush(QColor(48, 126, 220));
            painter->setPen(Qt::NoPen);
            painter->drawRoundedRect(QRectF(x, y, 95, 25), 8, 8);
            painter->setFont(m_small.font);
            painter->setPen(Qt::white);
            painter->drawText(QRectF(x, y, 85, 25), Qt::AlignRight | Qt::AlignVCenter, row.voiceLength);
            y += 25;
        } else {
            painter->setFont(m_body.font);
            painter->setPen(QColor(51, 51, 51));
            const QRectF room(x, y, width, row.oneLine ? m_body.metrics.height() : area.bottom() - y);
            const QString text = row.oneLine ? m_body.metrics.elidedText(row.body, Qt::ElideRight, width) : row.body;
            QRectF used;
            painter->drawText(room, Qt::TextWordWrap, text, &used);
            y += used.height();
        }
        for (int i = 0; i < row.pictures; ++i)
            painter->drawImage(QRectF(x + i * 60, y + 4, 55, 55), m_thumbnail);
        if (row.pictures)
            y += 63;
        painter->setFont(m_small.font);
        painter->setPen(QColor(128, 128, 128));
        const QString detail = m_withAvatar ? row.detail : row.time + QStringLiteral("  评论  ") + row.detail;
        painter->drawText(QPointF(x, y + (m_withAvatar ? 5 : 15) + m_small.metrics.ascent()),
                          m_small.metrics.elidedText(detail, Qt::ElideRight, width));
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return QSize(int(kWidth), m_rows.at(size_t(index.row())).height);
    }

private:
    const std::vector<PaintedRow> &m_rows;
    bool m_withAvatar;
    Face m_name;
    Face m_body;
    Face m_small;
    QImage m_avatar;
    QImage m_thumbnail;
};

// The table scrolled a quarter screen per frame beside the list view; the measures counted are
// those the whole run made, from the first reload on.
void scrollBeside(benchmark::State &state, pf::TableViewDataSource &source, pf::TableViewDelegate &delegate,
                  qsizetype expected, const std::function<std::vector<PaintedRow>()> &paintedRows, bool withAvatar,
                  SideResult &result, const std::function<quint64()> &measures)
{
    const quint64 measuresBefore = measures();
    const std::vector<PaintedRow> painted = paintedRows();
    if (qsizetype(painted.size()) != expected) {
        state.SkipWithError("the sample server did not give the bulk list");
        return;
    }
    pf::Window window;
    auto *table = new pf::TableView(QRectF(QPointF(0, 0), QSizeF(kViewport)), pf::TableView::Style::Plain, &window);
    table->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    table->setBackgroundColor(Qt::white);
    table->setDataSource(&source);
    table->setDelegate(&delegate);
    window.makeKeyAndVisible();
    table->reloadData();
    table->layoutIfNeeded();
    std::function<void(qreal)> scroll = [table](qreal y) {
        table->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    };
    const qreal step = qreal(kViewport.height()) / 4;
    const qreal maxOffset = table->maximumContentOffset().y();
    bench::warmPictures(state, table, {kViewport, kScale, step, maxOffset, {}}, scroll,
                        [table] { return bench::picturesShown(*table); });

    bench::RowCountModel<PaintedRow> model(painted);
    PaintedRowDelegate rowDelegate(painted, withAvatar);
    textlist::ListBaseline list(&model, &rowDelegate, kViewport, textlist::ListBaseline::Rows::Varying);
    const auto [frame, baselineFrame] = runPairedScrollFrames(
        state, {kViewport, kScale, step, 0, {}}, {table, maxOffset, scroll, &result.frames},
        {list.view(), list.maximumOffset(), [&list](qreal y) { list.scrollTo(y); }, &result.baseline});
    result.rows = table->numberOfRowsInSection(0);
    result.measures = measures() - measuresBefore;
    state.counters["measures_per_record"] = double(result.measures) / double(result.measurable);
    saveFrameIfAsked("COMMENT_BRIEFS_BENCH_FRAME", frame, table);
    saveFrameIfAsked("COMMENT_BRIEFS_BENCH_FRAME", baselineFrame, list.view());
}

void BM_MessageCentreScroll(benchmark::State &state)
{
    CentreRows rows;
    centre.measurable = centreMessages.size();
    scrollBeside(state, rows, rows, kMessages, centrePaintedRows, true, centre, &JurvanNewMessagesTableViewCell::measuredCount);
}

void BM_OwnCommentsScroll(benchmark::State &state)
{
    OwnRows rows;
    // A voice comment's row has no quote to measure.
    own.measurable = std::count_if(ownComments.cbegin(), ownComments.cend(), [](const auto &c) { return !c->isAudio; });
    scrollBeside(state, rows, rows, kOwnComments, ownPaintedRows, false, own, &MessagesMyCommentedCell::measuredCount);
}

BENCHMARK(BM_MessageCentreScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnCommentsScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

void report(const char *name, const char *metric, const SideResult &side)
{
    if (side.frames.ms.empty() || side.baseline.ms.empty())
        return;
    const double median = side.frames.percentile(0.5) / side.baseline.percentile(0.5);
    const double p99 = side.frames.percentile(0.99) / side.baseline.percentile(0.99);
    std::printf("\n%s (%lld rows): median %.3f ms, p99 %.3f ms; QListView median %.3f ms, p99 %.3f ms\n", name,
                qlonglong(side.rows), side.frames.percentile(0.5), side.frames.percentile(0.99),
                side.baseline.percentile(0.5), side.baseline.percentile(0.99));
    std::printf("ratios: median %.2f, p99 %.2f; measured %llu times for %lld rows to measure\n",
                median, p99, static_cast<unsigned long long>(side.measures), qlonglong(side.measurable));
    const std::string base(metric);
    bench::printRatio((base + "_scroll").c_str(), median);
    bench::printRatio((base + "_scroll_p99").c_str(), p99);
    bench::printRatio((base + "_measures_per_record").c_str(), double(side.measures) / double(side.measurable));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    bench::SamplePortal portal;
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    if (!bench::SamplePortal::signIn(kBulkAccount))
        std::fprintf(stderr, "the sample server did not sign %s in\n", qPrintable(kBulkAccount));
    centreMessages = loadMessages();
    ownComments = loadOwnComments();
    std::printf("loaded %lld messages and %lld own comments\n", qlonglong(centreMessages.size()),
                qlonglong(ownComments.size()));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report("message centre rows", "comment_briefs", centre);
    report("own comment rows", "own_comments", own);
    return 0;
}
