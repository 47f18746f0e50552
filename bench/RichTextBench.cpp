// Lays out and draws 200 comment texts (mixed Chinese and Latin, with links and phone numbers)
// with the attributed label, and the same texts with a QTextDocument and with a rich-text
// QLabel, the three in turns, offscreen at scale 2. Every round shows each slot a different text, so
// every round lays out again. A last pass repaints the labels unchanged and counts the layouts
// that made: painting must lay out nothing.

#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/LinkDetector.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/RichText/RichTextLayout.h"
#include "AppResources.h"
#include "BenchResult.h"
#include "InTurns.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The number of texts and also of slots on each side: timeRound indexes its vector up to this
// count, so every vector handed to it must hold at least this many.
constexpr int kTexts = 200;
constexpr qreal kWidth = 300;
constexpr qreal kScale = 2;

// The ranges in links count positions in the unescaped text. html and showInDocument walk them
// once from left to right, so they must be in ascending order and must not overlap.
struct Comment {
    QString text;
    QList<TextCheckingResult> links;
};

// A function-local static, so the font is first made on a call from inside the benchmark, once the
// application object exists; all three sides share it.
const QFont &font()
{
    static const QFont f = pf::Font::system(15);
    return f;
}

const std::vector<Comment> &comments()
{
    static const std::vector<Comment> list = [] {
        const QStringList openings{QStringLiteral("今天在小区门口看到新开的面包店，"),
                                   QStringLiteral("楼上的邻居说周末有跳蚤市场，"),
                                   QStringLiteral("Anyone know a good 修车 shop nearby? "),
                                   QStringLiteral("物业通知：下周二停水，"),
                                   QStringLiteral("推荐一家川菜馆，味道正宗价格实惠，")};
        const QStringList links{QStringLiteral("详情见 www.example.com/post/%1 "),
                                QStringLiteral("报名电话 1381234%1 "),
                                QStringLiteral("活动页面 https://bbs.example.cn/t/%1?from=app "),
                                QStringLiteral("客服 400-800-%1 ")};
        const QStringList endings{QStringLiteral("大家有空可以去看看。"), QStringLiteral("欢迎留言讨论！"),
                                  QStringLiteral("Thanks in advance :)"), QStringLiteral("记得带好证件。")};
        // Detection happens once here, while the list is built, so its cost stays out of the timed
        // rounds.
        const auto detector = LinkDetector::detectorWithTypes(TextCheckingResult::Link | TextCheckingResult::PhoneNumber);
        std::vector<Comment> made;
        for (int i = 0; i < kTexts; ++i) {
            QString text = openings.at(i % openings.size());
            // For i = 4 this adds two fragments, links[0] with 1028 and links[1] with 1029. The
            // number runs from 1000 to 2394, so it always has four digits and the mobile number
            // always comes to eleven.
            for (int k = 0; k <= i % 3; ++k)
                text += links.at((i + k) % links.size()).arg(1000 + i * 7 + k);
            text += endings.at(i % endings.size());
            // Every fourth text is doubled to vary the lengths. This comes before the detector
            // runs, so the ranges cover both halves.
            if (i % 4 == 0)
                text += text;
            made.push_back({text, detector->matches(text)});
        }
        return made;
    }();
    return list;
}

// Escapes the pieces between and inside links one by one, because escaping the whole text first
// would lengthen it and shift it away from the ranges.
QString html(const Comment &comment)
{
    QString out;
    qsizetype at = 0;
    for (const TextCheckingResult &link : comment.links) {
        out += comment.text.mid(at, link.range.location - at).toHtmlEscaped();
        const QString written = comment.text.mid(link.range.location, link.range.length);
        // The two-argument form of arg fills both places in one pass, so a percent sign followed
        // by a digit in the URL is not taken for a place marker.
        out += QStringLiteral("<a href=\"%1\">%2</a>").arg(link.url.toString().toHtmlEscaped(), written.toHtmlEscaped());
        at = link.range.location + link.range.length;
    }
    return out + comment.text.mid(at).toHtmlEscaped();
}

struct Times {
    std::vector<double> ms;
    double median() const
    {
        if (ms.empty())
            return 0;
        // Sorts a copy, leaving the rounds in the order they ran. For an even count this takes the
        // upper of the two middle values: with 30 values, sorted[15].
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// Filled through pointers by the benchmark and read by main afterwards; they stay empty when a
// benchmark filter leaves the benchmark out.
Times labelTimes;
Times documentTimes;
Times qlabelTimes;

QImage canvas()
{
    // 600 × 800 pixels. With the pixel ratio set to 2, painters work in a logical area of 300 ×
    // 400, and whatever reaches below that is clipped.
    QImage image(QSize(int(kWidth * kScale), 400 * int(kScale)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kScale);
    return image;
}

// One round: every slot gets the text `round` places further on, is measured at the width,
// laid out and drawn; its milliseconds.
template <class Slot>
double timeRound(QImage &image, std::vector<Slot> &shown, int round,
                 void (*show)(Slot &slot, const Comment &comment, QPainter &painter))
{
    QElapsedTimer timer;
    timer.start();
    QPainter painter(&image);
    // The index wraps around: in round 3, slot 198 shows text 201 % 200 = 1.
    for (int i = 0; i < kTexts; ++i)
        show(shown[i], comments()[(i + round) % kTexts], painter);
    // Ended before the clock is read, so that finishing the painting counts in the round.
    painter.end();
    return double(timer.nsecsElapsed()) / 1e6;
}

void showInLabel(std::unique_ptr<RLBAttributedLabel> &label, const Comment &comment, QPainter &painter)
{
    label->setText(comment.text);
    // Links go in after setText because their ranges refer to the text just set.
    for (const TextCheckingResult &link : comment.links)
        label->addLinkWithTextCheckingResult(link);
    label->setFrame(QRectF(QPointF(0, 0), label->sizeThatFits(QSizeF(kWidth, 0))));
    label->layoutIfNeeded();
    label->render(&painter);
}

void showInDocument(std::unique_ptr<QTextDocument> &document, const Comment &comment, QPainter &painter)
{
    document->clear();
    QTextCursor cursor(document.get());
    QTextCharFormat plain;
    plain.setFont(font());
    // Starts as a copy of plain so links keep the same font; only the address changes from link to
    // link.
    QTextCharFormat link = plain;
    link.setForeground(QColor(0, 0, 255));
    link.setFontUnderline(true);
    qsizetype at = 0;
    for (const TextCheckingResult &found : comment.links) {
        cursor.insertText(comment.text.mid(at, found.range.location - at), plain);
        link.setAnchorHref(found.url.toString());
        cursor.insertText(comment.text.mid(found.range.location, found.range.length), link);
        at = found.range.location + found.range.length;
    }
    cursor.insertText(comment.text.mid(at), plain);
    document->setTextWidth(kWidth);
    // Asking for the size makes the document finish its layout at the width set above, so layout
    // is done before drawing starts.
    benchmark::DoNotOptimize(document->size());
    document->drawContents(&painter);
}

void showInQLabel(std::unique_ptr<QLabel> &label, const Comment &comment, QPainter &painter)
{
    // Building the HTML happens inside the timed round, so it counts towards the QLabel's time.
    label->setText(html(comment));
    label->resize(int(kWidth), label->heightForWidth(int(kWidth)));
    label->render(&painter);
}

// Kept beyond the benchmark, unlike the documents and QLabels, because layoutsWhileRepainting
// draws these same labels again afterwards.
std::vector<std::unique_ptr<RLBAttributedLabel>> &labels()
{
    static std::vector<std::unique_ptr<RLBAttributedLabel>> list = [] {
        std::vector<std::unique_ptr<RLBAttributedLabel>> made;
        for (int i = 0; i < kTexts; ++i) {
            auto label = std::make_unique<RLBAttributedLabel>();
            label->setFont(font());
            label->setNumberOfLines(0);
            made.push_back(std::move(label));
        }
        return made;
    }();
    return list;
}

// The attributed label, the QTextDocument and the rich-text QLabel in turns, the order turning
// every round after a warm-up round of each, so the machine's load meets all three alike.
void BM_AttributedLabelInTurns(benchmark::State &state)
{
    std::vector<std::unique_ptr<QTextDocument>> documents;
    std::vector<std::unique_ptr<QLabel>> qlabels;
    for (int i = 0; i < kTexts; ++i) {
        documents.push_back(std::make_unique<QTextDocument>());
        // The default margin would narrow the lines and make the document wrap differently from
        // the labels.
        documents.back()->setDocumentMargin(0);
        documents.back()->setDefaultFont(font());
        // Without this, each clear and insert could also record undo steps, which showing a text
        // does not need.
        documents.back()->setUndoRedoEnabled(false);
        qlabels.push_back(std::make_unique<QLabel>());
        qlabels.back()->setFont(font());
        qlabels.back()->setWordWrap(true);
        qlabels.back()->setTextFormat(Qt::RichText);
        qlabels.back()->setContentsMargins(0, 0, 0, 0);
    }
    QImage image = canvas();
    // Functions and time vectors are matched by position, so both lists must keep the same order.
    bench::runSidesInTurns(state,
                           {[&](int round) { return timeRound(image, labels(), round, showInLabel); },
                            [&](int round) { return timeRound(image, documents, round, showInDocument); },
                            [&](int round) { return timeRound(image, qlabels, round, showInQLabel); }},
                           {&labelTimes.ms, &documentTimes.ms, &qlabelTimes.ms});
}

BENCHMARK(BM_AttributedLabelInTurns)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// Repaints every label as it stands; answers the text layouts that made.
quint64 layoutsWhileRepainting()
{
    QImage image = canvas();
    QPainter painter(&image);
    // The counter is a running total, hence the difference. The labels must already hold the texts
    // of the last round; main calls this only after the benchmark has filled its times.
    const quint64 before = RichTextLayout::layoutCount();
    for (int repaint = 0; repaint < 3; ++repaint)
        for (const auto &label : labels())
            label->render(&painter);
    return RichTextLayout::layoutCount() - before;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before QApplication is constructed, which picks the platform plugin. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    // Builds the texts now, so the first round does not pay for it.
    comments();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Nothing was measured, so there is nothing to report, and the ratios below would divide by a
    // median of 0.
    if (labelTimes.ms.empty() || documentTimes.ms.empty() || qlabelTimes.ms.empty())
        return 0;
    std::printf("\n200 texts laid out and drawn (median ms)\n");
    std::printf("RLBAttributedLabel  %7.2f\n", labelTimes.median());
    std::printf("QTextDocument       %7.2f  ratio %.2f\n", documentTimes.median(),
                labelTimes.median() / documentTimes.median());
    std::printf("QLabel (rich text)  %7.2f  ratio %.2f\n", qlabelTimes.median(),
                labelTimes.median() / qlabelTimes.median());
    // Below 1 means the attributed label was the faster: 6 ms against 8 ms gives 0.75.
    bench::printRatio("attributed_label_to_text_document", labelTimes.median() / documentTimes.median());
    bench::printRatio("attributed_label_to_qlabel", labelTimes.median() / qlabelTimes.median());
    std::printf("text layouts while repainting the 200 labels three times: %llu\n",
                static_cast<unsigned long long>(layoutsWhileRepainting()));
    return 0;
}
